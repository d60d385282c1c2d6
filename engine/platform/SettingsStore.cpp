// Settings: a typed view over a KeyValueFile, rewritten whole on every change that is written; a
// change written when settled waits in memory, and any other write takes it along.
#include "engine/platform/SettingsStore.h"

#include <cstdint>

#include "engine/core/DeviceClock.h"

namespace engine {

// The instance is destroyed at normal program exit, and its destructor then writes a change still
// waiting.
SettingsStore* SettingsStore::getInstance() {
    static SettingsStore instance;
    return &instance;
}

SettingsStore::SettingsStore(std::string filePath) : file_(std::move(filePath), 0644) {
    // With no path the store works from memory alone: setters keep the value but return false.
    if (!file_.path().empty()) values_ = file_.load();
}

SettingsStore::~SettingsStore() {
    if (unwritten_) flush();
}

void SettingsStore::setFilePath(std::string filePath) {
    // Must come before file_ is replaced, since flush() writes to whatever file_ names.
    if (unwritten_) flush();
    file_ = KeyValueFile(std::move(filePath), 0644);
    // Replaces the whole map, so values held only in memory until now are not merged into the new
    // file's values.
    values_ = file_.load();
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if gives nullptr when the key holds another type, which leads to the fallback.
    const bool* value = std::get_if<bool>(&it->second);
    return value ? *value : fallback;
}

int SettingsStore::getInteger(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int64_t* value = std::get_if<int64_t>(&it->second);
    // A stored number outside the int range, such as 3000000000, gives the fallback instead of a
    // wrapped value.
    return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value) : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const double* value = std::get_if<double>(&it->second)) return static_cast<float>(*value);
    // A whole number in the file, such as 2, loads as an integer, so it is accepted here and reads
    // as 2.0.
    if (const int64_t* value = std::get_if<int64_t>(&it->second)) return static_cast<float>(*value);
    return fallback;
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

bool SettingsStore::has(const std::string& key) const { return values_.count(key) != 0; }

bool SettingsStore::setBool(const std::string& key, bool value) { return store(key, value); }

// Value has no int alternative, so the number is widened to the integer type it does hold.
bool SettingsStore::setInteger(const std::string& key, int value) { return store(key, int64_t{value}); }

// A float widens to double exactly, so the stored text reads back as the very same float.
bool SettingsStore::setFloat(const std::string& key, float value) { return store(key, double{value}); }

bool SettingsStore::setString(const std::string& key, std::string value) { return store(key, std::move(value)); }

bool SettingsStore::erase(const std::string& key) {
    // An absent key is already the wanted state, so nothing is written and a waiting change goes
    // on waiting.
    if (values_.erase(key) == 0) return true;
    return flush();
}

void SettingsStore::setFloatWhenSettled(const std::string& key, float value) {
    values_[key] = double{value};
    unwritten_ = true;
    // Each change restarts the wait: after changes at 10.0 and 10.3, flushSettled() first writes
    // at 10.8 or later.
    lastChange_ = DeviceClock::nowPrecise();
}

void SettingsStore::flushSettled() {
    if (unwritten_ && DeviceClock::nowPrecise() - lastChange_ >= kSettleSeconds) flush();
}

bool SettingsStore::store(const std::string& key, KeyValueFile::Value value) {
    values_[key] = std::move(value);
    return flush();
}

bool SettingsStore::flush() {
    // Cleared before the outcome is known, so a failed save is not repeated on every frame. The
    // value stays in values_ and goes out with the next write.
    unwritten_ = false;
    if (file_.path().empty()) return false;
    return file_.save(values_);
}

}  // namespace engine

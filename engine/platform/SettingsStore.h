// The player's key-value settings (bool, integer, float, text), kept in one file whose path the host
// sets. A write reaches the disk before it returns, except one asked for when settled (a slider's
// stream of values), which is written once the changes have rested; values are stored exactly as given.
#pragma once

#include <string>

#include "engine/platform/KeyValueFile.h"

namespace engine {

class SettingsStore {
public:
    // The process's store; it keeps values in memory only until the host calls setFilePath.
    static SettingsStore* getInstance();

    // Changes asked for when settled are written once none has come for this long (device clock).
    static constexpr double kSettleSeconds = 0.5;

    explicit SettingsStore(std::string filePath = {});
    // Writes what is still waiting to be written.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    // Writes what is waiting to the old file, then reads the new one (a damaged one is kept aside and
    // reads as empty) and writes there from now on.
    void setFilePath(std::string filePath);
    const std::string& getFilePath() const { return file_.path(); }

    // A key that is absent, or holds another type, gives `fallback`. An integer reads as a float too.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInteger(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const;

    // True when the new value is on disk (the value is kept in memory either way).
    bool setBool(const std::string& key, bool value);
    bool setInteger(const std::string& key, int value);
    bool setFloat(const std::string& key, float value);
    bool setString(const std::string& key, std::string value);
    bool erase(const std::string& key);
    // Keeps the value at once and writes it when the changes have settled (or with the next write).
    void setFloatWhenSettled(const std::string& key, float value);
    // Between frames (the hosts): writes the changes that have settled.
    void flushSettled();

private:
    bool store(const std::string& key, KeyValueFile::Value value);
    bool flush();

    KeyValueFile file_;
    KeyValueFile::Values values_;
    bool unwritten_ = false;
    double lastChange_ = 0;
};

}  // namespace engine

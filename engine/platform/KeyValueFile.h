// A flat JSON object of typed values kept in one file: read once, rewritten whole on every change.
// A damaged file is moved aside (never lost, never fatal) and reads as empty.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <sys/types.h>
#include <variant>

namespace engine {

class KeyValueFile {
public:
    using Value = std::variant<bool, int64_t, double, std::string>;
    using Values = std::map<std::string, Value>;

    KeyValueFile(std::string path, mode_t mode) : path_(std::move(path)), mode_(mode) {}

    const std::string& path() const { return path_; }
    // Members of another JSON type are left out (one log line names the file).
    Values load() const;
    bool save(const Values& values) const;

private:
    void keepAside(const char* why) const;

    std::string path_;
    mode_t mode_;
};

}  // namespace engine

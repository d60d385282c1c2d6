// The request log as a file of its own: lines appended, the file private to its owner, since it
// names players and what they did. Thread-safe.
#pragma once

#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace farmserver {

class LogFile {
public:
    explicit LogFile(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    void write(std::string_view line);

private:
    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace farmserver

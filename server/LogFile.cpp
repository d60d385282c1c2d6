// Each line is flushed at once: a crash loses no line that was written.
#include "server/LogFile.h"

#include "server/PrivateFile.h"

namespace farmserver {

LogFile::LogFile(const std::string& path) {
    if (PrivateFile::prepare(path)) out_.open(path, std::ios::app);
}

void LogFile::write(std::string_view line) {
    std::lock_guard<std::mutex> lock(mutex_);
    out_ << line << '\n';
    out_.flush();
}

}  // namespace farmserver

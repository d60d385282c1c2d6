// Warnings go through one lock so that the HTTP worker and the main thread never mix their lines.
#include "engine/platform/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& lock() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& sink() {
    static Log::Sink current;
    return current;
}
}  // namespace

void Log::warn(const std::string& line) {
    std::lock_guard guard(lock());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "farm: %s\n", line.c_str());
}

void Log::setSink(Sink newSink) {
    std::lock_guard guard(lock());
    sink() = std::move(newSink);
}

}  // namespace engine

// The sink holds the lines through a shared pointer, so a late line from a worker finds them alive.
#include "LogCapture.h"

#include "engine/platform/Log.h"

LogCapture::LogCapture() {
    engine::Log::setSink([lines = lines_](const std::string& line) {
        std::lock_guard guard(lines->mutex);
        lines->all.push_back(line);
    });
}

LogCapture::~LogCapture() { engine::Log::setSink({}); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard guard(lines_->mutex);
    return lines_->all;
}

bool LogCapture::contains(const std::string& text) const {
    for (const auto& line : lines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

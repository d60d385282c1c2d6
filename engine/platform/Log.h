// One-line warnings of the engine and the game: to standard error, or to a sink a test installs.
// Callers never pass a request body, a password or any other secret.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Safe from any thread; lines are never interleaved.
    static void warn(const std::string& line);
    // An empty sink restores standard error.
    static void setSink(Sink sink);
};

}  // namespace engine

// posix_spawnp, then a detached thread that reaps the child so no zombie is left behind.
#include "engine/platform/WebOpener.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

#include "engine/platform/Log.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the same
// environment, including what a browser needs to find the desktop session.
extern char** environ;

namespace engine {

namespace {
bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    return text.size() >= n && ::strncasecmp(text.c_str(), prefix, n) == 0;
}

// Only the scheme goes to the log: the rest of an address may carry a token.
std::string schemeOf(const std::string& url) {
    size_t colon = url.find(':');
    // Text before a distant colon is hardly a scheme, so it is kept out of the log too; up to 16
    // characters are shown.
    if (colon == std::string::npos || colon > 16) return "none";
    return url.substr(0, colon);
}
}  // namespace

WebOpener* WebOpener::getInstance() {
    static WebOpener instance;
    return &instance;
}

WebOpener::WebOpener(std::string program) : program_(std::move(program)) {}

bool WebOpener::isWebAddress(const std::string& url) {
    for (const char* prefix : {"http://", "https://"}) {
        if (startsWithNoCase(url, prefix)) return url.size() > std::strlen(prefix) && url[std::strlen(prefix)] != '/';
    }
    return false;
}

std::optional<std::vector<std::string>> WebOpener::launchArguments(const std::string& url) const {
    if (!isWebAddress(url)) {
        Log::warn("refused to open an address that is not http or https (scheme \"" + schemeOf(url) + "\")");
        return std::nullopt;
    }
    return std::vector<std::string>{program_, url};
}

bool WebOpener::open(const std::string& url) const {
    auto arguments = launchArguments(url);
    if (!arguments) return false;
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, which must therefore stay alive and unchanged
    // until the spawn call returns.
    for (auto& argument : *arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error is the return value, not errno. A program name without a slash is searched for in
    // PATH.
    int error = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::warn("cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    // The pid is captured by value because open() returns before the child ends. The exit status
    // is ignored, so true means started, not that a page was shown.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine

// Opens a web address in the desktop browser. Only http and https addresses are opened; the browser
// starter gets the address as one argument, with no shell in between, and the caller never waits.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class WebOpener {
public:
    static WebOpener* getInstance();
    explicit WebOpener(std::string program = "xdg-open");

    static bool isWebAddress(const std::string& url);
    // The program and the address as its only argument; none (with a log line) when refused.
    std::optional<std::vector<std::string>> launchArguments(const std::string& url) const;
    // Starts the program and returns at once; false when refused or when it cannot be started.
    bool open(const std::string& url) const;

private:
    std::string program_;
};

}  // namespace engine

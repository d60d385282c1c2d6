// What both hosts share: the data folders, the settings and credential files, and the HTTP client
// that every request of the game goes through.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/HostOptions.h"
#include "host/RecordingHttpClient.h"

namespace engine {
class CurlHttpClient;
}

namespace host {

class HostRuntime {
public:
    // Sets up the file lookup, the player's data folder and the HTTP client. Headless runs deliver
    // replies in the order the requests were sent.
    explicit HostRuntime(const HostOptions& options);
    ~HostRuntime();

    RecordingHttpClient& http() { return *recording_; }
    const HostOptions& options() const { return options_; }

    // Stops the embedded game server, when there is one (scripts use it to take the server away).
    void setServerStopper(std::function<void()> stop) { stopServer_ = std::move(stop); }
    bool stopServer();

private:
    HostOptions options_;
    std::function<void()> stopServer_;
    std::unique_ptr<engine::CurlHttpClient> curl_;
    std::unique_ptr<RecordingHttpClient> recording_;
};

}  // namespace host

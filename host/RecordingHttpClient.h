// Wraps the real HTTP client: remembers every request for the script driver's `requests`, and
// applies a scene change a reply asked for as soon as that reply's handler returns.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"

namespace host {

class RecordingHttpClient : public engine::HttpClient {
public:
    explicit RecordingHttpClient(engine::HttpClient& inner) : inner_(inner) {}

    void send(engine::HttpRequest request) override;
    void deliverCompleted() override;
    bool waitForAll(double seconds) override { return inner_.waitForAll(seconds); }
    size_t inFlight() const override { return inner_.inFlight() + held_.size() + dropped_.size(); }

    // The requests sent since the last call, as a JSON array of {method, url, body}.
    std::string takeRequestsJson();

    // How many requests since the start of the run went to a URL ending with `pathSuffix`.
    size_t countSent(const std::string& pathSuffix) const;

    // Scripted network trouble: requests whose URL ends with `pathSuffix` are held back (not sent)
    // until release() sends them on, so a script can change the world between sending and arrival.
    void hold(std::string pathSuffix);
    // Sends every held request and stops holding; the number sent.
    size_t release();
    // The next request whose URL ends with `pathSuffix` fails as on a dead network, delivered with the
    // next completions; later ones go out again.
    void drop(std::string pathSuffix);

private:
    struct Sent {
        std::string url;
        std::string body;
    };
    engine::HttpClient& inner_;
    std::vector<Sent> sent_;
    std::vector<std::string> history_;  // every URL sent, in order
    std::string holdSuffix_;
    std::vector<engine::HttpRequest> held_;
    std::string dropSuffix_;
    std::vector<engine::HttpRequest> dropped_;
};

}  // namespace host

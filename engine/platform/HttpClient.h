// The HTTP client every server request goes through: send returns at once, completions wait for the
// main thread to collect them between frames. One process-wide instance, replaceable by tests.
#pragma once

#include <cstddef>

#include "engine/platform/HttpRequest.h"

namespace engine {

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // The instance set last, or a libcurl client made on first use.
    static HttpClient* getInstance();
    // Not owned; nullptr goes back to the libcurl client.
    static void setInstance(HttpClient* client);

    virtual void send(HttpRequest request) = 0;
    // Main thread, between frames: calls the completions of finished transfers, one at a time.
    virtual void deliverCompleted() = 0;
    // Waits (real time, at most `seconds`) until no transfer is running; true when none is.
    virtual bool waitForAll(double seconds) = 0;
    // Sent and not yet delivered.
    virtual size_t inFlight() const = 0;
};

}  // namespace engine

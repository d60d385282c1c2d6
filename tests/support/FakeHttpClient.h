// Test double of the HTTP client: records every request and lets the test answer any of them;
// completions still come only from deliverCompleted(), as with the real client.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"

class FakeHttpClient : public engine::HttpClient {
public:
    struct SentRequest {
        std::string url;
        std::string body;
        std::string tag;
        bool answered = false;
    };

    void send(engine::HttpRequest request) override;
    void deliverCompleted() override;
    // Nobody else can answer, so there is nothing to wait for: true when no request is unanswered.
    bool waitForAll(double seconds) override;
    size_t inFlight() const override;

    // Every request ever sent, in send order (the index used below).
    const std::vector<SentRequest>& requests() const { return sent_; }
    size_t unansweredCount() const;

    // Queues the reply of request `index` for the next deliverCompleted(). A status outside 2xx
    // counts as not succeeded. Answering an unknown or already answered request fails the test.
    void answer(size_t index, std::string body, long status = 200);
    void answerOldest(std::string body, long status = 200);
    // A transfer that never got a reply (status 0, not succeeded).
    void failTransfer(size_t index);
    void failOldest();

private:
    bool claim(size_t index);
    long oldestUnanswered() const;
    void queue(size_t index, engine::HttpResponse response);

    std::vector<SentRequest> sent_;
    std::vector<engine::HttpRequest> requests_;  // kept until answered
    std::deque<engine::HttpResponse> ready_;
};

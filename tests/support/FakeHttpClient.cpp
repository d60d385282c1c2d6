// The fake keeps each request's callback until the test answers it, then queues the response.
#include "FakeHttpClient.h"

#include <gtest/gtest.h>

// Plays the server's side of the HTTP client by hand. send() stores a readable record and the
// request itself under the same index, an answer or failure moves that request into a response on
// the ready queue, and deliverCompleted() runs the callbacks. The two lists grow together and
// never shrink, so an index stays valid for the whole test.
void FakeHttpClient::send(engine::HttpRequest request) {
    sent_.push_back(SentRequest{request.url, request.body, request.tag, false});
    requests_.push_back(std::move(request));
}

void FakeHttpClient::deliverCompleted() {
    std::deque<engine::HttpResponse> batch;
    // The queue is emptied before any callback runs, so a callback may send or answer requests
    // without disturbing this loop; what it queues waits for the next call.
    batch.swap(ready_);
    for (auto& response : batch) {
        if (response.request.onComplete) response.request.onComplete(response);
    }
}

bool FakeHttpClient::waitForAll(double) { return unansweredCount() == 0; }

// An answered request still counts until its response is delivered.
size_t FakeHttpClient::inFlight() const { return unansweredCount() + ready_.size(); }

size_t FakeHttpClient::unansweredCount() const {
    size_t count = 0;
    for (const auto& request : sent_) count += request.answered ? 0 : 1;
    return count;
}

// Checks and marks in one step, so no request is answered twice. ADD_FAILURE does not stop the
// test, hence the result that callers must heed.
bool FakeHttpClient::claim(size_t index) {
    if (index >= sent_.size()) {
        ADD_FAILURE() << "FakeHttpClient: no request #" << index << " (" << sent_.size() << " sent)";
        return false;
    }
    if (sent_[index].answered) {
        ADD_FAILURE() << "FakeHttpClient: request #" << index << " (" << sent_[index].url << ") already answered";
        return false;
    }
    sent_[index].answered = true;
    return true;
}

long FakeHttpClient::oldestUnanswered() const {
    for (size_t i = 0; i < sent_.size(); ++i) {
        if (!sent_[i].answered) return static_cast<long>(i);
    }
    ADD_FAILURE() << "FakeHttpClient: no request is waiting for an answer";
    return -1;
}

void FakeHttpClient::queue(size_t index, engine::HttpResponse response) {
    // The response takes the request along because deliverCompleted() finds the callback there.
    // The emptied slot stays, keeping later indexes in place.
    response.request = std::move(requests_[index]);
    requests_[index] = {};
    ready_.push_back(std::move(response));
}

void FakeHttpClient::answer(size_t index, std::string body, long status) {
    if (!claim(index)) return;
    engine::HttpResponse response;
    response.statusCode = status;
    response.succeeded = status >= 200 && status < 300;
    response.body.assign(body.begin(), body.end());
    queue(index, std::move(response));
}

void FakeHttpClient::answerOldest(std::string body, long status) {
    long index = oldestUnanswered();
    // -1 means the failure is already reported.
    if (index >= 0) answer(static_cast<size_t>(index), std::move(body), status);
}

void FakeHttpClient::failTransfer(size_t index) {
    if (!claim(index)) return;
    engine::HttpResponse response;
    response.error = "transfer failed (test)";
    queue(index, std::move(response));
}

void FakeHttpClient::failOldest() {
    long index = oldestUnanswered();
    if (index >= 0) failTransfer(static_cast<size_t>(index));
}

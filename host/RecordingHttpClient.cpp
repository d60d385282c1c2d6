// Request recording for the script driver. Bodies are kept only here, for the driver's `requests`.
#include "host/RecordingHttpClient.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Director.h"

namespace host {

namespace {
// Records each request, then drops it, holds it or passes it to the inner client, depending on how
// its URL ends. Dropped requests wait for deliverCompleted(), which fails them through their own
// handlers; held ones wait for release(). Handlers are wrapped before that choice, so a pending
// scene is applied after each reply whichever way it came.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void RecordingHttpClient::send(engine::HttpRequest request) {
    // Recording comes before the choice below, so dropped and held requests count as sent.
    // release() goes straight to the inner client and does not record them again.
    sent_.push_back(Sent{request.url, request.body});
    history_.push_back(request.url);
    auto handler = std::move(request.onComplete);
    request.onComplete = [handler](const engine::HttpResponse& response) {
        if (handler) handler(response);
        engine::Director::getInstance()->applyPendingScene();
    };
    // Drop is tested before hold, so a URL that fits both is dropped. Clearing the suffix limits
    // it to one request.
    if (!dropSuffix_.empty() && endsWith(request.url, dropSuffix_)) {
        dropSuffix_.clear();
        dropped_.push_back(std::move(request));
        return;
    }
    if (!holdSuffix_.empty() && endsWith(request.url, holdSuffix_)) {
        held_.push_back(std::move(request));
        return;
    }
    inner_.send(std::move(request));
}

void RecordingHttpClient::deliverCompleted() {
    std::vector<engine::HttpRequest> dropped;
    // Swapped out first, because a handler may send a request that is dropped in turn; that one
    // waits for the next call instead of changing the list during the loop.
    dropped.swap(dropped_);
    for (engine::HttpRequest& request : dropped) {
        engine::HttpResponse failed;
        failed.error = "dropped by the script";
        if (request.onComplete) request.onComplete(failed);
    }
    inner_.deliverCompleted();
}

void RecordingHttpClient::drop(std::string pathSuffix) { dropSuffix_ = std::move(pathSuffix); }

size_t RecordingHttpClient::countSent(const std::string& pathSuffix) const {
    size_t n = 0;
    for (const std::string& url : history_) n += endsWith(url, pathSuffix) ? 1 : 0;
    return n;
}

void RecordingHttpClient::hold(std::string pathSuffix) { holdSuffix_ = std::move(pathSuffix); }

size_t RecordingHttpClient::release() {
    holdSuffix_.clear();
    std::vector<engine::HttpRequest> held;
    held.swap(held_);
    for (engine::HttpRequest& request : held) inner_.send(std::move(request));
    return held.size();
}

std::string RecordingHttpClient::takeRequestsJson() {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartArray();
    for (const Sent& s : sent_) {
        w.StartObject();
        w.Key("method");
        w.String("POST");
        w.Key("url");
        w.String(s.url.c_str(), static_cast<rapidjson::SizeType>(s.url.size()));
        w.Key("body");
        w.String(s.body.c_str(), static_cast<rapidjson::SizeType>(s.body.size()));
        w.EndObject();
    }
    w.EndArray();
    // Only the bodies and URLs for this report are cleared; `history_` stays, so countSent() still
    // covers the whole run.
    sent_.clear();
    return buffer.GetString();
}

}  // namespace host

// Request recording for the script driver. Bodies are kept only here, for the driver's `requests`.
#include "host/RecordingHttpClient.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/core/Director.h"

namespace host {

void RecordingHttpClient::send(engine::HttpRequest request) {
    sent_.push_back(Sent{request.url, request.body});
    auto handler = std::move(request.onComplete);
    request.onComplete = [handler](const engine::HttpResponse& response) {
        if (handler) handler(response);
        engine::Director::getInstance()->applyPendingScene();
    };
    const std::string& url = request.url;
    if (!holdSuffix_.empty() && url.size() >= holdSuffix_.size() &&
        url.compare(url.size() - holdSuffix_.size(), holdSuffix_.size(), holdSuffix_) == 0) {
        held_.push_back(std::move(request));
        return;
    }
    inner_.send(std::move(request));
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
    sent_.clear();
    return buffer.GetString();
}

}  // namespace host

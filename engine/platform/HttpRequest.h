// What a server request carries and what its completion hands back. Every request is a POST whose
// body goes out byte for byte as a form body.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse;

struct HttpRequest {
    std::string url;
    // Sent with its exact length as application/x-www-form-urlencoded; may be empty.
    std::string body;
    // Free text for the completion (such as a quantity), not sent.
    std::string tag;
    // Called on the main thread from HttpClient::deliverCompleted().
    std::function<void(const HttpResponse&)> onComplete;
};

struct HttpResponse {
    // The transfer completed and the status is 2xx.
    bool succeeded = false;
    // 0 when no reply arrived.
    long statusCode = 0;
    // The reply as received (also for a status that is not 2xx); not NUL-terminated.
    std::vector<char> body;
    // Why the transfer failed, for logs; "" when it completed.
    std::string error;
    HttpRequest request;
};

}  // namespace engine

// The process-wide HTTP client: whatever was set, else one libcurl client kept until exit.
#include "engine/platform/HttpClient.h"

#include "engine/platform/CurlHttpClient.h"

namespace engine {

namespace {
HttpClient* current = nullptr;
}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!current) {
        static CurlHttpClient fallback;
        current = &fallback;
    }
    return current;
}

void HttpClient::setInstance(HttpClient* client) { current = client; }

}  // namespace engine

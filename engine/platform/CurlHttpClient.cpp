// Worker: hand new requests to curl multi, run it, move finished transfers to the delivery queue,
// sleep in curl_multi_poll until a socket, a timer or a new request (curl_multi_wakeup) needs it.
#include "engine/platform/CurlHttpClient.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>

#include "engine/platform/Log.h"

namespace engine {

struct CurlHttpClient::Transfer {
    uint64_t sequence = 0;
    HttpRequest request;
    size_t maxReplyBytes = 0;
    std::vector<char> reply;
    bool tooLarge = false;
    CURLcode result = CURLE_OK;
    long status = 0;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {
constexpr int kIdlePollMs = 1000;

long milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0 + 0.5); }

// Logs name the address without its query: a body never, a token in a query neither.
std::string addressForLog(const std::string& url) { return url.substr(0, url.find('?')); }

size_t appendReply(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<CurlHttpClient::Transfer*>(user);
    size_t n = size * count;
    if (transfer->reply.size() + n > transfer->maxReplyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl abort the transfer
    }
    transfer->reply.insert(transfer->reply.end(), data, data + n);
    return n;
}

void initCurlOnce() {
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK) Log::warn(std::string("libcurl failed to start: ") + curl_easy_strerror(result));
}

std::string failureText(const CurlHttpClient::Transfer& t, size_t maxReplyBytes) {
    if (t.tooLarge || t.result == CURLE_FILESIZE_EXCEEDED) {
        return "reply larger than " + std::to_string(maxReplyBytes) + " bytes";
    }
    return t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(t.result));
}
}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(CurlHttpOptions{}) {}

CurlHttpClient::CurlHttpClient(CurlHttpOptions options) : options_(options) {
    initCurlOnce();
    multi_ = curl_multi_init();
    // curl adds the form content type for a POST body anyway; "Expect:" keeps it from holding a
    // larger body back for a 100-continue round trip.
    headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
    headers_ = curl_slist_append(headers_, "Expect:");
    worker_ = std::thread([this] { runWorker(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
}

void CurlHttpClient::send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->sequence = nextSequence_++;
    transfer->request = std::move(request);
    transfer->maxReplyBytes = options_.maxReplyBytes;
    {
        std::lock_guard guard(mutex_);
        incoming_.push_back(std::move(transfer));
        ++running_;
    }
    curl_multi_wakeup(multi_);
}

void CurlHttpClient::runWorker() {
    std::map<CURL*, TransferPtr> running;
    for (;;) {
        {
            std::lock_guard guard(mutex_);
            if (stopping_) break;
        }
        startTransfers(running);
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        collectFinished(running);
        curl_multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
    }
    for (auto& [easy, transfer] : running) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
}

void CurlHttpClient::startTransfers(std::map<CURL*, TransferPtr>& running) {
    std::vector<TransferPtr> fresh;
    {
        std::lock_guard guard(mutex_);
        fresh.swap(incoming_);
    }
    for (auto& transfer : fresh) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            transfer->result = CURLE_OUT_OF_MEMORY;
            finish(std::move(transfer));
            continue;
        }
        const std::string& body = transfer->request.body;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(options_.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(options_.totalTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxReplyBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendReply);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            transfer->result = CURLE_FAILED_INIT;
            finish(std::move(transfer));
            continue;
        }
        running.emplace(easy, std::move(transfer));
    }
}

void CurlHttpClient::collectFinished(std::map<CURL*, TransferPtr>& running) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        auto it = running.find(easy);
        TransferPtr transfer = std::move(it->second);
        running.erase(it);
        transfer->result = message->data.result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &transfer->status);
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        finish(std::move(transfer));
    }
}

void CurlHttpClient::finish(TransferPtr transfer) {
    const std::string address = addressForLog(transfer->request.url);
    if (transfer->result != CURLE_OK) {
        Log::warn("request to " + address + " failed: " + failureText(*transfer, options_.maxReplyBytes));
    } else if (transfer->status < 200 || transfer->status >= 300) {
        Log::warn("request to " + address + " answered status " + std::to_string(transfer->status));
    }
    std::lock_guard guard(mutex_);
    finished_.push_back(std::move(transfer));
    --running_;
    if (running_ == 0) allFinished_.notify_all();
}

std::vector<CurlHttpClient::TransferPtr> CurlHttpClient::takeDeliverable() {
    std::vector<TransferPtr> ready;
    std::lock_guard guard(mutex_);
    if (options_.order == CurlHttpOptions::DeliveryOrder::Completion) {
        ready.swap(finished_);
        return ready;
    }
    for (;;) {
        auto next = std::find_if(finished_.begin(), finished_.end(),
                                 [&](const TransferPtr& t) { return t->sequence == nextToDeliver_; });
        if (next == finished_.end()) break;
        ready.push_back(std::move(*next));
        finished_.erase(next);
        ++nextToDeliver_;
    }
    return ready;
}

void CurlHttpClient::deliverCompleted() {
    // A completion that itself calls deliverCompleted must not overtake the ones still queued.
    if (inDelivery_) return;
    inDelivery_ = true;
    std::vector<TransferPtr> ready = takeDeliverable();
    delivering_ = ready.size();
    for (auto& transfer : ready) {
        HttpResponse response;
        response.statusCode = transfer->status;
        response.succeeded = transfer->result == CURLE_OK && response.statusCode >= 200 && response.statusCode < 300;
        if (transfer->result != CURLE_OK) response.error = failureText(*transfer, options_.maxReplyBytes);
        response.body = std::move(transfer->reply);
        response.request = std::move(transfer->request);
        transfer.reset();
        --delivering_;
        if (response.request.onComplete) response.request.onComplete(response);
    }
    inDelivery_ = false;
}

bool CurlHttpClient::waitForAll(double seconds) {
    std::unique_lock lock(mutex_);
    auto limit = std::chrono::duration<double>(std::max(0.0, seconds));
    return allFinished_.wait_for(lock, limit, [&] { return running_ == 0; });
}

size_t CurlHttpClient::inFlight() const {
    std::lock_guard guard(mutex_);
    return running_ + finished_.size() + delivering_;
}

}  // namespace engine

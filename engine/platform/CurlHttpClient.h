// HttpClient on libcurl: one worker thread runs every transfer (several at once) and queues what
// finished; the main thread delivers. TLS is verified; nothing is retried; bodies are never logged.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/HttpClient.h"

typedef void CURLM;
typedef void CURL;
struct curl_slist;

namespace engine {

struct CurlHttpOptions {
    enum class DeliveryOrder {
        Completion,  // as transfers finish (the window)
        Send,        // as requests were sent, a finished reply waits for older ones (headless runs)
    };
    DeliveryOrder order = DeliveryOrder::Completion;
    // A reply that never comes still ends, as a failed transfer.
    double connectTimeoutSeconds = 15;
    double totalTimeoutSeconds = 60;
    // A longer reply fails the transfer.
    size_t maxReplyBytes = size_t{64} << 20;
};

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    explicit CurlHttpClient(CurlHttpOptions options);
    // Stops the worker; transfers still running end without a completion.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(HttpRequest request) override;
    void deliverCompleted() override;
    bool waitForAll(double seconds) override;
    size_t inFlight() const override;

    // One request on its way; defined in the source file.
    struct Transfer;

private:
    using TransferPtr = std::unique_ptr<Transfer>;

    void runWorker();
    void startTransfers(std::map<CURL*, TransferPtr>& running);
    void collectFinished(std::map<CURL*, TransferPtr>& running);
    void finish(TransferPtr transfer);
    std::vector<TransferPtr> takeDeliverable();

    const CurlHttpOptions options_;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable allFinished_;
    std::vector<TransferPtr> incoming_;  // sent, not yet given to curl
    std::vector<TransferPtr> finished_;  // in completion order
    size_t running_ = 0;                 // sent and not finished
    bool stopping_ = false;

    // Main thread only.
    uint64_t nextSequence_ = 0;
    uint64_t nextToDeliver_ = 0;
    size_t delivering_ = 0;  // taken for delivery, completion not yet called
    bool inDelivery_ = false;

    std::thread worker_;
};

}  // namespace engine

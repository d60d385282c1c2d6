// libcurl client against a real HTTP server on a loopback port: exact bodies, delivery only on the
// main thread between frames, failures of every kind, and both delivery orders.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/RefusingPort.h"
#include "engine/platform/CurlHttpClient.h"

using engine::CurlHttpClient;
using engine::CurlHttpOptions;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {
constexpr double kPatience = 20.0;  // seconds a test waits at most for loopback replies

using Reply = LoopbackHttpServer::Reply;
using ServerRequest = LoopbackHttpServer::Request;

// A socket that listens but never accepts or answers: the kernel completes the connection.
class SilentListener {
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back; tests
    // running side by side do not collide.
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // getsockname takes the buffer's size through this variable and writes the used size back.
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd_, 8);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        // The port is held in network byte order and has to be turned round for the URL.
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// What the completions leave behind: responses[i] was handed over on threads[i], in order of
// delivery.
struct Received {
    std::vector<HttpResponse> responses;
    std::vector<std::thread::id> threads;
};

// Builds a request whose completion appends to `into`. The reference is kept inside the request,
// so `into` must still exist whenever deliverCompleted() may run it.
HttpRequest request(std::string url, std::string body, Received& into, std::string tag = {}) {
    HttpRequest r;
    r.url = std::move(url);
    r.body = std::move(body);
    r.tag = std::move(tag);
    r.onComplete = [&into](const HttpResponse& response) {
        into.responses.push_back(response);
        into.threads.push_back(std::this_thread::get_id());
    };
    return r;
}

// Sends one request, waits for it and delivers it.
HttpResponse exchange(CurlHttpClient& client, std::string url, std::string body = {}) {
    Received received;
    client.send(request(std::move(url), std::move(body), received));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(client.waitForAll(kPatience));
    client.deliverCompleted();
    EXPECT_EQ(received.responses.size(), 1u);
    // When nothing was delivered the caller gets an empty response, so its own checks fail instead
    // of reading past the end.
    return received.responses.empty() ? HttpResponse{} : received.responses[0];
}

// Copies by range, so zero bytes in a body survive.
std::string text(const std::vector<char>& bytes) { return {bytes.begin(), bytes.end()}; }

// The silent listener lets the connection succeed, so there it is the limit on the whole transfer
// that ends the request.
CurlHttpOptions quickTimeouts() {
    CurlHttpOptions options;
    options.connectTimeoutSeconds = 1;
    options.totalTimeoutSeconds = 1;
    return options;
}
}  // namespace

TEST(CurlHttpClientTest, TheBodyAndItsContentTypeArriveExactly) {
    // The request as the server saw it, written by the handler and read by the test under the same
    // mutex.
    struct Seen {
        std::string body, contentType, contentLength, method;
        bool expectHeader = false;
    };
    std::mutex mutex;
    Seen seen;
    LoopbackHttpServer server;
    server.on("/api", [&](const ServerRequest& req) {
        std::lock_guard guard(mutex);
        seen = {req.body, req.header("content-type"), req.header("content-length"), req.method, req.hasHeader("expect")};
        return Reply{200, "{\"code\":0}", "application/json"};
    });
    // The bodies must arrive byte for byte: percent signs, raw UTF-8 and plus signs are not
    // encoded again. The explicit length 12 keeps the zero byte and what follows it, where a plain
    // literal would end after "nul". The last body is 307200 bytes, too much for a single small
    // write.
    const std::string bodies[] = {
        "user_id=12&sess_key=abc&pky=QWZKPLVBNXJYTCD",
        "",  // the downloads post nothing
        "name=%E8%BE%B2%E5%A4%AB&raw=農夫&plus=a+b&amp=%26",
        std::string("nul\0byte&x=1", 12),
        std::string(300 * 1024, 'x'),
    };
    CurlHttpClient client;
    for (const auto& body : bodies) {
        // exchange() returns after the reply, so `seen` belongs to the current body when it is
        // compared.
        HttpResponse response = exchange(client, server.url("/api"), body);
        std::lock_guard guard(mutex);
        EXPECT_TRUE(response.succeeded) << body.size();
        // Holds for the empty body too, which goes out as a POST with a content length of 0.
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.body, body) << "body of " << body.size() << " bytes";
        EXPECT_EQ(seen.contentLength, std::to_string(body.size()));
        EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
        // libcurl can announce a large post with an Expect header and then wait for the server's
        // go-ahead; the client must not send one.
        EXPECT_FALSE(seen.expectHeader);
    }
}

TEST(CurlHttpClientTest, TheCompletionComesOnlyFromDeliverCompletedOnTheCallingThread) {
    const char raw[] = "{\"code\":0,\"data\":\"\0\xff\"}";
    // sizeof counts the terminator, hence the minus one. The zero byte and 0xff inside the reply
    // show whether the body is handled as bytes or cut like a C string.
    const std::string reply(raw, sizeof raw - 1);
    LoopbackHttpServer server;
    server.on("/User/login", [&](const ServerRequest&) { return Reply{200, reply, "application/json"}; });
    CurlHttpClient client;
    Received received;
    client.send(request(server.url("/User/login"), "a=1", received, "7"));
    EXPECT_EQ(client.inFlight(), 1u);
    ASSERT_TRUE(client.waitForAll(kPatience));
    // The transfer is over, yet the completion has not run: waiting must not deliver.
    EXPECT_TRUE(received.responses.empty());
    EXPECT_EQ(client.inFlight(), 1u);  // finished but not delivered

    client.deliverCompleted();
    ASSERT_EQ(received.responses.size(), 1u);
    // The completion ran on the thread that called deliverCompleted(), not on one that did the
    // transfer.
    EXPECT_EQ(received.threads[0], std::this_thread::get_id());
    const HttpResponse& response = received.responses[0];
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(text(response.body), reply);
    // The response carries its request, so a completion can tell which one was answered.
    EXPECT_EQ(response.request.tag, "7");
    EXPECT_EQ(response.request.url, server.url("/User/login"));
    EXPECT_EQ(client.inFlight(), 0u);
    // A second call finds nothing left, so each reply is handed over once.
    client.deliverCompleted();
    EXPECT_EQ(received.responses.size(), 1u);
}

TEST(CurlHttpClientTest, OnlyA2xxStatusCountsAsSucceededAndTheBodyIsAlwaysGiven) {
    LoopbackHttpServer server;
    server.on("/status/", [](const ServerRequest& req) {
        // The status to answer is the end of the path: /status/404 gives "404", which is both the
        // code and part of the body.
        std::string code = req.path.substr(std::string("/status/").size());
        return Reply{std::stoi(code), "answer " + code};
    });
    // The 204 row expects an empty body although the handler supplies text, since HTTP allows no
    // content with that status. The failing rows still carry their bodies, as the game may need
    // the server's error text.
    struct Case {
        int status;
        bool succeeded;
        std::string body;
    } cases[] = {
        {200, true, "answer 200"}, {201, true, "answer 201"}, {204, true, ""},
        {404, false, "answer 404"}, {500, false, "answer 500"}, {503, false, "answer 503"},
    };
    CurlHttpClient client;
    for (const auto& c : cases) {
        HttpResponse response = exchange(client, server.url("/status/" + std::to_string(c.status)));
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.succeeded, c.succeeded) << c.status;
        EXPECT_EQ(text(response.body), c.body) << c.status;
    }
}

TEST(CurlHttpClientTest, ARefusedConnectionIsAFailedTransfer) {
    LogCapture log;
    CurlHttpClient client;
    RefusingPort refusing;
    // The body holds a word that must not reach the log, while the path must, so a failure can be
    // traced without showing what was posted.
    HttpResponse response = exchange(client, refusing.url("/closed"), "password=secret-digest");
    EXPECT_FALSE(response.succeeded);
    // Zero means that no HTTP reply came at all, which sets it apart from a server's own error
    // status.
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_TRUE(log.contains("/closed"));
    EXPECT_FALSE(log.contains("secret-digest"));
}

TEST(CurlHttpClientTest, AServerThatNeverAnswersFailsAfterTheTimeOut) {
    SilentListener silent;
    // Ends after about one second, well inside the twenty that exchange() waits.
    CurlHttpClient client(quickTimeouts());
    HttpResponse response = exchange(client, silent.url(), "a=1");
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST(CurlHttpClientTest, WaitingForAllIsBoundedInRealTime) {
    SilentListener silent;
    CurlHttpOptions options;
    // Thirty seconds for the transfer against 0.2 for the wait: the wait has to end by its own
    // limit, not because the transfer failed.
    options.totalTimeoutSeconds = 30;
    CurlHttpClient client(options);
    Received received;
    client.send(request(silent.url(), "", received));
    EXPECT_FALSE(client.waitForAll(0.2));
    // Giving up the wait does not cancel the request.
    EXPECT_EQ(client.inFlight(), 1u);
}

TEST(CurlHttpClientTest, AReplyLargerThanTheCapFailsTheTransfer) {
    // The cap is inclusive: a reply of 1000 bytes passes and one of 1001 fails.
    constexpr size_t kCap = 1000;
    LoopbackHttpServer server;
    server.on("/sized/", [](const ServerRequest& req) {
        // "/sized/" is 7 characters long, so /sized/1001 leaves "1001", the number of bytes to
        // send.
        return Reply{200, std::string(std::stoul(req.path.substr(7)), 'z'), "application/zip"};
    });
    // Chunked: no length announced, so only counting the bytes can stop it.
    server.on("/chunked/", [](const ServerRequest& req) {
        // "/chunked/" is 9 characters long; the last argument asks the server for a chunked reply.
        return Reply{200, std::string(std::stoul(req.path.substr(9)), 'z'), "application/zip", true};
    });
    CurlHttpOptions options;
    options.maxReplyBytes = kCap;
    CurlHttpClient client(options);
    struct Case {
        std::string path;
        bool succeeded;
    } cases[] = {
        {"/sized/1000", true}, {"/sized/1001", false}, {"/sized/50000", false},
        {"/chunked/1000", true}, {"/chunked/1001", false}, {"/chunked/50000", false},
    };
    for (const auto& c : cases) {
        HttpResponse response = exchange(client, server.url(c.path));
        EXPECT_EQ(response.succeeded, c.succeeded) << c.path;
        // A reply just at the cap must arrive whole. The others must name the size as the reason,
        // so a failure from another cause does not pass.
        if (c.succeeded) EXPECT_EQ(response.body.size(), kCap) << c.path;
        else EXPECT_NE(response.error.find("larger than"), std::string::npos) << c.path << ": " << response.error;
    }
}

TEST(CurlHttpClientTest, SeveralRequestsAreInFlightAtOnce) {
    constexpr int kRequests = 4;
    std::mutex mutex;
    std::condition_variable arrivedChanged;
    int arrived = 0;
    LoopbackHttpServer server;
    // Each answer waits until every request has arrived: a client that sent them one by one would
    // leave the first waiting alone until it gives up.
    server.on("/together", [&](const ServerRequest&) {
        // The wait gives the lock up while it sleeps, so the other handlers can come in and count
        // themselves.
        std::unique_lock lock(mutex);
        ++arrived;
        arrivedChanged.notify_all();
        // After ten seconds the handler gives up and answers 503, which shows below as a request
        // that did not succeed.
        bool all = arrivedChanged.wait_for(lock, std::chrono::seconds(10), [&] { return arrived >= kRequests; });
        return Reply{all ? 200 : 503, ""};
    });
    CurlHttpClient client;
    Received received;
    for (int i = 0; i < kRequests; ++i) client.send(request(server.url("/together"), "", received, std::to_string(i)));
    ASSERT_TRUE(client.waitForAll(kPatience));
    client.deliverCompleted();
    ASSERT_EQ(received.responses.size(), size_t{kRequests});
    // The tag in the message tells which of the four requests failed.
    for (const auto& response : received.responses) EXPECT_TRUE(response.succeeded) << response.request.tag;
}

namespace {
// "/slow" answers only when the test releases it; "/fast" at once, and says when it has.
struct OutOfOrderServer {
    // Declared before `released`, whose initialiser uses it. The server comes last, so it is
    // destroyed first, while the members its handlers use still exist.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Written by a handler and polled by the test, hence atomic.
    std::atomic<bool> fastAnswered{false};
    LoopbackHttpServer server;

    OutOfOrderServer() {
        server.on("/slow", [this](const ServerRequest&) {
            // The wait is bounded, so a test that fails before releasing does not leave the
            // handler stuck.
            released.wait_for(std::chrono::seconds(10));
            return Reply{200, "slow"};
        });
        server.on("/fast", [this](const ServerRequest&) {
            // Set before the reply is returned: it tells that the server has reached its answer,
            // not that the client has received it.
            fastAnswered = true;
            return Reply{200, "fast"};
        });
    }
};

// Tags in the order of delivery, which is what both order tests compare.
std::vector<std::string> tagsOf(const Received& received) {
    std::vector<std::string> tags;
    for (const auto& response : received.responses) tags.push_back(response.request.tag);
    return tags;
}
}  // namespace

TEST(CurlHttpClientTest, CompletionOrderDeliversAReplyAsSoonAsItFinishes) {
    OutOfOrderServer replies;
    CurlHttpClient client;
    Received received;
    client.send(request(replies.server.url("/slow"), "", received, "slow"));
    client.send(request(replies.server.url("/fast"), "", received, "fast"));
    // Polls like a game loop, for at most 400 × 25 ms = 10 s. waitForAll() would not do here, as
    // it would also wait for the slow reply that is still held back.
    for (int i = 0; i < 400 && received.responses.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        client.deliverCompleted();
    }
    EXPECT_EQ(tagsOf(received), std::vector<std::string>{"fast"});
    // Only now may the slow handler answer, so the fast reply was surely delivered while the older
    // request was open.
    replies.release.set_value();
    ASSERT_TRUE(client.waitForAll(kPatience));
    client.deliverCompleted();
    EXPECT_EQ(tagsOf(received), (std::vector<std::string>{"fast", "slow"}));
}

TEST(CurlHttpClientTest, SendOrderHoldsAFinishedReplyUntilTheOlderOnesAreDelivered) {
    OutOfOrderServer replies;
    CurlHttpOptions options;
    options.order = CurlHttpOptions::DeliveryOrder::Send;
    CurlHttpClient client(options);
    Received received;
    client.send(request(replies.server.url("/slow"), "", received, "slow"));
    client.send(request(replies.server.url("/fast"), "", received, "fast"));
    // Waits without delivering, so the single deliverCompleted() below is the first chance for the
    // fast reply to slip out.
    for (int i = 0; i < 400 && !replies.fastAnswered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(replies.fastAnswered);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // lets the fast reply reach the client
    client.deliverCompleted();
    EXPECT_TRUE(received.responses.empty());
    // The fast request still counts as in flight while it is held behind the slow one.
    EXPECT_EQ(client.inFlight(), 2u);

    replies.release.set_value();
    ASSERT_TRUE(client.waitForAll(kPatience));
    // One call hands over both, the older first, once nothing older is missing.
    client.deliverCompleted();
    EXPECT_EQ(tagsOf(received), (std::vector<std::string>{"slow", "fast"}));
}

TEST(CurlHttpClientTest, ACompletionMaySendTheNextRequest) {
    LoopbackHttpServer server;
    server.on("/step", [](const ServerRequest& req) { return Reply{200, req.body}; });
    CurlHttpClient client;
    std::vector<std::string> bodies;
    // A named std::function lets the lambda pass itself on to the next request. It refers to
    // onStep, bodies and client, so all of them must outlive the chain.
    std::function<void(const HttpResponse&)> onStep = [&](const HttpResponse& response) {
        bodies.push_back(text(response.body));
        // Reply "0" makes the size 1 and sends "1"; reply "1" makes it 2 and sends "2"; reply "2"
        // makes it 3 and ends the chain.
        if (bodies.size() < 3) client.send(HttpRequest{server.url("/step"), std::to_string(bodies.size()), "", onStep});
    };
    client.send(HttpRequest{server.url("/step"), "0", "", onStep});
    // One round for each link: a request sent from a completion needs a wait and a delivery of its
    // own.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(client.waitForAll(kPatience));
        client.deliverCompleted();
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST(CurlHttpClientTest, ShuttingDownWithATransferRunningEndsWithoutItsCompletion) {
    SilentListener silent;
    // Lives outside the inner scope so it can be looked at after the client is gone.
    Received received;
    {
        CurlHttpOptions options;
        // Far longer than the test, so the transfer cannot end by timing out before the client is
        // destroyed.
        options.totalTimeoutSeconds = 60;
        CurlHttpClient client(options);
        client.send(request(silent.url(), "a=1", received));
        // Gives the transfer time to start, so the destructor meets a running one and not one
        // still queued.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(received.responses.empty());
}

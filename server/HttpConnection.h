// One client connection: reads each request within the listener's limits and time-outs, hands the
// whole request to the worker threads, writes the reply and waits for the next request. Holds no
// thread while it waits; the last handler that lets go of it closes the socket.
#pragma once

#include "server/ListenerLimits.h"
#include "server/Router.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace farmserver {

class ConnectionBudget;

// What every connection of one listener shares; outlives them all.
struct ListenerContext {
    const Router& router;
    std::function<std::int64_t()> clock;
    std::function<void(std::string_view)> log;
    ListenerLimits limits;
    ConnectionBudget& budget;
    boost::asio::thread_pool& workers;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // `peerKey` is the peer's ClientAddress key, whose budget slot this connection holds.
    HttpConnection(boost::asio::ip::tcp::socket socket, std::string peerKey, bool fromTrustedProxy,
                   const ListenerContext& context);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void start();

private:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    void awaitRequest();
    void parse();
    void readMore();
    // False when the header was refused (the refusal is on its way).
    bool acceptHeader();
    void sendContinue();
    void run();
    // On a worker, while the connection waits for it: what of `bytes` the socket takes at once.
    std::size_t sendWithoutWaiting(std::string_view bytes);
    void refuse(int status);
    void write(std::string bytes, bool keepAlive);
    void afterReply(bool keepAlive);
    void closeGently();
    void drain();
    std::string clientOf(const Request& request) const;

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    std::string out_;  // the reply's bytes still to write
    std::chrono::steady_clock::time_point deadline_;
    std::string peerKey_;
    bool fromTrustedProxy_;
    const ListenerContext& context_;
    bool headerChecked_ = false;
    int served_ = 0;
    std::size_t drained_ = 0;
};

}  // namespace farmserver

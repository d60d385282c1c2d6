// The HTTP side of the server: an event-driven listener (Boost.Beast on Asio) with a few I/O threads
// and a bounded pool of request threads, connection limits in all and per address, time-outs per
// read and per request, body and header limits, strict framing, and one log line per request
// without any secret. Transport only: every request goes to the router.
#pragma once

#include "server/ListenerLimits.h"
#include "server/Router.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farmserver {

class HttpListener {
public:
    // Requests from a peer in `trustedProxies` are counted by the client its X-Forwarded-For names.
    HttpListener(const Router& router, std::function<std::int64_t()> clock, std::function<void(std::string_view)> log,
                 ListenerLimits limits, std::vector<std::string> trustedProxies = {});
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds (port 0 picks a free one) and serves on threads of its own; false when binding fails.
    bool start(const std::string& host, int port);
    int port() const { return port_; }
    // Returns once every thread has ended: at most the time of the requests being run, however
    // many connections are open.
    void stop();

    // The log line of one request: method, path (never the query or the body), status, reply code,
    // player and duration (when measured).
    static std::string formatLogLine(std::string_view method, std::string_view path, const RoutedReply& reply,
                                     std::optional<double> milliseconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace farmserver

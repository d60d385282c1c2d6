// The HTTP side of the server (cpp-httplib): a bounded thread pool, body-size and time limits,
// every POST and GET handed to the router, and one log line per request without any secret.
#pragma once

#include "server/Router.h"

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace farmserver {

struct ListenerLimits {
    int workerThreads = 64;
    std::size_t maxBodyBytes = 64 * 1024;
    int readTimeoutSeconds = 10;
    int writeTimeoutSeconds = 10;
    // Short: an idle connection holds a worker, and stop() waits for idle connections to time out.
    int keepAliveSeconds = 1;
    int keepAliveMaxRequests = 100;
};

class HttpListener {
public:
    HttpListener(const Router& router, std::function<std::int64_t()> clock, std::function<void(std::string_view)> log,
                 ListenerLimits limits);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds (port 0 picks a free one) and serves on a thread of its own; false when binding fails.
    bool start(const std::string& host, int port);
    int port() const { return port_; }
    void stop();

    // The log line of one request: method, path (never the query or the body), status, reply code,
    // player and duration (when measured).
    static std::string formatLogLine(std::string_view method, std::string_view path, const RoutedReply& reply,
                                     std::optional<double> milliseconds);

private:
    void handle(const httplib::Request& request, httplib::Response& response);

    const Router& router_;
    std::function<std::int64_t()> clock_;
    std::function<void(std::string_view)> log_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    int listeningSocket_ = -1;
};

}  // namespace farmserver

// cpp-httplib wiring: limits, the catch-all handlers that hand every request to the router, and
// the request log.
#include "server/HttpListener.h"

#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace farmserver {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Paths come from the peer: control bytes are masked and the length is capped, so one request
// stays one log line.
std::string printablePath(std::string_view path) {
    constexpr std::size_t kMaxLogged = 200;
    std::string out;
    for (const char c : path.substr(0, kMaxLogged)) {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    if (path.size() > kMaxLogged) out += "...";
    return out;
}

// Runs before httplib reads the body (the request object is httplib's own mutable one). A
// multipart type would make httplib split the body, so it becomes plain bytes; a POST without
// a length (the downloads send no body) is given length 0 instead of being refused.
void normaliseBodyHeaders(httplib::Request& request) {
    for (auto& [name, value] : request.headers) {
        if (name.size() == 12 && startsWithIgnoringCase(name, "Content-Type") &&
            startsWithIgnoringCase(value, "multipart/")) {
            value = "application/octet-stream";
        }
    }
    if (request.method == "POST" && !request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        request.headers.emplace("Content-Length", "0");
    }
}

}  // namespace

HttpListener::HttpListener(const Router& router, std::function<std::int64_t()> clock,
                           std::function<void(std::string_view)> log, ListenerLimits limits)
    : router_(router), clock_(std::move(clock)), log_(std::move(log)) {
    const int threads = std::max(1, limits.workerThreads);
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_.set_payload_max_length(limits.maxBodyBytes);
    server_.set_tcp_nodelay(true);  // replies are small; never wait for a delayed ACK
    server_.set_read_timeout(limits.readTimeoutSeconds, 0);
    server_.set_write_timeout(limits.writeTimeoutSeconds, 0);
    server_.set_keep_alive_timeout(limits.keepAliveSeconds);
    server_.set_keep_alive_max_count(static_cast<std::size_t>(limits.keepAliveMaxRequests));

    // Only SO_REUSEADDR: httplib's default SO_REUSEPORT would let a second server bind the same
    // port and silently take half of the connections.
    server_.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket_ = socket;
    });
    server_.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        normaliseBodyHeaders(const_cast<httplib::Request&>(request));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    server_.Post(".*", handler);
    server_.Get(".*", handler);
    // Every reply with an HTTP error status passes here, the router's own and httplib's (413 for a
    // body over the limit, 400 for a malformed request): this is where they are logged.
    server_.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        RoutedReply reply;
        reply.status = response.status;
        log_(formatLogLine(request.method, request.path, reply, std::nullopt));
    });
}

HttpListener::~HttpListener() { stop(); }

bool HttpListener::start(const std::string& host, int port) {
    if (port == 0) {
        port_ = server_.bind_to_any_port(host.c_str());
        if (port_ < 0) return false;
    } else {
        if (!server_.bind_to_port(host.c_str(), port)) return false;
        port_ = port;
    }
    // httplib listens with a backlog of 5; a burst of players connecting at once would overflow
    // it and have connections reset. Listening again on the same socket raises the backlog.
    if (listeningSocket_ >= 0) ::listen(listeningSocket_, SOMAXCONN);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int attempt = 0; attempt < 5000 && !server_.is_running(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return server_.is_running();
}

void HttpListener::stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

void HttpListener::handle(const httplib::Request& request, httplib::Response& response) {
    const auto started = std::chrono::steady_clock::now();
    RoutedReply reply = router_.dispatch(request.method, request.path, request.body, clock_());
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    if (reply.status < 400 && !reply.quiet) log_(formatLogLine(request.method, request.path, reply, elapsed.count()));
}

std::string HttpListener::formatLogLine(std::string_view method, std::string_view path, const RoutedReply& reply,
                                        std::optional<double> milliseconds) {
    std::string line = printablePath(method) + " " + printablePath(path) + " -> " + std::to_string(reply.status);
    if (reply.code) line += " code " + std::to_string(*reply.code);
    if (reply.playerId > 0) line += " player " + std::to_string(reply.playerId);
    if (milliseconds) {
        char duration[32];
        std::snprintf(duration, sizeof duration, " %.1f ms", *milliseconds);
        line += duration;
    }
    if (!reply.fault.empty()) line += " fault: " + reply.fault;
    return line;
}

}  // namespace farmserver

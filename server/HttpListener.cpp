// Accepting and stopping. A connection over the budget is answered 503 at once and closed. stop()
// ends the threads first and then drops the I/O context, whose pending handlers hold the last
// references to the connections, so every socket closes without a thread touching it.
#include "server/HttpListener.h"

#include "server/ClientAddress.h"
#include "server/ConnectionBudget.h"
#include "server/HttpConnection.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <thread>

namespace farmserver {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr std::string_view kBusyReply =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 4\r\nConnection: close\r\n"
    "Retry-After: 5\r\n\r\nBusy";
// Files kept free for the database, the log and whatever else the process has open.
constexpr rlim_t kReservedFiles = 128;
constexpr std::chrono::milliseconds kAcceptRetry{100};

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

// Connections the process can hold open: the open-file limit is raised towards what the limits
// ask for (the soft limit only, which any process may do), and what it allows is the cap.
int connectionCap(int wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
    const rlim_t needed = static_cast<rlim_t>(wanted) + kReservedFiles;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? needed : std::min(needed, limit.rlim_max);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return wanted;
    if (limit.rlim_cur <= kReservedFiles) return 1;
    return static_cast<int>(limit.rlim_cur - kReservedFiles);
}

bool outOfFiles(const boost::system::error_code& error) {
    return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory || error.value() == ENFILE;
}

}  // namespace

struct HttpListener::Impl {
    Impl(const Router& router, std::function<std::int64_t()> clock, std::function<void(std::string_view)> log,
         ListenerLimits limits, const std::vector<std::string>& proxies)
        : budget(connectionCap(limits.maxConnections), limits.maxConnectionsPerAddress),
          workers(std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(1, limits.workerThreads)))),
          io(std::make_unique<asio::io_context>(std::max(1, limits.ioThreads))),
          context{router, std::move(clock), std::move(log), limits, budget, *workers} {
        for (const std::string& proxy : proxies) {
            boost::system::error_code error;
            const auto address = asio::ip::make_address(proxy, error);
            if (!error) trustedProxies.insert(ClientAddress::exact(address));
        }
    }

    bool listen(const std::string& host, int port);
    void accept();
    void admit(tcp::socket socket);
    void stop();

    // Declared so that each part is destroyed after everything that refers to it.
    ConnectionBudget budget;
    std::unique_ptr<asio::thread_pool> workers;
    std::unique_ptr<asio::io_context> io;
    ListenerContext context;
    std::set<std::string> trustedProxies;
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> acceptRetry;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::vector<std::thread> threads;
};

bool HttpListener::Impl::listen(const std::string& host, int port) {
    boost::system::error_code error;
    tcp::resolver resolver(*io);
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) return false;
    acceptor.emplace(*io);
    const tcp::endpoint endpoint = found.begin()->endpoint();
    // Only SO_REUSEADDR: SO_REUSEPORT would let a second server bind the same port and silently
    // take half of the connections.
    acceptor->open(endpoint.protocol(), error);
    if (!error) acceptor->set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor->bind(endpoint, error);
    if (!error) acceptor->listen(asio::socket_base::max_listen_connections, error);
    return !error;
}

void HttpListener::Impl::accept() {
    acceptor->async_accept(asio::make_strand(*io), [this](const boost::system::error_code& error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (outOfFiles(error)) {
            context.log("cannot accept a connection: " + error.message());
            acceptRetry->expires_after(kAcceptRetry);
            acceptRetry->async_wait([this](const boost::system::error_code& waited) {
                if (!waited) accept();
            });
            return;
        }
        if (!error) admit(std::move(socket));
        accept();
    });
}

void HttpListener::Impl::admit(tcp::socket socket) {
    boost::system::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;  // gone before it was accepted
    const std::string key = ClientAddress::of(peer.address());
    const bool proxy = trustedProxies.count(ClientAddress::exact(peer.address())) > 0;
    if (!budget.admit(key, proxy)) {
        socket.non_blocking(true, error);
        socket.send(asio::buffer(kBusyReply.data(), kBusyReply.size()), 0, error);
        socket.close(error);
        return;
    }
    socket.set_option(tcp::no_delay(true), error);  // replies are small; never wait for a delayed ACK
    std::make_shared<HttpConnection>(std::move(socket), key, proxy, context)->start();
}

void HttpListener::Impl::stop() {
    workers->stop();
    io->stop();
    for (std::thread& thread : threads) thread.join();
    threads.clear();
    workers->join();
    workers.reset();
    acceptRetry.reset();
    acceptor.reset();
    keepRunning.reset();
    io.reset();
}

HttpListener::HttpListener(const Router& router, std::function<std::int64_t()> clock,
                           std::function<void(std::string_view)> log, ListenerLimits limits,
                           std::vector<std::string> trustedProxies)
    : impl_(std::make_unique<Impl>(router, std::move(clock), std::move(log), limits, trustedProxies)) {}

HttpListener::~HttpListener() { stop(); }

bool HttpListener::start(const std::string& host, int port) {
    Impl& impl = *impl_;
    if (!impl.io || !impl.threads.empty() || !impl.listen(host, port)) return false;
    port_ = impl.acceptor->local_endpoint().port();
    impl.acceptRetry.emplace(*impl.io);
    impl.keepRunning.emplace(impl.io->get_executor());
    impl.accept();
    for (int i = 0; i < std::max(1, impl.context.limits.ioThreads); ++i) {
        impl.threads.emplace_back([&impl] { impl.io->run(); });
    }
    return true;
}

void HttpListener::stop() {
    if (impl_->io) impl_->stop();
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

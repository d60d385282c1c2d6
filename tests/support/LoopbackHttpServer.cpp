// Blocking sockets: poll() on the listener so the destructor can stop it, a plain read loop per
// connection for the head and the Content-Length body, "Connection: close" on every reply.
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace {
// Serves registered handlers over real loopback sockets. The constructor binds a port and starts
// the accept thread, which gives each connection a thread of its own; that thread reads one
// request, picks a handler by path, writes the reply and closes. Handlers therefore run on
// connection threads, possibly several at once, and the destructor waits for them.
constexpr size_t kMaxHeadBytes = 64 * 1024;

bool sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send() may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the test process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string lowerCase(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Reads the head and the body; false when the peer closed early or sent nonsense.
bool readRequest(int fd, LoopbackHttpServer::Request& request) {
    std::string data;
    char buffer[16 * 1024];
    size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        // Checked before each read, so the buffer can pass the limit by at most one read of 16
        // KiB.
        if (data.size() > kMaxHeadBytes) return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<size_t>(n));
    }
    std::string head = data.substr(0, headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t space1 = requestLine.find(' ');
    size_t space2 = requestLine.find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos) return false;
    request.method = requestLine.substr(0, space1);
    std::string target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    // Handlers are looked up by path alone, so the query is cut off: "/a?x=1" becomes "/a".
    request.path = target.substr(0, target.find('?'));
    // start stands on the line break before the next header, and the += 2 steps over it. A head
    // with only a request line has no break, and the loop does not run.
    for (size_t start = lineEnd; start != std::string::npos && start < head.size();) {
        start += 2;
        size_t end = head.find("\r\n", start);
        std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t colon = line.find(':');
        // Names are stored in lower case, which is why header() wants a lower-case name. A
        // repeated header keeps its last value.
        if (colon != std::string::npos) request.headers[lowerCase(line.substr(0, colon))] = trim(line.substr(colon + 1));
        start = end;
    }
    size_t length = request.hasHeader("content-length") ? std::stoul(request.header("content-length")) : 0;
    // The last read of the head may already have brought part of the body, so those bytes are kept
    // and only the rest is read.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        request.body.append(buffer, static_cast<size_t>(n));
    }
    // Drops bytes past the declared length; without a Content-Length the body is empty.
    request.body.resize(length);
    return true;
}

std::string encodeReply(const LoopbackHttpServer::Reply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
    bool noBody = reply.status == 204 || reply.status == 304;
    // HTTP gives these two statuses no body, so the reply ends with the head.
    if (noBody) return head + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.chunked) return head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
    std::string out = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Pieces of 300 bytes make a client join several chunks: 700 bytes go out as 300, 300 and 100,
    // with the sizes 12c, 12c and 64 in hex. An empty body sends just the closing zero chunk.
    for (size_t at = 0; at < reply.body.size(); at += 300) {
        std::string piece = reply.body.substr(at, 300);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        out += size + piece + "\r\n";
    }
    return out + "0\r\n\r\n";
}
}  // namespace

std::string LoopbackHttpServer::Request::header(const std::string& lowerCaseName) const {
    auto it = headers.find(lowerCaseName);
    return it == headers.end() ? "" : it->second;
}

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is left 0, so the system picks a free one, and getsockname() then reads back which.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on a loopback port");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since the loop uses the listening socket at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// The order matters: the accept thread ends first, so the listener is no longer polled when it
// closes and no connection is added while the list is joined. A handler that never returns would
// hold this up.
LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    acceptor_.join();
    ::close(listener_);
    std::lock_guard guard(threadsMutex_);
    for (auto& connection : connections_) connection.join();
}

// Connection threads read the map without a lock, so handlers belong here before the first
// request. A second handler for a path replaces the first.
void LoopbackHttpServer::on(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        // The 50 ms timeout bounds how long the destructor waits for the loop to notice stopping_.
        if (::poll(&ready, 1, 50) <= 0) continue;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard guard(threadsMutex_);
        connections_.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackHttpServer::serve(int connection) {
    Request request;
    // A request that could not be read gets no reply, just a closed connection.
    if (readRequest(connection, request)) sendAll(connection, encodeReply(answer(request)));
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

// An exact path wins. Otherwise an entry ending in '/' serves what lies below it, so "/files/"
// answers "/files/a.bin"; with no match the reply is a 404 naming the path.
LoopbackHttpServer::Reply LoopbackHttpServer::answer(const Request& request) const {
    auto exact = handlers_.find(request.path);
    if (exact != handlers_.end()) return exact->second(request);
    for (const auto& [path, handler] : handlers_) {
        if (path.back() == '/' && request.path.rfind(path, 0) == 0) return handler(request);
    }
    return Reply{404, "no handler for " + request.path};
}

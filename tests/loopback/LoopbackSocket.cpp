// Blocking POSIX sockets; every wait is bounded by poll() with a deadline.
#include "loopback/LoopbackSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace loopback {
namespace {

using Clock = std::chrono::steady_clock;

// A small TCP client for tests against a server on this machine: it binds to a chosen source
// address, connects, sends, and reads until the server closes or time runs out. The descriptor is
// the only state, and -1 marks a socket that never connected or was closed, on which sending and
// reading return at once. exchange() chains the steps for one request, and statusOf() reads the
// code from its answer.
sockaddr_in loopbackAddress(const std::string& address, int port) {
    sockaddr_in out{};
    out.sin_family = AF_INET;
    out.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &out.sin_addr);
    return out;
}

// Waits for something to read until `deadline`; false when the time ran out.
bool readable(int fd, Clock::time_point deadline) {
    // The remainder is cut to whole milliseconds, so 0.6 ms left counts as run out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd waiting{fd, POLLIN, 0};
    // poll() also wakes when the peer hangs up, so true can mean a close, which the following
    // recv() reports.
    return ::poll(&waiting, 1, static_cast<int>(left)) > 0;
}

}  // namespace

LoopbackSocket::LoopbackSocket(int port, const std::string& source) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    // Port 0 lets the system pick a free one; only the source address is fixed.
    const sockaddr_in from = loopbackAddress(source, 0);
    const sockaddr_in to = loopbackAddress("127.0.0.1", port);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        close();
    }
}

LoopbackSocket::~LoopbackSocket() { close(); }

// The source is set to -1 so that its destructor does not close the descriptor now owned here.
LoopbackSocket::LoopbackSocket(LoopbackSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

LoopbackSocket& LoopbackSocket::operator=(LoopbackSocket&& other) noexcept {
    // Without this check, moving a socket onto itself would close its own connection.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void LoopbackSocket::close() {
    if (fd_ >= 0) ::close(fd_);
    // Resetting to -1 makes a second close() harmless, including the one in the destructor.
    fd_ = -1;
}

bool LoopbackSocket::send(std::string_view bytes) {
    while (open() && !bytes.empty()) {
        // send() may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a write to a closed connection into an error instead of a SIGPIPE that would end
        // the process.
        const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return open();
}

std::string LoopbackSocket::receiveUntilClosed(std::chrono::milliseconds timeout) {
    std::string received;
    // Fixed once for the whole read, so a server that trickles bytes cannot extend it. What has
    // arrived is returned even when time runs out.
    const auto deadline = Clock::now() + timeout;
    char buffer[16384];
    while (open() && readable(fd_, deadline)) {
        const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
    }
    return received;
}

bool LoopbackSocket::closedWithin(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    char buffer[4096];
    while (open() && readable(fd_, deadline)) {
        const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        // An orderly close and a reset both count as closed. Data that arrives first is dropped,
        // and fd_ stays set until close().
        if (got <= 0) return true;
    }
    return !open();
}

// The end of the answer is the server closing the connection; if it stays open, this waits the
// full ten seconds. A failed connect or send gives an empty string.
std::string LoopbackSocket::exchange(int port, std::string_view request, const std::string& source) {
    LoopbackSocket socket(port, source);
    if (!socket.send(request)) return {};
    return socket.receiveUntilClosed(std::chrono::seconds(10));
}

int LoopbackSocket::statusOf(std::string_view response) {
    constexpr std::string_view kPrefix = "HTTP/1.1 ";
    // "HTTP/1.1 404 Not Found" passes, and the three characters after the nine of the prefix give
    // 404. Another prefix or a cut-off code gives 0.
    if (response.substr(0, kPrefix.size()) != kPrefix || response.size() < kPrefix.size() + 3) return 0;
    return std::atoi(std::string(response.substr(kPrefix.size(), 3)).c_str());
}

}  // namespace loopback

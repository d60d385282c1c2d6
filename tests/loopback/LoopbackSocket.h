// One client TCP connection to a loopback port from a chosen source address (all of 127.0.0.0/8 is
// loopback, so each address stands for another host): raw bytes out, raw bytes in, nothing parsed.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace loopback {

class LoopbackSocket {
public:
    // Connects to 127.0.0.1:port from `source`; open() tells whether that worked.
    explicit LoopbackSocket(int port, const std::string& source = "127.0.0.1");
    ~LoopbackSocket();
    LoopbackSocket(LoopbackSocket&& other) noexcept;
    LoopbackSocket& operator=(LoopbackSocket&& other) noexcept;
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    bool open() const { return fd_ >= 0; }
    int fd() const { return fd_; }

    // Writes all of `bytes`; false when the connection is gone.
    bool send(std::string_view bytes);
    // What arrives until the server closes the connection or `timeout` passes.
    std::string receiveUntilClosed(std::chrono::milliseconds timeout);
    // True when the server closes the connection (or resets it) within `timeout`; bytes that
    // arrive first are read and dropped.
    bool closedWithin(std::chrono::milliseconds timeout);
    void close();

    // One request on a new connection: what the server answered before it closed the connection.
    static std::string exchange(int port, std::string_view request, const std::string& source = "127.0.0.1");
    // The status code of the first response in `response`, 0 when there is none.
    static int statusOf(std::string_view response);

private:
    int fd_ = -1;
};

}  // namespace loopback

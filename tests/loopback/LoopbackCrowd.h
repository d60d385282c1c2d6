// A crowd of connections that hold a server's connection slots without ever finishing a request:
// idle ones that send nothing, and slow ones that send a request one byte at a time. A thread of
// its own keeps them open, reopening each one the server closes, until the crowd is destroyed.
#pragma once

#include "loopback/LoopbackSocket.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace loopback {

struct CrowdShape {
    int idle = 0;
    int slow = 0;
    // Source addresses 127.0.0.<firstAddress> and up, at most this many connections from each.
    int perAddress = 60;
    int firstAddress = 2;
    std::chrono::milliseconds slowByteInterval{1000};
};

class LoopbackCrowd {
public:
    // Raises the process's open-file limit as far as the crowd and an in-process server's side of
    // each of its connections need.
    LoopbackCrowd(int port, CrowdShape shape);
    ~LoopbackCrowd();
    LoopbackCrowd(const LoopbackCrowd&) = delete;
    LoopbackCrowd& operator=(const LoopbackCrowd&) = delete;

    // Connections open when the crowd was made (all of them, unless the server refused some).
    int openedAtStart() const { return openedAtStart_; }
    // How many times the server has closed one of the crowd's connections.
    int closedByServer() const { return closedByServer_.load(); }

private:
    struct Member {
        LoopbackSocket socket;
        std::string source;
        bool slow = false;
        std::size_t sent = 0;  // bytes of the slow request written so far
    };

    void run();
    void sendSlowBytes();
    void reopenClosed();

    int port_;
    CrowdShape shape_;
    std::vector<Member> members_;
    int openedAtStart_ = 0;
    std::atomic<int> closedByServer_{0};
    int wakePipe_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace loopback

// One poll() loop over every member: reads what the server sends (and drops it), notices when it
// closes a connection, writes the slow members' next byte on time.
#include "loopback/LoopbackCrowd.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace loopback {
namespace {

using Clock = std::chrono::steady_clock;

// Never completes: the header goes on for as long as the server lets it.
constexpr std::string_view kSlowRequest =
    "POST /v3/www/index.php/api/Status/getServerVersion HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "X-Padding: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

constexpr rlim_t kSpareFiles = 512;

void allowOpenFiles(rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

LoopbackCrowd::LoopbackCrowd(int port, CrowdShape shape) : port_(port), shape_(shape) {
    const int total = shape_.idle + shape_.slow;
    allowOpenFiles(2 * static_cast<rlim_t>(total) + kSpareFiles);
    // The slow ones first: a server that serves connections in the order they came is busy with
    // them before it reaches the idle ones.
    for (int i = 0; i < total; ++i) {
        const std::string source = "127.0.0." + std::to_string(shape_.firstAddress + i / shape_.perAddress);
        members_.push_back({LoopbackSocket(port_, source), source, i < shape_.slow, 0});
        if (members_.back().socket.open()) ++openedAtStart_;
    }
    if (::pipe2(wakePipe_, O_CLOEXEC) == 0) thread_ = std::thread([this] { run(); });
}

LoopbackCrowd::~LoopbackCrowd() {
    if (thread_.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const auto written = ::write(wakePipe_[1], &stop, 1);
        thread_.join();
    }
    for (int fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
    }
}

void LoopbackCrowd::run() {
    auto nextByte = Clock::now();
    for (;;) {
        std::vector<pollfd> waiting{{wakePipe_[0], POLLIN, 0}};
        for (const Member& member : members_) waiting.push_back({member.socket.fd(), POLLIN, 0});
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(nextByte - Clock::now()).count();
        ::poll(waiting.data(), waiting.size(), static_cast<int>(std::max<long long>(0, left)));
        if (waiting[0].revents != 0) return;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (waiting[i + 1].revents == 0) continue;
            char buffer[4096];
            if (::recv(members_[i].socket.fd(), buffer, sizeof buffer, MSG_DONTWAIT) <= 0) {
                members_[i].socket.close();
                ++closedByServer_;
            }
        }
        if (Clock::now() >= nextByte) {
            reopenClosed();
            sendSlowBytes();
            nextByte = Clock::now() + shape_.slowByteInterval;
        }
    }
}

void LoopbackCrowd::sendSlowBytes() {
    for (Member& member : members_) {
        if (!member.slow || !member.socket.open()) continue;
        if (member.sent == kSlowRequest.size()) member.sent = kSlowRequest.size() - 1;  // padding goes on
        if (member.socket.send(kSlowRequest.substr(member.sent, 1))) ++member.sent;
    }
}

// Once per byte interval, so a server that refuses connections at once is not hammered.
void LoopbackCrowd::reopenClosed() {
    for (Member& member : members_) {
        if (member.socket.open()) continue;
        member.socket = LoopbackSocket(port_, member.source);
        member.sent = 0;
    }
}

}  // namespace loopback

// A loopback port that refuses every connection for as long as the object lives. Its socket stays
// bound and never listens, so no test running beside can be handed the port meanwhile, as it could
// one bound and closed again at once.
#pragma once

#include <string>

class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string url(const std::string& path) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

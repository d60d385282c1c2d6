// Several farm-server processes behind HAProxy on loopback, started by scripts/serve-cluster on
// one database, for the cross-process tests and the load benchmark. Stopped by the destructor.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace farmserver::testing {

class ServerCluster {
public:
    struct Process {
        pid_t pid = 0;
        int port = 0;
    };

    // Returns once the script reports every process listening and HAProxy bound, or gave up
    // (started() false; its reasons are on standard error).
    ServerCluster(int servers, const std::string& databaseLocation, const std::vector<std::string>& serverOptions);
    ~ServerCluster();
    ServerCluster(const ServerCluster&) = delete;
    ServerCluster& operator=(const ServerCluster&) = delete;

    bool started() const { return proxyPort_ > 0 && servers_.size() == expected_; }
    int proxyPort() const { return proxyPort_; }
    const std::vector<Process>& servers() const { return servers_; }
    // Ends one process at once, as a crash would (SIGKILL).
    void kill(std::size_t index);

private:
    void readAnnouncements();

    std::size_t expected_;
    pid_t script_ = 0;
    std::FILE* output_ = nullptr;
    std::vector<Process> servers_;
    int proxyPort_ = 0;
};

}  // namespace farmserver::testing

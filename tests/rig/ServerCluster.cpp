// The script's standard output is a pipe read line by line: "server K pid P port N", "proxy pid P
// port N", then "ready". Stopping is SIGTERM to the script, which stops what it started.
#include "rig/ServerCluster.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

// Starts the cluster script as a child process with its output on a pipe, then blocks on that pipe
// until the script is ready or ends. A failed start leaves the proxy port at 0, which is how
// started() learns of it. The destructor signals the script and waits for it.
extern char** environ;

namespace farmserver::testing {

ServerCluster::ServerCluster(int servers, const std::string& databaseLocation,
                             const std::vector<std::string>& serverOptions)
    : expected_(static_cast<std::size_t>(servers)) {
    std::vector<std::string> arguments = {FARM_CLUSTER_SCRIPT, "--servers", std::to_string(servers), "--port", "0",
                                          "--program", FARM_SERVER_PROGRAM, "--", "--database", databaseLocation};
    arguments.insert(arguments.end(), serverOptions.begin(), serverOptions.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, which must not change from here until the
    // spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in order: the write end becomes standard output before its original
    // descriptor is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const int spawned = posix_spawn(&script_, FARM_CLUSTER_SCRIPT, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        // Zero keeps the destructor from signalling a process that never started.
        script_ = 0;
        ::close(pipeEnds[0]);
        return;
    }
    output_ = ::fdopen(pipeEnds[0], "r");
    // This process has closed its own write end by now; otherwise the reads would never see the
    // end of output when the script dies.
    readAnnouncements();
}

void ServerCluster::readAnnouncements() {
    char line[256];
    while (output_ != nullptr && std::fgets(line, sizeof line, output_) != nullptr) {
        Process process;
        int index = 0;
        if (std::sscanf(line, "server %d pid %d port %d", &index, &process.pid, &process.port) == 3) {
            // The position follows the order of announcement, not the printed number, and kill()
            // takes the position.
            servers_.push_back(process);
        } else if (std::sscanf(line, "proxy pid %d port %d", &process.pid, &proxyPort_) == 2) {
            continue;
        } else if (std::strncmp(line, "ready", 5) == 0) {
            return;
        }
    }
    proxyPort_ = 0;  // the script ended before it was ready
}

void ServerCluster::kill(std::size_t index) { ::kill(servers_.at(index).pid, SIGKILL); }

ServerCluster::~ServerCluster() {
    if (script_ > 0) {
        ::kill(script_, SIGTERM);
        int status = 0;
        ::waitpid(script_, &status, 0);
    }
    if (output_ != nullptr) std::fclose(output_);
}

}  // namespace farmserver::testing

// farm-server: the reference game server as a program. Runs until SIGINT or SIGTERM.
#include "server/GameServer.h"
#include "server/ServerCommandLine.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    using farmserver::CommandLine;
    const CommandLine commandLine =
        farmserver::ServerCommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.action == CommandLine::Action::Help) {
        std::cout << farmserver::ServerCommandLine::helpText();
        return 0;
    }
    if (commandLine.action == CommandLine::Action::Error) {
        std::cerr << "farm-server: " << commandLine.error << "\n" << farmserver::ServerCommandLine::helpText();
        return 2;
    }

    // Block the stop signals before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    farmserver::GameServer server(commandLine.config);
    if (!server.start()) return 1;
    std::cerr << "farm-server: listening on " << commandLine.config.host << ":" << server.port() << "\n";
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}

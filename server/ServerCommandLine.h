// The options of `farm-server`, parsed into a ServerConfig.
#pragma once

#include "server/GameServer.h"

#include <string>
#include <vector>

namespace farmserver {

struct CommandLine {
    enum class Action { Run, Help, Error } action = Action::Run;
    ServerConfig config;
    std::string error;  // what was wrong, for Action::Error
};

class ServerCommandLine {
public:
    static constexpr int kDefaultPort = 8080;
    static constexpr const char* kDefaultDatabase = "farm-server.db";

    static CommandLine parse(const std::vector<std::string>& arguments);
    static std::string helpText();
};

}  // namespace farmserver

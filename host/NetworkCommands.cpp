// `sent PATH [COUNT]` checks what went out since the start; `hold PATH` keeps requests to PATH from going out, `release` sends them on, `server-stop` stops the
// embedded server: together they take the server away between a request and its reply. `drop PATH`
// loses the next request to PATH as a dead network would.
#include "host/NetworkCommands.h"

namespace host {

void addNetworkCommands(ScriptDriver& driver, HostRuntime& runtime) {
    driver.addCommand("hold", "hold PATH", [&runtime](const std::vector<std::string>& a) {
        if (a.size() != 1 || a[0].empty()) return CommandResult{false, "usage: hold PATH", ""};
        runtime.http().hold(a[0]);
        return CommandResult{};
    });
    driver.addCommand("drop", "drop PATH", [&runtime](const std::vector<std::string>& a) {
        if (a.size() != 1 || a[0].empty()) return CommandResult{false, "usage: drop PATH", ""};
        runtime.http().drop(a[0]);
        return CommandResult{};
    });
    driver.addCommand("release", "release", [&runtime](const std::vector<std::string>& a) {
        if (!a.empty()) return CommandResult{false, "usage: release", ""};
        size_t sent = runtime.http().release();
        return CommandResult{true, "", "\"released\":" + std::to_string(sent)};
    });
    driver.addCommand("sent", "sent PATH [COUNT]", [&runtime](const std::vector<std::string>& a) {
        if (a.empty() || a.size() > 2) return CommandResult{false, "usage: sent PATH [COUNT]", ""};
        size_t count = runtime.http().countSent(a[0]);
        if (a.size() == 1 ? count == 0 : std::to_string(count) != a[1])
            return CommandResult{false, "requests to " + a[0] + ": " + std::to_string(count) + (a.size() == 2 ? ", expected " + a[1] : ""), ""};
        return CommandResult{};
    });
    driver.addCommand("server-stop", "server-stop", [&runtime](const std::vector<std::string>& a) {
        if (!a.empty()) return CommandResult{false, "usage: server-stop", ""};
        if (!runtime.stopServer()) return CommandResult{false, "no embedded server is running (farm was given --api)", ""};
        return CommandResult{};
    });
}

}  // namespace host

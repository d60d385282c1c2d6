// `alert TEXT [TYPE] [RETURN]` shows a GameAlert over the running scene, as a reply would.
#include "host/GameCommands.h"

#include <cstdlib>

#include "game/ui/common/GameAlert.h"

namespace host {

void addGameCommands(ScriptDriver& driver) {
    driver.addCommand("alert", "alert TEXT [TYPE 0|1|2] [RETURN-TO-START 0|1]", [](const std::vector<std::string>& a) {
        if (a.empty() || a.size() > 3) return CommandResult{false, "usage: alert TEXT [TYPE 0|1|2] [RETURN-TO-START 0|1]", ""};
        int type = a.size() > 1 ? std::atoi(a[1].c_str()) : AlertMessage;
        int back = a.size() > 2 ? std::atoi(a[2].c_str()) : 0;
        if (type < AlertMessage || type > AlertUpdateRequired) return CommandResult{false, "alert type is 0, 1 or 2", ""};
        if (!GameAlert::showOnRunningScene(type, a[0], back)) return CommandResult{false, "no running scene", ""};
        return CommandResult{};
    });
}

}  // namespace host

// Driver commands that make network trouble on purpose: hold requests back, take the server away.
#pragma once

#include "host/HostRuntime.h"
#include "host/ScriptDriver.h"

namespace host {

void addNetworkCommands(ScriptDriver& driver, HostRuntime& runtime);

}  // namespace host

// Driver commands that reach into the game itself, for scripted checks of its screens.
#pragma once

#include "host/ScriptDriver.h"

namespace host {

void addGameCommands(ScriptDriver& driver);

}  // namespace host

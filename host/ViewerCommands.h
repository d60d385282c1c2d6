// Driver commands for looking at the app's data on its own: show any layout file, play its UI
// actions. Used to check layouts by screenshot without the game around them.
#pragma once

#include "host/ScriptDriver.h"

namespace host {

void addViewerCommands(ScriptDriver& driver);

}  // namespace host

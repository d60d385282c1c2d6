// A small scene that shows the host works before the game is wired in: a sprite that answers a tap
// and a label that says so.
#pragma once

#include "engine/core/AppHooks.h"

namespace host {

class DemoApp : public engine::AppHooks {
public:
    bool launchFinished() override;
    void enteredBackground() override;
    void enteringForeground() override;
};

}  // namespace host

// The server link's alerts and wait overlay as the player sees them: a GameAlert at kAlertZOrder and
// a WaitLayer at kWaitOverlayZOrder on the running scene. The application installs it in the link.
#pragma once

#include <string>

#include "game/net/AlertPort.h"

class ScreenAlerts : public AlertPort {
public:
    static ScreenAlerts* getInstance();

    bool showAlert(int alertType, const std::string& text, int returnToStart) override;
    void showWaitOverlay() override;
    // Removes the running scene's overlay (with cleanup); nothing when there is none.
    void removeWaitOverlay() override;

private:
    ScreenAlerts() = default;
};

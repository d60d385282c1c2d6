// What the server link asks of the screen: an alert for a failed transfer, a refusal or a text of its
// own, and the wait overlay of a blocking request. The panels' side implements it and the application
// installs it with LinkSever::setAlertPort; without it the link only logs what it would have shown.
#pragma once

#include <string>

enum AlertType {
    AlertMessage = 0,
    AlertNetworkError = 1,
    AlertUpdateRequired = 2,
};

class AlertPort {
public:
    virtual ~AlertPort() = default;

    // An alert of `alertType` (AlertType) over the running scene; a `returnToStart` of 1 makes
    // dismissing it return to a fresh start screen. False when there is no scene to show it on.
    virtual bool showAlert(int alertType, const std::string& text, int returnToStart) = 0;
    // Covers the running scene until removeWaitOverlay.
    virtual void showWaitOverlay() = 0;
    virtual void removeWaitOverlay() = 0;
};

// The alert through which every message reaches the player: a text, a close and a confirm button,
// and optionally the way back to a fresh start screen when it is dismissed.
#pragma once

#include <string>

#include "game/ui/LayerBase.h"

inline constexpr int kAlertZOrder = 30;

enum AlertType {
    AlertMessage = 0,
    AlertNetworkError = 1,
    AlertUpdateRequired = 2,
};

class GameAlert : public LayerBase {
public:
    static engine::Ptr<GameAlert> create();
    const char* className() const override { return "GameAlert"; }

    // A flag of 1 sets the return-to-start flag; 0 leaves it as it was.
    void setAlertContentType(int alertType, const std::string& text, int returnToStart);

    // ... the rest of the panel (enter, exit, close, sure, closeAni, closePanel) is the shell's.
};

// Shows the game notice the server link received: a new GameNotice over the running scene, filled
// from the reply. The application installs it in the link.
#pragma once

#include "game/net/GameNoticePort.h"

class GameNoticeOpener : public GameNoticePort {
public:
    static GameNoticeOpener* getInstance();

    // Nothing when no scene runs.
    void showGameNotice(const rapidjson::Value& document) override;

private:
    GameNoticeOpener() = default;
};

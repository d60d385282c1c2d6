// What the game notice reply asks of the screen: a new notice panel over the running scene, filled
// from the reply's document. The notice panel's side implements it and the application installs it
// with LinkSever::setGameNoticePort.
#pragma once

#include <rapidjson/document.h>

class GameNoticePort {
public:
    virtual ~GameNoticePort() = default;

    // Opens a notice panel showing the announcements of `document` (the whole reply); the document
    // lives only during the call.
    virtual void showGameNotice(const rapidjson::Value& document) = 0;
};

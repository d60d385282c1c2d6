// The game notice: the operator's announcements, one card each, in a scrolling panel titled
// "系統公告". It stores nothing; every reply makes a new panel.
#pragma once

#include <rapidjson/document.h>

#include "engine/render/Label.h"
#include "game/ui/common/PanelLayer.h"

class GameNotice : public PanelLayer {
public:
    static constexpr const char* kTitleText = "系統公告";
    static constexpr const char* kCardPicture = "picture/notice/noticeHolder.png";
    // The scroll content is this much per announcement.
    static constexpr float kCardSpacing = 156;

    static engine::Ptr<GameNotice> create();
    const char* className() const override { return "GameNotice"; }

    void onEnter() override;
    void onExit() override;

    // Puts one card per announcement of `document` on the scroll view, the first at the top; a
    // document without an "announcements" array shows the title alone.
    void initNotice(const rapidjson::Value& document);

private:
    GameNotice();
    ~GameNotice() override;
    void initData();
    void releaseData();
    void addCard(const rapidjson::Value& announcement, float y);

    engine::Node* noticePanel = nullptr;
    engine::Ptr<engine::Label> titleLabel;
};

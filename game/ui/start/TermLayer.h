// The terms of service shown before a quick registration, on the notice layout: the terms in a
// scroll view, a box to tick and a confirm button that continues the registration only when ticked.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/PanelLayer.h"

class TermLayer : public PanelLayer {
public:
    static constexpr const char* kTitleText = "服務條款";
    static constexpr const char* kReadConfirmText = "我己詳細閱讀服務條款";
    static constexpr const char* kMustAcceptText = "你必須確認服務條款方可進行遊戲";
    // The confirm row at the foot of the terms; the paragraphs are stacked above it.
    static constexpr float kConfirmRowHeight = 70;
    static constexpr float kParagraphWidth = 625;
    // Room above the opening, so that its first line stands clear of the view's upper rim.
    static constexpr float kTopMargin = 14;

    static engine::Ptr<TermLayer> create();
    const char* className() const override { return "TermLayer"; }

    void onEnter() override;
    void onExit() override;

    // Confirm button: with the box ticked the terms close and the start screen asks for a
    // registration token; without it an alert says the terms must be accepted.
    void sure(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void setAlertContent(const std::string& text);

    engine::ui::CheckBox* getTermsAccepted() const { return termsAccepted.get(); }

protected:
    // The terms have no close button shown: the back key closes them as a close would.
    void backKeyPressed() override;

private:
    TermLayer();
    ~TermLayer() override;
    void initData();
    void releaseData();

    void addTitle();
    void addConfirmRow(engine::ui::ScrollView& view);
    void addParagraphs(engine::ui::ScrollView& view);

    engine::Ptr<engine::Label> titleLabel;
    engine::Ptr<engine::ui::CheckBox> termsAccepted;
};

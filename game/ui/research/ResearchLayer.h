// The research panel: one row per research item with its level, effect and the price of the next
// level, and the prompt that confirms buying it. The server decides an upgrade; the panel refuses only
// when the player plainly has too few coins, and rebuilds its rows when a level changes.
#pragma once

#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/common/PanelLayer.h"

class ResearchProgress;

class ResearchLayer : public PanelLayer {
public:
    // Tags of a row's research button that are not a research id.
    static constexpr int kTagTooFewCoins = 999;
    static constexpr int kTagMaxed = 998;
    static constexpr const char* kTooFewCoins = "條件不足";

    static engine::Ptr<ResearchLayer> create();
    const char* className() const override { return "ResearchLayer"; }

    void onEnter() override;
    void onExit() override;

    // Rebuilds the rows from the store.
    void initItem();
    // Makes the prompt's title label.
    void initResearchPanel();
    // Fills and shows the prompt of the selected research item.
    void showPrompt();

    void research(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void researchAfterPrompt(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void closePrompt(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // A research level changed.
    void upResearchOk();

    int getSelectedResearchId() const { return selectedResearchId; }
    // The row of a research item in the list, or null.
    engine::Node* rowOf(int researchId) const;

private:
    ResearchLayer();
    ~ResearchLayer() override;
    void initData();
    void releaseData();

    engine::Ptr<engine::Node> buildRow(int researchId, const ResearchProgress& progress, const std::string& name,
                                       const std::string& description, int coins);
    void setPromptShown(bool shown);

    engine::ui::ScrollView* scrollView = nullptr;
    engine::Ptr<engine::Label> titleLabel;
    int selectedResearchId = 0;
};

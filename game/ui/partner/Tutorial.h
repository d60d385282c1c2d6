// The tutorial pages: the game tutorial (company 0, five pages) or a partner's exchange tutorial (two
// pages), turned with the arrows and closed from the last page. Closing the game tutorial of a new
// player claims the welcome promotion code, once.
#pragma once

#include "engine/render/Label.h"
#include "game/ui/common/PanelLayer.h"

class Tutorial : public PanelLayer {
public:
    static constexpr int kGameTutorial = 0;
    static constexpr int kGamePages = 5;
    static constexpr int kPartnerPages = 2;
    static constexpr const char* kWelcomeCode = "ZKTRQB7";
    static constexpr const char* kGameTitle = "遊戲教學";
    static constexpr const char* kPartnerTitle = "兌換教學";

    static engine::Ptr<Tutorial> create();
    const char* className() const override { return "Tutorial"; }

    // The company whose tutorial is shown (kGameTutorial for the game's own) and its number of pages.
    void setCompanyID(int id);

    void onEnter() override;
    void onExit() override;

    // Touch handlers acting on touch ended, each with the tab sound.
    void rightButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void leftButton(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The confirm button: the panel goes at the next frame; a new player's game tutorial claims the
    // welcome code and the player is no longer new.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getCompanyId() const { return companyId; }
    int getPage() const { return page; }
    int getLastPage() const { return lastPage; }

private:
    Tutorial();
    ~Tutorial() override;
    void initData();
    void releaseData();

    void addTitle();
    void loadPage();
    void claimWelcomeCode();
    void setShown(const char* name, bool shown);

    int companyId = kGameTutorial;
    int page = 1;
    int lastPage = 0;
    engine::Ptr<engine::Label> titleLabel;
};

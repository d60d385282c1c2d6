// The HUD over the farm field: the player's name, level, experience, coins, diamonds and plant
// essence kept current by the change notifications, the bottom menu whose buttons open the feature
// panels, the blinking mail badge while messages are unread, and the seed pane that a tap on a
// plantable plot opens and from which a planting starts. It lives as long as the game scene.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"
#include "game/ui/common/MenuTypeEnum.h"
#include "game/ui/farm/GameMenuPort.h"

class GameLayer;
class WareHouseSeedDynamicData;

namespace engine::ui {
class LoadingBar;
class ScrollView;
class Slider;
class Text;
class TextAtlas;
}  // namespace engine::ui

class GameMenuLayer : public engine::Layer, public GameMenuPort {
public:
    static constexpr const char* kNoSeeds = "種子不足";
    static constexpr const char* kEmptyPane = "沒有種子,點擊商店購買?";

    static engine::Ptr<GameMenuLayer> create();
    const char* className() const override { return "GameMenuLayer"; }

    void onEnter() override;
    void onExit() override;
    // The zoom relay: a change of the (hidden) zoom slider puts the farm back at its own scale.
    void update(float dt) override;

    // The farm field the HUD zooms; the game scene hands it over before the HUD enters.
    void setGameScene(GameLayer* farm) { farmLayer = farm; }
    GameLayer* getGameScene() const { return farmLayer; }

    // A tap on a plantable plot: opens the seed pane for it, or closes the open pane.
    void showCropPage(int landId) override;
    // Rebuilds the seed pane from the stocked seeds.
    void initCropPane();
    // A seed card, on touch ended: plants it with a fertiliser, or says the seed is short.
    void selectCropSeed(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // Hides the seed pane and opens the fertiliser choice for the seed and the plot.
    void popManureLayer(int seedId, int landId);
    void closeCropPanel(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void bottomMenuSelect(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void setSceneScale(float scale);

    // -- notification handlers
    void coinChange();
    void diamondChange();
    void essenceChange();
    void experienceChange();
    void userNameChange();
    void userAvatarChange() {}
    void userLevelChange();
    void buyItemSucess() { initCropPane(); }
    void emailNotify();

    int getSelectedLandId() const { return selectedLandId; }
    bool isBottomMenuShown() const { return bottomMenuShown; }

private:
    GameMenuLayer();
    ~GameMenuLayer() override;
    void initData();
    void releaseData();

    void wireButtons();
    // Sets a touch handler on a widget of the tree until the HUD leaves.
    void bindTouch(const char* name, engine::ui::Widget::TouchEventListener listener);
    void observeNotifications();
    void showPlayer();
    // A button of the menu or the top bar, when a touch begins on it: opens the panel of `kind`.
    void openPanel(MenuTypeEnum kind, bool clickSound);
    void addSeedCard(const WareHouseSeedDynamicData& stock, float x);
    void addEmptyPane();

    GameLayer* farmLayer = nullptr;
    int selectedLandId = 0;
    int lastSliderPercent = 0;
    engine::Ptr<engine::Node> hudTree;
    engine::Node* cropPane = nullptr;
    engine::ui::ScrollView* seedList = nullptr;
    bool bottomMenuShown = true;
    engine::Node* bottomMenu = nullptr;
    engine::Node* emailAlert = nullptr;
    engine::ui::Text* nameLabel = nullptr;
    engine::ui::TextAtlas* levelLabel = nullptr;
    engine::ui::TextAtlas* experienceLabel = nullptr;
    engine::ui::TextAtlas* coinLabel = nullptr;
    engine::ui::TextAtlas* diamondLabel = nullptr;
    engine::ui::TextAtlas* essenceLabel = nullptr;
    engine::ui::LoadingBar* experienceBar = nullptr;
    engine::ui::Slider* scaleSlider = nullptr;
    engine::ui::CheckBox* menuToggle = nullptr;
    std::vector<engine::ui::Widget*> bound;
};

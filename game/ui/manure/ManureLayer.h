// The fertiliser choice of a planting: opened with the seed chosen in the HUD's seed pane and the
// plot, it shows the three fertilisers with the player's stock of each, keeps exactly one chosen and,
// on apply, plants with it, or opens the fertiliser shop when none of it is held.
#pragma once

#include <array>

#include "engine/ui/CheckBox.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/manure/ManureTypeEnum.h"

class ManureLayer : public PanelLayer {
public:
    static engine::Ptr<ManureLayer> create();
    const char* className() const override { return "ManureLayer"; }

    void setCropInfo(int seedId, int landId);
    void onEnter() override;

    // The choice boxes' handlers (selected: this one is chosen; unselected: it stays chosen).
    void manure1Select(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void manure2Select(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void manure3Select(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    // Apply, on touch began: plants with the chosen fertiliser, or opens the fertiliser shop.
    void saw(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // On touch began: the closing sound, and the panel goes at the next frame; nothing is planted.
    void closeOnPress(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    ManureTypeEnum getSelectedManure() const { return selectedManure; }
    int getSeedId() const { return seedId; }
    int getLandId() const { return landId; }

private:
    ManureLayer();
    ~ManureLayer() override;
    void initData();
    void releaseData();
    void choose(ManureTypeEnum manure, engine::ui::CheckBoxEventType event);
    void showFertilisers();

    std::array<engine::ui::CheckBox*, 3> boxes{};
    int seedId = 1;
    int landId = 1;
    ManureTypeEnum selectedManure = ManureBasic;
};

// The fertiliser shop of a planting: opened when the chosen fertiliser is not held, it offers one bag
// of it and, when the purchase has gone through, plants with it the seed and plot it was given.
#pragma once

#include "game/net/ManureShopPanelPort.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/manure/ManureTypeEnum.h"

class ManureShopLayer : public PanelLayer, public ManureShopPanelPort {
public:
    static constexpr const char* kNotEnoughCoins = "金幣不足";
    static constexpr const char* kNotEnoughDiamonds = "鑽石不足";

    static engine::Ptr<ManureShopLayer> create();
    const char* className() const override { return "ManureShopLayer"; }

    void setManureType(ManureTypeEnum manure, int seedId, int landId);
    void onEnter() override;
    void onExit() override;

    // Buys one bag when the balance pays it, or says what is short.
    void buy(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The buy reply: plants with the fertiliser bought, and the shop goes at once.
    void buySucess() override;

    ManureTypeEnum getManureType() const { return manureType; }

private:
    ManureShopLayer();
    ~ManureShopLayer() override;
    void initData();
    void releaseData();

    ManureTypeEnum manureType = ManureBasic;
    int seedId = 1;
    int landId = 1;
};

// The coin and water exchange: the player counts diamonds into a coin amount and a water amount (one
// diamond count shared by both, bounded by the diamonds held) and buys the counted coins or one of
// two fixed packages. Water has no purchase yet. The new balances arrive with the reply; the panel
// stays open.
#pragma once

#include "game/ui/common/PanelLayer.h"

class RechargeLayer : public PanelLayer {
public:
    static constexpr int kPackage20Coins = 320;
    static constexpr int kPackage80Coins = 1280;

    static engine::Ptr<RechargeLayer> create();
    const char* className() const override { return "RechargeLayer"; }

    void onEnter() override;

    // Button handlers; all act when the touch ends.
    // Closes at the next frame, without a sound.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void addCoin(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void cutCoin(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buyCoin(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buyCoin_20(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buyCoin_80(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void addWater(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void cutWater(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void buyWater(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getDiamondCount() const { return diamondCount; }
    int getCoinQuantity() const { return coinQuantity; }
    int getWaterQuantity() const { return waterQuantity; }

private:
    RechargeLayer();
    ~RechargeLayer() override;
    void initData();
    void releaseData();
    // One more diamond counted, as long as the player holds more than are counted.
    bool countOneMoreDiamond();
    // Sends the purchase of `coins` while the counted coins are above 0.
    void buyCoinsIfCounted(int coins);
    // Every count as it stands.
    void showCounts();

    int diamondCount = 0;
    int coinsPerDiamond = 0;
    int waterPerDiamond = 0;
    int coinQuantity = 0;
    int waterQuantity = 0;
};

// The lucky dial: a wheel of ten prize slots that spins, for 5 diamonds, to the slot the server drew,
// then shows the prize. It must not spin twice at once, nor spin without the diamonds for it.
#pragma once

#include "engine/ui/Widget.h"
#include "game/net/DialPanelPort.h"
#include "game/ui/common/PanelLayer.h"

class GameDailLayer : public PanelLayer, public DialPanelPort {
public:
    static constexpr int kSpinCost = 5;
    static constexpr int kSlotCount = 10;
    static constexpr float kSlotDegrees = 36;
    static constexpr float kSpinSeconds = 3;
    static constexpr float kGlowTurnSeconds = 3;
    static constexpr const char* kNotEnoughDiamonds = "鑽石不足";

    static engine::Ptr<GameDailLayer> create();
    const char* className() const override { return "GameDailLayer"; }

    void onEnter() override;
    void onExit() override;

    // Fills the ten slots from the stored prizes, in ascending slot number.
    void initDrawingData();
    // Turns the wheel to stop on `slot` (1..10) after at least two full turns, and takes the cost.
    void startRotate(int slot) override;
    void loadDrawingResult(int type, int amount, int itemId, int remainingDiamonds) override;
    // The wheel stopped: the prize is shown and credited, the diamonds set to the server's count.
    void setDailState();

    // The spin button and the spin-again button: a spin when none is running.
    void start(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void resume(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // Leaves the panel at once.
    void back(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    // The picture and the name a prize of `type` shows, for the item `itemId`.
    static std::string prizePicture(int type, int itemId);
    static std::string prizeName(int type, int itemId);

    int getWheelOffset() const { return wheelOffset; }
    bool getCanSpin() const { return canSpin; }

private:
    GameDailLayer();
    ~GameDailLayer() override;
    void initData();
    void releaseData();
    void spin(engine::ui::TouchEventType event);
    void showIdle();

    int wheelOffset = 0;
    int prizeItemId = 0;
    int prizeAmount = 0;
    int prizeType = 0;
    int remainDiamond = 0;
    bool canSpin = true;
};

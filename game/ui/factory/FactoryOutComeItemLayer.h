// One production row of the factory: the product's picture and name and the time left, counted every
// second on the server's clock; when the time is up the countdown goes and the claim button the
// factory laid over the row shows. The countdown never sends a request: the player claims. The row
// does not own its production, which the store holds.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/data/FactoryOutComeDynamicData.h"

namespace engine::ui {
class ImageView;
class TextField;
}  // namespace engine::ui

class FactoryOutComeItemLayer : public engine::Node {
public:
    static constexpr const char* countDownSchedulerKey = "countDownSchedulerKey";

    static engine::Ptr<FactoryOutComeItemLayer> create();
    const char* className() const override { return "FactoryOutComeItemLayer"; }

    void setFactoryItemData(std::shared_ptr<FactoryOutComeDynamicData> shownProduction) {
        production = std::move(shownProduction);
    }
    void setClaimButton(engine::ui::Button* button) { claimButton = button; }

    void onEnter() override;
    // The product's name and picture, the time left, and the countdown or, when the time is up, the
    // claim button.
    void reloadSource();
    // Counts down every second until the production is finished.
    void countDown();
    // Stops counting, hides the time left and shows the claim button.
    void countDownEnd();

    // Seconds left as the row last counted them; below 0 before the row took them from its production.
    int getSecondsLeft() const { return secondsLeft; }
    // "時間尚餘 %d 分 %d 秒".
    static std::string countDownText(int seconds);

private:
    FactoryOutComeItemLayer();
    ~FactoryOutComeItemLayer() override;
    void initData();
    void releaseData();
    void loadTree();
    // Takes the seconds left from the production's finish time and the server's clock, and shows them.
    void takeTimeLeft();

    engine::Ptr<engine::Node> tree;
    engine::ui::ImageView* productImage = nullptr;
    engine::ui::TextField* productName = nullptr;
    engine::ui::TextField* countDownLabel = nullptr;
    engine::Ptr<engine::ui::Button> claimButton;
    int secondsLeft = kNotCounted;
    std::shared_ptr<FactoryOutComeDynamicData> production;

    static constexpr int kNotCounted = -100;
};

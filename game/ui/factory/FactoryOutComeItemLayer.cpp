// The seconds left are always the production's finish time less the server's clock, never a count of
// ticks: a production that finished while the panel was closed shows its claim button at once, and a
// device clock moved forward or back shows the true time left at the next tick. The countdown repeats
// until the time is up, however far the clock moved back.
#include "game/ui/factory/FactoryOutComeItemLayer.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/SaturatingMath.h"
#include "game/data/ServerClock.h"
#include "game/data/TextureMapper.h"
#include "game/ui/common/UIManage.h"

namespace {

constexpr const char* kProductPicture = "ProductImage";
constexpr const char* kName = "ProductName";
constexpr const char* kCountDown = "CountDownText";
constexpr const char* kLayoutButton = "ConfirmButton";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuFactoryOutComeItem),
                                         {{kProductPicture, "ImageView"},
                                          {kName, "TextField"},
                                          {kCountDown, "TextField"},
                                          {kLayoutButton, "Button"}}};

// What a row shows for a production whose recipe the catalog lacks.
constexpr const char* kUnknownProduct = "未知加工品";
constexpr float kTickSeconds = 1.0f;
constexpr int kMinute = 60;

}  // namespace

engine::Ptr<FactoryOutComeItemLayer> FactoryOutComeItemLayer::create() {
    return engine::Ptr<FactoryOutComeItemLayer>(new FactoryOutComeItemLayer());
}

FactoryOutComeItemLayer::FactoryOutComeItemLayer() { initData(); }

FactoryOutComeItemLayer::~FactoryOutComeItemLayer() { releaseData(); }

void FactoryOutComeItemLayer::initData() {
    secondsLeft = kNotCounted;
    production = nullptr;
}

void FactoryOutComeItemLayer::releaseData() { initData(); }

std::string FactoryOutComeItemLayer::countDownText(int seconds) {
    return "時間尚餘 " + std::to_string(seconds / kMinute) + " 分 " + std::to_string(seconds % kMinute) + " 秒";
}

void FactoryOutComeItemLayer::onEnter() {
    engine::Node::onEnter();
    if (!tree) loadTree();
    reloadSource();
}

void FactoryOutComeItemLayer::loadTree() {
    tree = UIManage::getInstance()->createMenuLayer(MenuFactoryOutComeItem);
    if (!tree) return;
    addChild(tree);
    productImage = kLayout.find<engine::ui::ImageView>(tree, kProductPicture);
    productName = kLayout.find<engine::ui::TextField>(tree, kName);
    countDownLabel = kLayout.find<engine::ui::TextField>(tree, kCountDown);
    if (engine::Node* button = kLayout.findNode(tree, kLayoutButton)) button->setVisible(false);
}

void FactoryOutComeItemLayer::reloadSource() {
    if (!production) return;
    if (secondsLeft < 0) takeTimeLeft();
    auto recipe = GameDataManage::getInstance()->getFactoryStaticData(production->factoryProductId);
    if (productName) productName->setString(recipe ? recipe->name : kUnknownProduct);
    if (productImage)
        productImage->loadTexture(TextureMapper::getElementTextureWithId(kItemFactoryOutCome, production->factoryProductId));
    if (claimButton) claimButton->setVisible(secondsLeft < 1);
    if (countDownLabel) countDownLabel->setVisible(true);
    unschedule(countDownSchedulerKey);
    if (secondsLeft < 1)
        countDownEnd();
    else
        countDown();
}

void FactoryOutComeItemLayer::takeTimeLeft() {
    secondsLeft = std::max(0, saturatingAdd(production->finishTime, -static_cast<long long>(ServerClock::now())));
    if (countDownLabel) countDownLabel->setString(countDownText(secondsLeft));
}

void FactoryOutComeItemLayer::countDown() {
    schedule(
        [this](float) {
            if (!production) return;
            takeTimeLeft();
            if (secondsLeft <= 0) countDownEnd();
        },
        kTickSeconds, engine::kRepeatForever, 0, countDownSchedulerKey);
}

void FactoryOutComeItemLayer::countDownEnd() {
    unschedule(countDownSchedulerKey);
    if (claimButton) claimButton->setVisible(true);
    if (countDownLabel) countDownLabel->setVisible(false);
}

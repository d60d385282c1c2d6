// The alert's tree is the registry's kept MenuAlert tree unless another alert shows it already; the
// message label is the alert's own and leaves the tree when the alert does.
#include "game/ui/common/GameAlert.h"

#include "engine/core/Director.h"
#include "engine/platform/WebOpener.h"
#include "engine/ui/LayoutContract.h"
#include "game/net/GameConfig.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/SceneFlowPort.h"
#include "game/ui/common/UIManage.h"

namespace {
constexpr const char* kContentPanel = "Panel_content";
constexpr const char* kSureButton = "Button_sure";
constexpr const char* kAlertImage = "Image_alert";

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuAlert),
                                         {{kContentPanel, "Panel"},
                                          {kAlertImage, "ImageView"},
                                          {PanelLayer::kCloseButton, "Button"},
                                          {kSureButton, "Button"}}};

constexpr const char* kMessageFont = "Arial";
constexpr float kMessageFontSize = 24;
constexpr float kMessageWidth = 220;
constexpr engine::Vec2 kMessagePosition{100, 100};
// A message shows at most five lines, as many as the 200-point content panel holds at 24 points; a
// longer one (a server's refusal may be of any length) ends its fifth line with "…".
constexpr size_t kMessageMaxLines = 5;

void returnToStartScreen() {
    if (SceneFlowPort* flow = SceneFlowPort::installed()) flow->returnToStartScreen();
}
}  // namespace

engine::Ptr<GameAlert> GameAlert::create() { return initialised(engine::Ptr<GameAlert>(new GameAlert())); }

GameAlert* GameAlert::showOnRunningScene(int alertType, const std::string& text, int returnToStart) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Ptr<GameAlert> alert = create();
    if (!scene || !alert) return nullptr;
    alert->setAlertContentType(alertType, text, returnToStart);
    scene->addChild(alert, kAlertZOrder);
    return alert.get();
}

GameAlert::GameAlert() : PanelLayer(MenuAlert) { initData(); }

GameAlert::~GameAlert() { releaseData(); }

void GameAlert::initData() {
    contentPanel = nullptr;
    messageLabel = nullptr;
    alertType = AlertMessage;
    message.clear();
    returnToStart = false;
}

void GameAlert::releaseData() { initData(); }

void GameAlert::setAlertContentType(int type, const std::string& text, int flag) {
    alertType = type;
    message = text;
    if (flag == 1) returnToStart = true;
    if (messageLabel) messageLabel->setString(shownText());
}

std::string GameAlert::shownText() const { return alertType == AlertNetworkError ? kNetworkErrorText : message; }

void GameAlert::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    bindTouch(kSureButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { sure(sender, event); });
    if (engine::Node* image = kLayout.findNode(tree, kAlertImage)) image->setVisible(false);

    contentPanel = kLayout.findNode(tree, kContentPanel);
    if (!contentPanel) return;
    messageLabel = engine::Label::createWithSystemFont("", kMessageFont, kMessageFontSize,
                                                       engine::Size(kMessageWidth, 0), engine::TextHAlignment::Center);
    messageLabel->setMaxLines(kMessageMaxLines);  // before the text, so a long one is never laid out whole
    messageLabel->setString(shownText());
    messageLabel->setColor(engine::colors::kBlack);
    messageLabel->setPosition(kMessagePosition);
    contentPanel->addChild(messageLabel);
}

void GameAlert::onExit() {
    if (messageLabel) messageLabel->removeFromParent(true);
    messageLabel = nullptr;
    contentPanel = nullptr;
    PanelLayer::onExit();
}

void GameAlert::sure(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended || isClosing()) return;
    markClosing();
    MusicManage::getInstance()->playEffect(kEffectConfirm);
    if (returnToStart) returnToStartScreen();
    if (alertType == AlertUpdateRequired) engine::WebOpener::getInstance()->open(GameConfig::getInstance().storePageUrl);
    removeFromParent();
}

void GameAlert::closePanel() {
    if (returnToStart) returnToStartScreen();
    removeFromParent();
}

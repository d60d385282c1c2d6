// The code goes to the server as typed (the link form-encodes it); only the server knows which codes
// exist and which this player used.
#include "game/ui/promotion/PromotionCodeLayer.h"

#include <string>

#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextField.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;

// Reads one text field when the confirm button's touch ends and either raises an alert locally or
// passes the text to the server link. The handler does not wait for the answer: it resets the
// field straight after the request is handed over. Both buttons are bound on entry, once the base
// class has provided the layout tree.
constexpr const char* kSureButton = "Button_sure";
constexpr const char* kCodeField = "promotion_input";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuPromotionCode),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kSureButton, "Button"},
                                          {kCodeField, "TextField"}}};

}  // namespace

engine::Ptr<PromotionCodeLayer> PromotionCodeLayer::create() {
    return initialised(engine::Ptr<PromotionCodeLayer>(new PromotionCodeLayer()));
}

PromotionCodeLayer::PromotionCodeLayer() : PanelLayer(MenuPromotionCode, {.dimmed = true, .playsOpen = false}) {}

void PromotionCodeLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    bindTouch(kCloseButton, &PromotionCodeLayer::close);
    bindTouch(kSureButton, &PromotionCodeLayer::sure);
}

void PromotionCodeLayer::sure(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    auto* field = kLayout.find<engine::ui::TextField>(getTree(), kCodeField);
    if (!field) return;
    // The text is held in its own string, so the check and the request work on the same value.
    const std::string code = field->getString();
    if (code.empty())
        GameAlert::showOnRunningScene(AlertMessage, kWrongCodeText, 0);
    else
        LinkSever::getInstance()->onHttpPromotionCodeRequest(code);
    // Runs after both branches, so a refused code has to be typed again too.
    field->setString("");
}

void PromotionCodeLayer::close(engine::ui::Widget*, TouchEventType event) {
    // Removal may release the last reference to the panel, so nothing after it may touch a member.
    if (event == TouchEventType::Ended) removeFromParent();
}

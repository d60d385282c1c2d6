/*
 * Shows the diamond offers as a page view that two arrow buttons turn, and closes with an
 * animation. onEnter connects the buttons once the base class has supplied the tree, and both
 * arrows end in turnPages with a step of -1 or 1. Closing marks the panel first, then starts the
 * animation and delays the removal by the animation's length. The page view itself holds the
 * current page, so the panel has no page counter to keep in step.
 */
#include "game/ui/exchange/Diamond.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/PageView.h"
#include "engine/ui/UIActionManager.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"

namespace {

constexpr const char* kLeft = "Button_Left";
constexpr const char* kRight = "Button_Right";
constexpr const char* kOffers = "PageView_content";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuDiamond),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kLeft, "Button"},
                                          {kRight, "Button"},
                                          {kOffers, "PageView"}}};

// Name of the animation looked up in the layout's action file, needed here only for its duration.
constexpr const char* kCloseAction = "close";

bool ended(engine::ui::TouchEventType event) { return event == engine::ui::TouchEventType::Ended; }

}  // namespace

engine::Ptr<Diamond> Diamond::create() { return initialised(engine::Ptr<Diamond>(new Diamond())); }

void Diamond::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    bindTouch(kCloseButton, &Diamond::close);
    bindTouch(kLeft, &Diamond::leftButton);
    bindTouch(kRight, &Diamond::rightButton);
}

// The removal runs on the panel itself, after the animation's length, so it goes with the panel if
// the panel is discarded first.
void Diamond::close(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // The panel stays on stage while it animates, so a second press can still arrive; without this
    // test it would replay the sound and queue a second removal.
    if (!ended(event) || isClosing()) return;
    markClosing();
    MusicManage::getInstance()->playEffect(kEffectClose);
    const engine::ui::UIAction* animation =
        engine::ui::UIActionManager::getInstance()->getAction(actionFileName(), kCloseAction);
    closeAni();
    // A layout without the close animation gives a delay of 0, so the panel is still removed.
    runAction(engine::Sequence::create({engine::DelayTime::create(animation ? animation->duration() : 0),
                                        engine::CallFunc::create([this] { closePanel(); })}));
}

void Diamond::leftButton(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (ended(event)) turnPages(-1);
}

void Diamond::rightButton(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (ended(event)) turnPages(1);
}

// Steps from the page shown at this moment. The index may fall outside the pages, for example -1
// when the left arrow is pressed on page 0.
void Diamond::turnPages(int pages) {
    if (auto* offers = kLayout.find<engine::ui::PageView>(getTree(), kOffers))
        offers->scrollToPage(offers->getCurrentPageIndex() + pages);
}

// Panels of kept kinds share one tree between openings: whatever the panel binds on it is unbound
// on exit, and its forever actions stop with the cleanup removal of the panel.
#include "game/ui/common/PanelLayer.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/UIActionManager.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"

namespace {
constexpr const char* kOpenAction = "open";
constexpr const char* kCloseAction = "close";

std::string actionFileOf(MenuTypeEnum kind) {
    const char* path = UIManage::layoutPathOf(kind);
    // A kind without a layout path gets an empty action file name.
    return path ? engine::ui::UIActionManager::fileNameOf(path) : std::string();
}
}  // namespace

PanelLayer::PanelLayer(MenuTypeEnum kind, PanelOptions options)
    : kind_(kind), options_(options), actionFileName_(actionFileOf(kind)) {}

void PanelLayer::onEnter() {
    LayerBase::onEnter();
    // A panel that closed and is shown again must be able to close a second time.
    closing_ = false;
    // The dim layer is made once and stays a child, so entering again does not darken the window
    // twice. It is added before the tree so that it lies beneath it.
    if (options_.dimmed && !dim_) {
        engine::Size window = engine::Director::getInstance()->getWinSize();
        dim_ = engine::LayerColor::create(engine::Color4{0, 0, 0, options_.dimOpacity}, window.width, window.height);
        addChild(dim_);
    }
    // A panel shown again keeps the tree it already holds.
    if (!tree_ || tree_->getParent() != this) {
        tree_ = UIManage::getInstance()->createMenuLayer(kind_);
        if (!tree_) {
            // Without its tree the panel has no close button and would block the game for good.
            closeAtNextFrame();
            // A subclass's onEnter carries on after this return, so it must cope with getTree()
            // being null.
            return;
        }
        addChild(tree_);
    }
    if (options_.playsOpen)
        engine::ui::UIActionManager::getInstance()->playActionByName(actionFileName_, kOpenAction, tree_);
    // Bound on every entry, even for a tree already held, because onExit removes the handlers.
    bindTouch(kCloseButton, [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { close(sender, event); });
}

void PanelLayer::onExit() {
    // Handlers are cleared before the lists, which are the only record of what this panel bound.
    for (auto& widget : bound_) widget->addTouchEventListener({});
    for (auto& box : boundBoxes_) box->addEventListener({});
    for (auto& slider : boundSliders_) slider->addEventListener({});
    bound_.clear();
    boundBoxes_.clear();
    boundSliders_.clear();
    backButton_ = nullptr;
    backHandler_ = {};
    LayerBase::onExit();
}

void PanelLayer::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back && isFrontmost()) backKeyPressed();
}

void PanelLayer::backKeyPressed() {
    // The button and its handler are set and cleared together, so testing the handler first also
    // covers a null button.
    if (!backHandler_ || !backButton_->isVisibleOnStage()) return;
    // Copies: the tap may close the panel, which lets go of both.
    engine::Ptr<engine::ui::Widget> button = backButton_;
    engine::ui::Widget::TouchEventListener tap = backHandler_;
    tap(button.get(), engine::ui::TouchEventType::Began);
    // Both events are sent so that a handler waiting for either one reacts. If Began already took
    // the panel off stage, Ended is not sent.
    if (isRunning()) tap(button.get(), engine::ui::TouchEventType::Ended);
}

engine::ui::Widget* PanelLayer::bindTouch(const std::string& name, engine::ui::Widget::TouchEventListener handler) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(engine::ui::LayoutContract::resolve(tree_.get(), name));
    if (!widget) return nullptr;
    // The whole name is compared: with the default option, binding "Panel_prompt/Button_close"
    // does not set the back button, while "Button_close" does. The handler is copied here because
    // it is moved away below.
    if (name == options_.backButton) {
        backButton_ = widget;
        backHandler_ = handler;
    }
    widget->addTouchEventListener(std::move(handler));
    bound_.emplace_back(widget);
    return widget;
}

engine::ui::CheckBox* PanelLayer::bindSelect(const std::string& name, engine::ui::CheckBox::EventListener handler) {
    auto* box = engine::ui::Widget::seek<engine::ui::CheckBox>(tree_.get(), name);
    bindCheckBox(box, std::move(handler));
    return box;
}

void PanelLayer::bindCheckBox(engine::ui::CheckBox* box, engine::ui::CheckBox::EventListener handler) {
    // bindSelect passes its search result on unchecked and relies on this test.
    if (!box) return;
    box->addEventListener(std::move(handler));
    boundBoxes_.emplace_back(box);
}

engine::ui::Slider* PanelLayer::bindSlider(const std::string& name, engine::ui::Slider::EventListener handler) {
    auto* slider = engine::ui::Widget::seek<engine::ui::Slider>(tree_.get(), name);
    if (!slider) return nullptr;
    slider->addEventListener(std::move(handler));
    boundSliders_.emplace_back(slider);
    return slider;
}

void PanelLayer::close(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // Once closing has begun, further taps neither repeat the sound nor queue a second removal.
    if (event != options_.closesOn || closing_) return;
    if (options_.closeEffect) MusicManage::getInstance()->playEffect(options_.closeEffect);
    closeAtNextFrame();
}

void PanelLayer::closeAtNextFrame() {
    closing_ = true;
    // The delay keeps the panel from being removed inside its own button's touch handler. The
    // action runs on the panel itself, so leaving the stage earlier cancels it.
    runAction(engine::Sequence::create({engine::CallFunc::create([this] { closePanel(); })}));
}

void PanelLayer::closePanel() { removeFromParent(); }

void PanelLayer::closeAni() {
    engine::ui::UIActionManager::getInstance()->playActionByName(actionFileName_, kCloseAction, tree_);
}

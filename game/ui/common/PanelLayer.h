// The pattern every panel follows: a dimmed window, the kind's tree from the UI registry with its
// "open" action, "Button_close" bound to close, and a close that removes the panel at the next frame.
// Handlers bound through bindTouch, bindSelect, bindCheckBox and bindSlider are dropped on exit, so a
// kept tree never calls a panel that left.
// A panel whose layout cannot be loaded closes itself at the next frame instead of blocking the game.
// The back key on the frontmost panel does what a tap on the panel's back button does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "game/ui/common/LayerBase.h"
#include "game/ui/common/MenuTypeEnum.h"
#include "game/ui/common/MusicManage.h"

inline constexpr int kPanelZOrder = 10;
inline constexpr uint8_t kPanelDimOpacity = 70;
inline constexpr const char* kPanelCloseButton = "Button_close";

struct PanelOptions {
    // A black layer at `dimOpacity` under the tree.
    bool dimmed = true;
    uint8_t dimOpacity = kPanelDimOpacity;
    // Plays the "open" action of the layout on entry.
    bool playsOpen = true;
    // The effect the close button plays; 0 for none.
    int closeEffect = kEffectClose;
    // The touch event on which the close button closes.
    engine::ui::TouchEventType closesOn = engine::ui::TouchEventType::Ended;
    // The button whose tap the back key repeats (the close button of most layouts).
    const char* backButton = kPanelCloseButton;
};

class PanelLayer : public LayerBase {
public:
    static constexpr uint8_t kDimOpacity = kPanelDimOpacity;
    static constexpr const char* kCloseButton = kPanelCloseButton;

    const char* className() const override { return "PanelLayer"; }

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::KeyCode key) override;

    // Button handler: on the options' touch event plays their closing sound and removes the panel at
    // the next frame.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // Removes the panel from its parent, with its tree (a kept tree stays in the registry).
    virtual void closePanel();
    // Plays the "close" action of the layout; not part of the close path.
    virtual void closeAni();

    // The tree the panel shows; null before entry or when the layout could not be loaded.
    engine::Node* getTree() const { return tree_.get(); }

protected:
    explicit PanelLayer(MenuTypeEnum kind, PanelOptions options = {});

    // Finds a widget of the tree by name (or scoped name, "Panel_prompt/Button_close") and sets its touch
    // handler until the panel leaves.
    engine::ui::Widget* bindTouch(const std::string& name, engine::ui::Widget::TouchEventListener handler);
    // Finds a check box of the tree by name and sets its selection handler until the panel leaves.
    engine::ui::CheckBox* bindSelect(const std::string& name, engine::ui::CheckBox::EventListener handler);
    // The same with a handler of the panel's own class: bindTouch("Button_buy", &ShopLayer::buy).
    template <class Panel>
    engine::ui::Widget* bindTouch(const std::string& name,
                                  void (Panel::*handler)(engine::ui::Widget*, engine::ui::TouchEventType)) {
        Panel* panel = static_cast<Panel*>(this);
        return bindTouch(name, [panel, handler](engine::ui::Widget* sender, engine::ui::TouchEventType event) {
            (panel->*handler)(sender, event);
        });
    }
    template <class Panel>
    engine::ui::CheckBox* bindSelect(const std::string& name,
                                     void (Panel::*handler)(engine::ui::CheckBox*, engine::ui::CheckBoxEventType)) {
        Panel* panel = static_cast<Panel*>(this);
        return bindSelect(name, [panel, handler](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
            (panel->*handler)(sender, event);
        });
    }
    // Sets a check box's selection handler until the panel leaves (the box may be one the panel made).
    void bindCheckBox(engine::ui::CheckBox* box, engine::ui::CheckBox::EventListener handler);
    // Finds a slider of the tree by name and sets its handler until the panel leaves.
    engine::ui::Slider* bindSlider(const std::string& name, engine::ui::Slider::EventListener handler);
    template <class Panel>
    engine::ui::Slider* bindSlider(const std::string& name,
                                   void (Panel::*handler)(engine::ui::Slider*, engine::ui::SliderEventType)) {
        Panel* panel = static_cast<Panel*>(this);
        return bindSlider(name, [panel, handler](engine::ui::Slider* sender, engine::ui::SliderEventType event) {
            (panel->*handler)(sender, event);
        });
    }
    // The file name the layout's actions are stored under ("GameShop.json").
    const std::string& actionFileName() const { return actionFileName_; }
    // A close was asked for: later close requests are ignored.
    bool isClosing() const { return closing_; }
    void markClosing() { closing_ = true; }
    // The one-step sequence that calls closePanel, so the panel goes at the next frame.
    void closeAtNextFrame();
    // The back key on the frontmost panel: a tap on the back button, when one is bound and shown.
    virtual void backKeyPressed();

private:
    MenuTypeEnum kind_;
    PanelOptions options_;
    std::string actionFileName_;
    engine::Ptr<engine::Node> dim_;
    engine::Ptr<engine::Node> tree_;
    std::vector<engine::Ptr<engine::ui::Widget>> bound_;
    std::vector<engine::Ptr<engine::ui::CheckBox>> boundBoxes_;
    std::vector<engine::Ptr<engine::ui::Slider>> boundSliders_;
    engine::Ptr<engine::ui::Widget> backButton_;
    engine::ui::Widget::TouchEventListener backHandler_;
    bool closing_ = false;
};

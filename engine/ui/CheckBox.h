// A check box: a background and a tick for each state (normal, pressed, disabled). A tap toggles it
// and sends selected or unselected; setting the selection from code sends nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

// The numbers are part of the API: handlers compare the event with them.
enum class CheckBoxEventType { Selected = 0, Unselected = 1 };

struct CheckBoxPictures {
    std::string background;
    std::string backgroundPressed;
    std::string tick;
    std::string backgroundDisabled;
    std::string tickDisabled;
};

class CheckBox : public Widget {
public:
    using EventListener = std::function<void(CheckBox* sender, CheckBoxEventType event)>;

    static Ptr<CheckBox> create();
    static Ptr<CheckBox> create(const CheckBoxPictures& pictures);

    const char* className() const override { return "CheckBox"; }
    void describe(NodeProperties& out) const override;

    // Takes the background's size.
    void loadTextures(const CheckBoxPictures& pictures);
    const std::string& getBackgroundPicture() const { return background_.path(); }

    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    CheckBox();
    void onReleased(const Touch& touch, bool inside) override;

private:
    WidgetPicture background_;
    WidgetPicture backgroundPressed_;
    WidgetPicture tick_;
    WidgetPicture backgroundDisabled_;
    WidgetPicture tickDisabled_;
    bool selected_ = false;
    EventListener eventListener_;
};

}  // namespace engine::ui

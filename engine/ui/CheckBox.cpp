// Check box: the selection flips before the event goes out, so a handler that selects the box again
// (a tab that must stay on) has the last word.
#include "engine/ui/CheckBox.h"

namespace engine::ui {

Ptr<CheckBox> CheckBox::create() { return Ptr<CheckBox>(new CheckBox()); }

Ptr<CheckBox> CheckBox::create(const CheckBoxPictures& pictures) {
    Ptr<CheckBox> box = create();
    box->loadTextures(pictures);
    return box;
}

CheckBox::CheckBox() { setTouchEnabled(true); }

void CheckBox::describe(NodeProperties& out) const {
    Widget::describe(out);
    out.picture = background_.path();
    out.selected = selected_;
    out.bright = isBright();
}

void CheckBox::loadTextures(const CheckBoxPictures& pictures) {
    background_.load(pictures.background);
    backgroundPressed_.load(pictures.backgroundPressed);
    tick_.load(pictures.tick);
    backgroundDisabled_.load(pictures.backgroundDisabled);
    tickDisabled_.load(pictures.tickDisabled);
    setContentSize(background_.size());
}

void CheckBox::onReleased(const Touch& touch, bool inside) {
    if (!inside) return;
    selected_ = !selected_;
    if (!eventListener_) return;
    Ptr<CheckBox> self(this);
    EventListener listener = eventListener_;
    listener(this, selected_ ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
}

void CheckBox::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Size size = getContentSize();
    Color4 tint = tintFor(opacity);
    const WidgetPicture* back = &background_;
    const WidgetPicture* tick = &tick_;
    if (!isBright()) {
        if (!backgroundDisabled_.empty()) back = &backgroundDisabled_;
        if (!tickDisabled_.empty()) tick = &tickDisabled_;
    } else if (isHighlighted() && !backgroundPressed_.empty()) {
        back = &backgroundPressed_;
    }
    back->draw(renderer, world, size, tint);
    if (!selected_) return;
    // A tick smaller than the box sits at its centre at its own size.
    Size mark = tick->size();
    tick->draw(renderer, world * Affine::translation((size.width - mark.width) / 2, (size.height - mark.height) / 2),
               mark, tint);
}

}  // namespace engine::ui

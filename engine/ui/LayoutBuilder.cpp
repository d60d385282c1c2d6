// Layout building: one maker per kind, then the members every widget has.
#include "engine/ui/LayoutBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

namespace {

const std::string& picture(const WidgetSpec& spec, size_t role) {
    static const std::string none;
    return role < spec.pictures.size() ? spec.pictures[role] : none;
}

void setUpPanel(Panel& panel, const WidgetSpec& spec) {
    panel.setContentSize(spec.size.value_or(Size()));
    panel.setBackgroundColor(spec.backgroundColor);
    panel.setBackgroundImage(picture(spec, 0), spec.capInsets);
    if (spec.clipping) panel.setClippingEnabled(*spec.clipping);
}

void setUpText(Text& text, const WidgetSpec& spec) {
    text.setTextColor(spec.textColor);
    text.setTextHorizontalAlignment(spec.align);
    if (spec.verticalAlign) text.setTextVerticalAlignment(*spec.verticalAlign);
    if (spec.size) text.setTextAreaSize(*spec.size);
}

Ptr<Widget> makePanel(const WidgetSpec& spec) {
    Ptr<Panel> panel = Panel::create();
    setUpPanel(*panel, spec);
    return panel;
}

Ptr<Widget> makeScrollView(const WidgetSpec& spec) {
    Ptr<ScrollView> view = ScrollView::create();
    setUpPanel(*view, spec);
    view->setDirection(spec.scrollDirection);
    view->setInnerContainerSize(spec.innerSize.value_or(view->getContentSize()));
    return view;
}

Ptr<Widget> makePageView(const WidgetSpec& spec) {
    Ptr<PageView> view = PageView::create();
    setUpPanel(*view, spec);
    return view;
}

Ptr<Widget> makeButton(const WidgetSpec& spec) {
    Ptr<Button> button = Button::create();
    button->setCapInsets(spec.capInsets);
    button->loadTextures(picture(spec, 0), picture(spec, 1), picture(spec, 2));
    if (spec.size) button->setContentSize(*spec.size);
    button->setTitleFont(spec.font, spec.fontSize);
    button->setTitleColor({spec.textColor.r, spec.textColor.g, spec.textColor.b});
    button->setTitleText(spec.text);
    return button;
}

Ptr<Widget> makeCheckBox(const WidgetSpec& spec) {
    Ptr<CheckBox> box = CheckBox::create(
        {picture(spec, 0), picture(spec, 1), picture(spec, 2), picture(spec, 3), picture(spec, 4)});
    box->setSelected(spec.selected);
    return box;
}

Ptr<Widget> makeImageView(const WidgetSpec& spec) {
    Ptr<ImageView> image = ImageView::create();
    image->setCapInsets(spec.capInsets);
    image->loadTexture(picture(spec, 0));
    if (spec.size) image->setContentSize(*spec.size);
    return image;
}

Ptr<Widget> makeText(const WidgetSpec& spec) {
    Ptr<Text> text = Text::create(spec.text, spec.font, spec.fontSize);
    setUpText(*text, spec);
    return text;
}

Ptr<Widget> makeTextField(const WidgetSpec& spec) {
    Ptr<TextField> field = TextField::create(spec.placeholder, spec.font, spec.fontSize);
    if (spec.placeholderColor) field->setPlaceholderColor(*spec.placeholderColor);
    field->setPasswordEnabled(spec.password);
    field->setMaxLength(spec.maxLength);
    field->setEditable(spec.editable);
    field->setString(spec.text);
    setUpText(*field, spec);
    return field;
}

Ptr<Widget> makeTextAtlas(const WidgetSpec& spec) {
    return TextAtlas::create(spec.text, picture(spec, 0), spec.cellWidth, spec.cellHeight, spec.firstCharacter);
}

Ptr<Widget> makeSlider(const WidgetSpec& spec) {
    Ptr<Slider> slider = Slider::create(
        {picture(spec, 0), picture(spec, 1), picture(spec, 2), picture(spec, 3), picture(spec, 4)},
        static_cast<int>(spec.percent));
    if (spec.size) slider->setContentSize(*spec.size);
    return slider;
}

Ptr<Widget> makeLoadingBar(const WidgetSpec& spec) {
    Ptr<LoadingBar> bar = LoadingBar::create(picture(spec, 0), spec.percent);
    bar->setDirection(spec.barDirection);
    if (spec.size) bar->setContentSize(*spec.size);
    return bar;
}

}  // namespace

Ptr<Widget> LayoutBuilder::build(const WidgetSpec& spec) {
    Ptr<Widget> widget = makeWidget(spec);
    applyCommon(*widget, spec);
    for (const WidgetSpec& child : spec.children) attach(*widget, spec, build(child));
    return widget;
}

Ptr<Widget> LayoutBuilder::makeWidget(const WidgetSpec& spec) {
    switch (spec.kind) {
        case WidgetKind::Panel: return makePanel(spec);
        case WidgetKind::ScrollView: return makeScrollView(spec);
        case WidgetKind::PageView: return makePageView(spec);
        case WidgetKind::Button: return makeButton(spec);
        case WidgetKind::CheckBox: return makeCheckBox(spec);
        case WidgetKind::ImageView: return makeImageView(spec);
        case WidgetKind::Text: return makeText(spec);
        case WidgetKind::TextField: return makeTextField(spec);
        case WidgetKind::TextAtlas: return makeTextAtlas(spec);
        case WidgetKind::Slider: return makeSlider(spec);
        case WidgetKind::LoadingBar: return makeLoadingBar(spec);
    }
    return makePanel(spec);
}

void LayoutBuilder::applyCommon(Widget& widget, const WidgetSpec& spec) {
    widget.setName(spec.name);
    widget.setTag(spec.tag);
    widget.setPosition(spec.position);
    if (spec.anchor) widget.setAnchorPoint(*spec.anchor);
    widget.setScale(spec.scale.x, spec.scale.y);
    widget.setRotation(spec.rotation);
    widget.setVisible(spec.visible);
    widget.setOpacity(spec.opacity);
    widget.setLocalZOrder(spec.z);
    if (spec.touchEnabled) widget.setTouchEnabled(*spec.touchEnabled);
    widget.setBright(spec.bright);
    if (spec.color) widget.setColor(*spec.color);
}

void LayoutBuilder::attach(Widget& parent, const WidgetSpec& parentSpec, Ptr<Widget> child) {
    switch (parentSpec.kind) {
        case WidgetKind::PageView: static_cast<PageView&>(parent).addPage(std::move(child)); break;
        case WidgetKind::ScrollView: static_cast<ScrollView&>(parent).addChild(std::move(child)); break;
        default: parent.addChild(std::move(child)); break;
    }
}

}  // namespace engine::ui

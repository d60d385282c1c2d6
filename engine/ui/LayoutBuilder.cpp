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

// A role past the end of the list gives an empty path. The static string keeps the returned
// reference valid after the call.
const std::string& picture(const WidgetDescription& desc, size_t role) {
    static const std::string none;
    return role < desc.pictures.size() ? desc.pictures[role] : none;
}

// Serves panels, scroll views and page views alike. Without a size in the file the content size is
// set to a default Size, while clipping is touched only when the file states it.
void setUpPanel(Panel& panel, const WidgetDescription& desc) {
    panel.setContentSize(desc.size.value_or(Size()));
    panel.setBackgroundColor(desc.backgroundColor);
    panel.setBackgroundImage(picture(desc, 0), desc.capInsets);
    if (desc.clipping) panel.setClippingEnabled(*desc.clipping);
}

// A text field is passed here too, as a Text. Vertical alignment and text area are set only when
// given, so an absent "size" leaves the area as the widget was created.
void setUpText(Text& text, const WidgetDescription& desc) {
    text.setTextColor(desc.textColor);
    text.setTextHorizontalAlignment(desc.align);
    if (desc.verticalAlign) text.setTextVerticalAlignment(*desc.verticalAlign);
    if (desc.size) text.setTextAreaSize(*desc.size);
}

Ptr<Widget> makePanel(const WidgetDescription& desc) {
    Ptr<Panel> panel = Panel::create();
    setUpPanel(*panel, desc);
    return panel;
}

Ptr<Widget> makeScrollView(const WidgetDescription& desc) {
    Ptr<ScrollView> view = ScrollView::create();
    setUpPanel(*view, desc);
    view->setDirection(desc.scrollDirection);
    // Must follow setUpPanel, because the fallback reads the view's content size: a 300 x 200 view
    // without "innerSize" gets content of its own size.
    view->setInnerContainerSize(desc.innerSize.value_or(view->getContentSize()));
    return view;
}

Ptr<Widget> makePageView(const WidgetDescription& desc) {
    Ptr<PageView> view = PageView::create();
    setUpPanel(*view, desc);
    return view;
}

// Pictures are taken by index, in the order the parser stores them: normal, pressed, disabled. The
// content size is set after the textures, and only when the file gives one, which the parser
// accepts for a button only together with cap insets.
Ptr<Widget> makeButton(const WidgetDescription& desc) {
    Ptr<Button> button = Button::create();
    button->setCapInsets(desc.capInsets);
    button->loadTextures(picture(desc, 0), picture(desc, 1), picture(desc, 2));
    if (desc.size) button->setContentSize(*desc.size);
    button->setTitleFont(desc.font, desc.fontSize);
    // The title colour takes three channels, so the alpha of the text colour is not passed on.
    button->setTitleColor({desc.textColor.r, desc.textColor.g, desc.textColor.b});
    button->setTitleText(desc.text);
    return button;
}

// The five indexes follow the role order of the parser's check box case; reordering one side alone
// would swap pictures silently. No size is applied, as the format has none for this kind.
Ptr<Widget> makeCheckBox(const WidgetDescription& desc) {
    Ptr<CheckBox> box = CheckBox::create(
        {picture(desc, 0), picture(desc, 1), picture(desc, 2), picture(desc, 3), picture(desc, 4)});
    box->setSelected(desc.selected);
    return box;
}

Ptr<Widget> makeImageView(const WidgetDescription& desc) {
    Ptr<ImageView> image = ImageView::create();
    image->setCapInsets(desc.capInsets);
    image->loadTexture(picture(desc, 0));
    if (desc.size) image->setContentSize(*desc.size);
    return image;
}

Ptr<Widget> makeText(const WidgetDescription& desc) {
    Ptr<Text> text = Text::create(desc.text, desc.font, desc.fontSize);
    setUpText(*text, desc);
    return text;
}

Ptr<Widget> makeTextField(const WidgetDescription& desc) {
    Ptr<TextField> field = TextField::create(desc.placeholder, desc.font, desc.fontSize);
    if (desc.placeholderColor) field->setPlaceholderColor(*desc.placeholderColor);
    field->setPasswordEnabled(desc.password);
    field->setMaxLength(desc.maxLength);
    field->setEditable(desc.editable);
    field->setString(desc.text);
    setUpText(*field, desc);
    return field;
}

Ptr<Widget> makeTextAtlas(const WidgetDescription& desc) {
    return TextAtlas::create(desc.text, picture(desc, 0), desc.cellWidth, desc.cellHeight, desc.firstCharacter);
}

// The parser reads a slider's percent as a whole number from 0 to 100, so the cast drops nothing.
// The loading bar below passes its percent on as a float.
Ptr<Widget> makeSlider(const WidgetDescription& desc) {
    Ptr<Slider> slider = Slider::create(
        {picture(desc, 0), picture(desc, 1), picture(desc, 2), picture(desc, 3), picture(desc, 4)},
        static_cast<int>(desc.percent));
    if (desc.size) slider->setContentSize(*desc.size);
    return slider;
}

Ptr<Widget> makeLoadingBar(const WidgetDescription& desc) {
    Ptr<LoadingBar> bar = LoadingBar::create(picture(desc, 0), desc.percent);
    bar->setDirection(desc.barDirection);
    if (desc.size) bar->setContentSize(*desc.size);
    return bar;
}

}  // namespace

// Works depth first: the widget is made and given its common members, then each child is built
// with its whole subtree before it is attached, in file order. The recursion is as deep as the
// description, which the parser limits.
Ptr<Widget> LayoutBuilder::build(const WidgetDescription& desc) {
    Ptr<Widget> widget = makeWidget(desc);
    applyCommon(*widget, desc);
    for (const WidgetDescription& child : desc.children) attach(*widget, desc, build(child));
    return widget;
}

// Each kind must map to the widget class that attach casts to. The switch has no default, so
// compilers that warn about unhandled enumerators can point out a new kind left out here.
Ptr<Widget> LayoutBuilder::makeWidget(const WidgetDescription& desc) {
    switch (desc.kind) {
        case WidgetKind::Panel: return makePanel(desc);
        case WidgetKind::ScrollView: return makeScrollView(desc);
        case WidgetKind::PageView: return makePageView(desc);
        case WidgetKind::Button: return makeButton(desc);
        case WidgetKind::CheckBox: return makeCheckBox(desc);
        case WidgetKind::ImageView: return makeImageView(desc);
        case WidgetKind::Text: return makeText(desc);
        case WidgetKind::TextField: return makeTextField(desc);
        case WidgetKind::TextAtlas: return makeTextAtlas(desc);
        case WidgetKind::Slider: return makeSlider(desc);
        case WidgetKind::LoadingBar: return makeLoadingBar(desc);
    }
    // Reached only with a value outside the enumerators; the result is then a plain panel, never
    // null.
    return makePanel(desc);
}

// Runs after the kind's maker, so these values override what the maker set. The optional members
// are skipped when absent, which leaves the widget's own anchor, touch state and colour; the
// others are written even when the file omits them, with the description's defaults.
void LayoutBuilder::applyCommon(Widget& widget, const WidgetDescription& desc) {
    widget.setName(desc.name);
    widget.setTag(desc.tag);
    widget.setPosition(desc.position);
    if (desc.anchor) widget.setAnchorPoint(*desc.anchor);
    widget.setScale(desc.scale.x, desc.scale.y);
    widget.setRotation(desc.rotation);
    widget.setVisible(desc.visible);
    widget.setOpacity(desc.opacity);
    widget.setLocalZOrder(desc.z);
    if (desc.touchEnabled) widget.setTouchEnabled(*desc.touchEnabled);
    widget.setBright(desc.bright);
    if (desc.color) widget.setColor(*desc.color);
}

// Picks the way to attach by the parent's described kind. The static casts are valid because
// makeWidget creates exactly these classes for these kinds, so `parent` must have been built from
// `parentDesc`. Ownership of the child moves to the call.
void LayoutBuilder::attach(Widget& parent, const WidgetDescription& parentDesc, Ptr<Widget> child) {
    switch (parentDesc.kind) {
        case WidgetKind::PageView: static_cast<PageView&>(parent).addPage(std::move(child)); break;
        // Called through ScrollView, so the lookup of addChild starts at that class and not at
        // Widget.
        case WidgetKind::ScrollView: static_cast<ScrollView&>(parent).addChild(std::move(child)); break;
        default: parent.addChild(std::move(child)); break;
    }
}

}  // namespace engine::ui

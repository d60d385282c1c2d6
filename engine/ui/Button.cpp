// Button: the picture for the state, and the title laid over its centre.
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {
constexpr Color3 kPressedShade{210, 210, 210};
constexpr Color3 kDimmedShade{150, 150, 150};

// Scales each channel by shade/255, rounding down: 200 under a shade of 150 gives 30000 / 255 =
// 117. The product is computed as int, so it does not overflow a byte.
Color3 shaded(Color3 color, Color3 shade) {
    return {static_cast<uint8_t>(color.r * shade.r / 255), static_cast<uint8_t>(color.g * shade.g / 255),
            static_cast<uint8_t>(color.b * shade.b / 255)};
}

// Alpha passes through unchanged, so shading does not alter the opacity.
Color4 shaded(Color4 tint, Color3 shade) {
    Color3 rgb = shaded(Color3{tint.r, tint.g, tint.b}, shade);
    return {rgb.r, rgb.g, rgb.b, tint.a};
}
}  // namespace

Ptr<Button> Button::create() { return Ptr<Button>(new Button()); }

Ptr<Button> Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Ptr<Button> button = create();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button() { setTouchEnabled(true); }

void Button::describe(NodeProperties& out) const {
    Widget::describe(out);
    if (!titleText_.empty()) out.text = titleText_;
    out.picture = normal_.path();
    out.bright = isBright();
}

// Cards name one picture for all three states: it is looked up once.
void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The normal picture is loaded first because the other two may be copied from it, and because
    // the size is taken from it.
    normal_.load(normal);
    if (pressed == normal) pressed_ = normal_;
    else pressed_.load(pressed);
    if (disabled == normal) disabled_ = normal_;
    else disabled_.load(disabled);
    adaptSizeToPicture();
}

void Button::setCapInsets(std::optional<CapInsets> insets) {
    // All three states get the same borders, since they are drawn over the same size.
    for (WidgetPicture* picture : {&normal_, &pressed_, &disabled_}) picture->setCapInsets(insets);
    adaptSizeToPicture();
}

void Button::adaptSizeToPicture() {
    // A nine-sliced button keeps its size once it has one.
    if (!normal_.capInsets() || getContentSize() == Size()) setContentSize(normal_.size());
}

void Button::setTitleText(const std::string& text) {
    titleText_ = text;
    // The label is made at the first non-empty text, from the font, size and colour stored so far.
    // Clearing the text later keeps the label, and draw skips it.
    if (!title_ && !text.empty()) {
        title_ = Label::createWithSystemFont(text, titleFont_, titleSize_);
        title_->setColor(titleColor_);
    } else if (title_) {
        title_->setString(text);
    }
}

void Button::setTitleFont(const std::string& fontName, float fontSize) {
    // Stored even when there is no label yet, so the font may be set before the text.
    titleFont_ = fontName;
    titleSize_ = fontSize;
    if (title_) title_->setFont(fontName, fontSize);
}

void Button::setTitleColor(Color3 color) {
    titleColor_ = color;
    if (title_) title_->setColor(color);
}

void Button::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Size size = getContentSize();
    Color4 tint = tintFor(opacity);
    // Disabled is tested before highlighted, so a dimmed button does not show its pressed picture.
    if (!isBright()) {
        if (!disabled_.empty()) disabled_.draw(renderer, world, size, tint);
        else normal_.draw(renderer, world, size, shaded(tint, kDimmedShade));
    } else if (isHighlighted()) {
        if (!pressed_.empty()) pressed_.draw(renderer, world, size, tint);
        else normal_.draw(renderer, world, size, shaded(tint, kPressedShade));
    } else {
        normal_.draw(renderer, world, size, tint);
    }
    if (!title_ || titleText_.empty()) return;
    Size text = title_->getContentSize();
    // Half the spare space goes on each side: a title 80 wide on a button 200 wide starts at 60. A
    // title wider than the button gets a negative offset and overhangs both sides equally.
    Affine centred = world * Affine::translation((size.width - text.width) / 2, (size.height - text.height) / 2);
    // Set at each draw from the stored colour, not from the label's current one; otherwise the
    // dimming would build up frame after frame and remain after the button turns bright again.
    title_->setColor(isBright() ? titleColor_ : shaded(titleColor_, kDimmedShade));
    title_->draw(renderer, centred, opacity);
}

}  // namespace engine::ui

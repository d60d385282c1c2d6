// A push button: normal, pressed and disabled pictures, bright or dimmed, an optional title text
// drawn centred on it. Takes its normal picture's size unless nine-sliced.
#pragma once

#include <optional>
#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class Button : public Widget {
public:
    static Ptr<Button> create();
    static Ptr<Button> create(const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {});

    const char* className() const override { return "Button"; }
    void describe(NodeProperties& out) const override;

    // A missing pressed picture shows the normal one darkened; a missing disabled one, the normal
    // one greyed.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const std::string& getNormalPicture() const { return normal_.path(); }
    // With borders set, the pictures are nine-sliced over the size set on the button, which then no
    // longer follows the pictures.
    void setCapInsets(std::optional<CapInsets> insets);

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    // "font/wa_hong.TTF" or a system font name such as "Arial".
    void setTitleFont(const std::string& fontName, float fontSize);
    void setTitleColor(Color3 color);

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    Button();

private:
    void adaptSizeToPicture();

    WidgetPicture normal_;
    WidgetPicture pressed_;
    WidgetPicture disabled_;
    std::string titleText_;
    std::string titleFont_ = "Arial";
    float titleSize_ = 24;
    Color3 titleColor_ = colors::kWhite;
    Ptr<Label> title_;
};

}  // namespace engine::ui

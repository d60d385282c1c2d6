// An editable text field: placeholder, password masking, a maximum length in characters, and entry
// from the window's keyboard and input method while it holds the text-input focus, which it takes
// when tapped if editable. Display-only fields are plain texts that take no touches.
#pragma once

#include <string>

#include "engine/core/TextInput.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class TextField : public Text, public TextInputReceiver {
public:
    static Ptr<TextField> create(const std::string& placeholder = {}, const std::string& fontName = "Arial",
                                 float fontSize = 20);

    const char* className() const override { return "TextField"; }
    // Shows the masked text of a password field: the dump never reveals a password.
    void describe(NodeProperties& out) const override;

    void setPlaceholder(const std::string& placeholder);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholderColor(Color4 color) { placeholderColor_ = color; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    // Characters, not bytes; 0 means no limit. Applies to typing, not to text set by code.
    void setMaxLength(int characters) { maxLength_ = characters > 0 ? characters : 0; }
    int getMaxLength() const { return maxLength_; }
    // Editable fields take touches and the focus; turning editing off drops both.
    void setEditable(bool editable);
    bool isEditable() const { return editable_; }
    bool hasFocus() const { return TextInputFocus::current() == this; }

    // TextInputReceiver: the keyboard and the script driver's `type`.
    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void typeText(const std::string& utf8) override;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    void onExit() override;

protected:
    TextField(const std::string& placeholder, const std::string& fontName, float fontSize);
    std::string displayedString() const override;
    Color4 displayedColor() const override;
    void onReleased(const Touch& touch, bool inside) override;

private:
    std::string masked() const;
    void drawCaret(Renderer& renderer, const Affine& world, uint8_t opacity);

    std::string placeholder_;
    Color4 placeholderColor_{160, 160, 160, 255};
    bool password_ = false;
    int maxLength_ = 0;
    bool editable_ = true;
};

}  // namespace engine::ui

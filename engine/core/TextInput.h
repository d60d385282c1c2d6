// Keyboard text entry: the widget that holds the focus receives typed text. The window host feeds
// it from the system's text input (input methods included); the script driver types directly.
#pragma once

#include <functional>
#include <string>

namespace engine {

class TextInputReceiver {
public:
    virtual ~TextInputReceiver();
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // Replaces the whole text as if the player had cleared the field and typed `utf8`.
    virtual void typeText(const std::string& utf8) = 0;
};

class TextInputFocus {
public:
    static TextInputReceiver* current();
    static void attach(TextInputReceiver* receiver);
    // Drops the focus only if `receiver` holds it.
    static void detach(TextInputReceiver* receiver);
    // The host's hook for showing or hiding the system keyboard / input method.
    static void setKeyboardHook(std::function<void(bool shown)> hook);
};

}  // namespace engine

// The single text-input focus of the process.
#include "engine/core/TextInput.h"

namespace engine {

namespace {
TextInputReceiver* focused = nullptr;
std::function<void(bool)> keyboardHook;
}  // namespace

TextInputReceiver::~TextInputReceiver() { TextInputFocus::detach(this); }

TextInputReceiver* TextInputFocus::current() { return focused; }

void TextInputFocus::attach(TextInputReceiver* receiver) {
    focused = receiver;
    if (keyboardHook) keyboardHook(receiver != nullptr);
}

void TextInputFocus::detach(TextInputReceiver* receiver) {
    if (focused != receiver) return;
    focused = nullptr;
    if (keyboardHook) keyboardHook(false);
}

void TextInputFocus::setKeyboardHook(std::function<void(bool)> hook) { keyboardHook = std::move(hook); }

}  // namespace engine

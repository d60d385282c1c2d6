/*
 * Adds a coloured title label to a given node and returns it, or returns null when there is no
 * node.
 */
#include "game/ui/common/PanelTitle.h"

engine::Ptr<engine::Label> PanelTitle::add(engine::Node* holder, const std::string& text, engine::Vec2 position) {
    if (!holder) return nullptr;
    engine::Ptr<engine::Label> title = engine::Label::createWithTTF(text, kFont, kFontSize);
    title->setPosition(position);
    title->setColor(kColour);
    holder->addChild(title);
    return title;
}

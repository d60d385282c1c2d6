/*
 * Links the widgets of one layout pane to plain values: an item's details, a count with its total,
 * and the state of the minus button. attach has to run first, as it finds the widgets and creates
 * the name and description labels; the show methods then write into them, and detach takes the
 * labels out again. A widget that was not found stays null and is skipped.
 */
#include "game/ui/trade/TradePane.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace {

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr float kNameSize = 20;
constexpr engine::Color3 kNameColour{247, 249, 189};
constexpr float kDescriptionSize = 16;
constexpr engine::Vec2 kDescriptionAt{150, 230};
constexpr float kDescriptionWidth = 245;

// "Panel_Sell" and "Button_cut" give "Panel_Sell/Button_cut", a path to the widget inside its own
// pane.
std::string scoped(const char* pane, const char* name) { return std::string(pane) + "/" + name; }

}  // namespace

// These paths and types have to match the lookups in attach; a widget added there belongs here
// too.
std::vector<engine::ui::LayoutName> TradePane::contractNames(const TradePaneNames& names) {
    return {{names.pane, "Panel"},
            {scoped(names.pane, kTitlePlate), "ImageView"},
            {scoped(names.pane, kPicture), "ImageView"},
            {scoped(names.pane, kUnitPrice), "TextAtlas"},
            {scoped(names.pane, names.countLabel), "TextAtlas"},
            {scoped(names.pane, kTotal), "TextAtlas"},
            {scoped(names.pane, kCut), "Button"}};
}

void TradePane::attach(const engine::ui::LayoutContract& layout, engine::Node* tree, const TradePaneNames& names) {
    pane_ = layout.findNode(tree, names.pane);
    titlePlate_ = layout.find<engine::ui::ImageView>(tree, scoped(names.pane, kTitlePlate));
    picture_ = layout.find<engine::ui::ImageView>(tree, scoped(names.pane, kPicture));
    unitPrice_ = layout.find<engine::ui::TextAtlas>(tree, scoped(names.pane, kUnitPrice));
    count_ = layout.find<engine::ui::TextAtlas>(tree, scoped(names.pane, names.countLabel));
    total_ = layout.find<engine::ui::TextAtlas>(tree, scoped(names.pane, kTotal));
    cut_ = layout.find<engine::ui::Button>(tree, scoped(names.pane, kCut));

    name_ = engine::Label::createWithTTF("", kFont, kNameSize);
    name_->setColor(kNameColour);
    name_->setPosition(names.nameAt);
    if (titlePlate_) titlePlate_->addChild(name_);
    description_ = engine::Label::createWithTTF("", kFont, kDescriptionSize, {kDescriptionWidth, 0},
                                                engine::TextHAlignment::Center);
    description_->setColor({0, 0, 0});
    // Anchored at its top centre, the text starts at y 230 and a longer description grows
    // downwards.
    description_->setAnchorPoint({0.5f, 1.0f});
    description_->setPosition(kDescriptionAt);
    if (pane_) pane_->addChild(description_);
}

// The plate is emptied whole, which takes the name label with it; the pane keeps its own widgets,
// so only the description is picked out of it.
void TradePane::detach() {
    if (titlePlate_) titlePlate_->removeAllChildren();
    if (description_) description_->removeFromParent();
    name_ = nullptr;
    description_ = nullptr;
    setVisible(false);
}

void TradePane::setVisible(bool visible) {
    if (pane_) pane_->setVisible(visible);
}

bool TradePane::isVisible() const { return pane_ && pane_->isVisible(); }

void TradePane::showItem(const std::string& picture, const std::string& name, int unitPrice,
                         const std::string& description) {
    if (picture_) picture_->loadTexture(picture);
    if (name_) name_->setString(name);
    if (unitPrice_) unitPrice_->setString(std::to_string(unitPrice));
    if (description_) description_->setString(description);
}

void TradePane::showCount(int count, int total) {
    if (count_) count_->setString(std::to_string(count));
    if (total_) total_->setString(std::to_string(total));
}

// Brightness changes only the look, so touch is switched along with it to stop taps on a dimmed
// button.
void TradePane::enableCut(bool enabled) {
    if (!cut_) return;
    cut_->setBright(enabled);
    cut_->setTouchEnabled(enabled);
}

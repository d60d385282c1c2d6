#include "game/ui/trade/ItemCard.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kPictureY = 60;
// An item picture is 100 x 100 on a card 100 high: at this scale it stays on the card, clear of the
// name and of the grid's top edge, which clips the first row.
constexpr float kPictureScale = 0.8f;
constexpr float kNameY = 15;
constexpr float kNameSize = 20;
// The figure hangs just under the card, in the gap between two rows.
constexpr float kFigureY = -8;
constexpr float kFigureSize = 16;
constexpr float kIconX = 0.25f;

engine::Ptr<engine::Label> blackLabel(const std::string& text, float size, engine::Vec2 position) {
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, ItemCard::kFont, size);
    label->setColor({0, 0, 0});
    label->setPosition(position);
    return label;
}

}  // namespace

engine::Ptr<engine::ui::Button> ItemCard::create(const ItemCardFace& face,
                                                 engine::ui::Widget::TouchEventListener onTap) {
    engine::Ptr<engine::ui::Button> card = engine::ui::Button::create(kCardPicture, kCardPicture, kCardPicture);
    const float middle = card->getContentSize().width * 0.5f;
    engine::Ptr<engine::Sprite> picture = engine::Sprite::create(face.picture);
    picture->setPosition(middle, kPictureY);
    picture->setScale(kPictureScale);
    card->addChild(picture);
    card->addChild(blackLabel(face.name, kNameSize, {middle, kNameY}));
    card->addChild(blackLabel(face.figure, kFigureSize, {middle, kFigureY}));
    if (!face.currencyIcon.empty()) {
        engine::Ptr<engine::Sprite> icon = engine::Sprite::create(face.currencyIcon);
        icon->setPosition(card->getContentSize().width * kIconX, kFigureY);
        card->addChild(icon);
    }
    card->setTag(face.itemId);
    card->addTouchEventListener(std::move(onTap));
    return card;
}

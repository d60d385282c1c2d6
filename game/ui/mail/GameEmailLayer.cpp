// Each row has a fresh tree of its own (the row kind is not kept), so rows never share widgets.
#include "game/ui/mail/GameEmailLayer.h"

#include <cstdio>

#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/MessageExchangeStaticData.h"
#include "game/data/TextureMapper.h"
#include "game/ui/common/LocalTime.h"
#include "game/ui/common/UIManage.h"

namespace {

constexpr const char* kPicture = "Image_head";
constexpr const char* kReadStamp = "Image_state";
constexpr const char* kSender = "email_sender";
constexpr const char* kContent = "email_content";
constexpr const char* kValidity = "valid";
constexpr const char* kTickBox = "CheckBox_email";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuGameEmail),
                                         {{kPicture, "ImageView"},
                                          {kReadStamp, "ImageView"},
                                          {kSender, "TextField"},
                                          {kContent, "TextField"},
                                          {kValidity, "TextField"},
                                          {kTickBox, "CheckBox"}}};

constexpr int kRead = 1;

}  // namespace

engine::Ptr<GameEmailLayer> GameEmailLayer::create() { return engine::Ptr<GameEmailLayer>(new GameEmailLayer()); }

GameEmailLayer::GameEmailLayer() {
    // With the anchor at zero, whoever places the row gives its lower left corner, not its centre.
    setAnchorPoint({0, 0});
    setContentSize({kWidth, kHeight});
}

void GameEmailLayer::onEnter() {
    engine::ui::Widget::onEnter();
    // A row that enters again keeps the tree it has and only refreshes it below. If the layout
    // could not be made, the tree stays null and the next enter tries again.
    if (!tree) {
        tree = UIManage::getInstance()->createMenuLayer(MenuGameEmail);
        if (!tree) return;
        addChild(tree);
        if (engine::Node* picture = kLayout.findNode(tree.get(), kPicture)) picture->setVisible(true);
    }
    reloadSource();
}

void GameEmailLayer::reloadSource() {
    // Both the tree and the message are needed, and either may come first. Setting a message on a
    // row already on stage changes nothing on screen until this is called again.
    if (!tree || !message) return;
    auto setText = [this](const char* name, const std::string& text) {
        if (auto* field = kLayout.find<engine::ui::TextField>(tree.get(), name)) field->setString(text);
    };
    setText(kSender, message->companyName);
    setText(kContent, string_trim(message->message, kContentCharacters));
    setText(kValidity, setExpireTimeString(message->expireTime));
    if (auto* picture = kLayout.find<engine::ui::ImageView>(tree.get(), kPicture))
        picture->loadTexture(TextureMapper::getExchangeItemTextureWithId(message->companyId, message->itemId));
    // Visibility is set both ways, so a row given an unread message after a read one loses its
    // stamp.
    if (engine::Node* stamp = kLayout.findNode(tree.get(), kReadStamp)) stamp->setVisible(message->isRead == kRead);
}

void GameEmailLayer::checkBoxDidClicked() { setTicked(!isTicked()); }

// The tick is kept in the check box alone, with no copy in the row. A tree without that box reads
// as not ticked.
bool GameEmailLayer::isTicked() const {
    auto* box = kLayout.find<engine::ui::CheckBox>(tree.get(), kTickBox);
    return box && box->isSelected();
}

void GameEmailLayer::setTicked(bool ticked) {
    if (auto* box = kLayout.find<engine::ui::CheckBox>(tree.get(), kTickBox)) box->setSelected(ticked);
}

// The cut text is compared with the whole one, so the dots appear only when something was cut:
// with n = 20, a text of 20 characters comes back as it is and one of 21 becomes its first 20 plus
// "...".
std::string GameEmailLayer::string_trim(const std::string& text, unsigned n) {
    std::string head = GameDataManage::utf8_substr(text, 0, n);
    return head == text ? head : head + "...";
}

std::string GameEmailLayer::setExpireTimeString(int time) {
    if (time == 0) return " ";
    const std::tm local = LocalTime::of(time);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so tm_year 115, tm_mon 2 and tm_mday 7 read
    // "有效日期至2015年3月7日".
    std::snprintf(text, sizeof text, "有效日期至%d年%d月%d日", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// Everything the terms add goes on the layout's scroll view except the title, which sits on the
// title holder and is taken off when the terms leave.
#include "game/ui/start/TermLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/Text.h"
#include "game/data/Global.h"
#include "game/ui/common/MusicManage.h"
#include "game/data/StartScreenPort.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/start/TermsOfServiceText.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;

// These four names must match the widgets in the notice layout, because the lookups below find
// each widget by its name.
constexpr const char* kNoticePanel = "NoticePanel";
constexpr const char* kNoticeCloseButton = "ButtonClose";
constexpr const char* kTitleHolder = "titleHolder";
constexpr const char* kAlertLabel = "Label_Alert";

// Every widget found through this contract is checked for null before use, so a layout that lacks
// one loses only the part that depends on it.
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuTerm),
                                         {{kNoticePanel, "ScrollView"},
                                          {kNoticeCloseButton, "Button"},
                                          {kTitleHolder, "Panel"},
                                          {kAlertLabel, "Text"}}};

constexpr const char* kTitleFont = "font/wa_hong.TTF";
constexpr float kTitleFontSize = 40;
constexpr engine::Vec2 kTitlePosition{125, 25};
constexpr engine::Color3 kTitleColour{247, 249, 189};

constexpr const char* kConfirmPicture = "studio/UI/Tutorial/farm/logAndRegister/confirm.png";
constexpr const char* kBoxPicture = "studio/UI/GameEmailLayer/farm/email/can12.png";
constexpr const char* kTickPicture = "studio/UI/GameEmailLayer/farm/email/gou.png";
// The button, the box and the sentence share this height and so line up. It has to stay below
// kConfirmRowHeight, where the paragraphs start.
constexpr float kConfirmRowY = 30;

constexpr const char* kTextFont = "Arial";
constexpr float kReadConfirmFontSize = 25;
constexpr float kReadConfirmX = 10;
constexpr float kParagraphFontSize = 14;

}  // namespace

engine::Ptr<TermLayer> TermLayer::create() { return initialised(engine::Ptr<TermLayer>(new TermLayer())); }

TermLayer::TermLayer() : PanelLayer(MenuTerm) { initData(); }

TermLayer::~TermLayer() { releaseData(); }

// Null has a meaning for both members: no title to take off, and no confirm row added by this
// object yet.
void TermLayer::initData() {
    titleLabel = nullptr;
    termsAccepted = nullptr;
}

void TermLayer::releaseData() { initData(); }

// The base class enters first, and without a tree nothing is added. A set termsAccepted means this
// object has already added its row and paragraphs, so entering again only puts up a new title.
void TermLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    auto* view = kLayout.find<engine::ui::ScrollView>(tree, kNoticePanel);
    if (engine::Node* noticeClose = kLayout.findNode(tree, kNoticeCloseButton)) noticeClose->setVisible(false);
    addTitle();
    if (!view || termsAccepted) return;
    addConfirmRow(*view);
    addParagraphs(*view);
}

// addTitle creates a label on each entry, so without this removal a second entry would stack
// another title on the holder.
void TermLayer::onExit() {
    if (titleLabel) titleLabel->removeFromParent();
    titleLabel = nullptr;
    PanelLayer::onExit();
}

void TermLayer::addTitle() {
    engine::Node* holder = kLayout.findNode(getTree(), kTitleHolder);
    if (!holder) return;
    titleLabel = engine::Label::createWithTTF(kTitleText, kTitleFont, kTitleFontSize);
    titleLabel->setPosition(kTitlePosition);
    titleLabel->setColor(kTitleColour);
    holder->addChild(titleLabel);
}

void TermLayer::addConfirmRow(engine::ui::ScrollView& view) {
    float width = view.getContentSize().width;

    engine::Ptr<engine::ui::Button> confirm = engine::ui::Button::create(kConfirmPicture, kConfirmPicture, kConfirmPicture);
    // Anchored at its right edge, the button ends exactly at the view's right side whatever the
    // width of its picture.
    confirm->setAnchorPoint({1.0f, 0.5f});
    confirm->setPosition(width, kConfirmRowY);
    confirm->addTouchEventListener([this](engine::ui::Widget* sender, TouchEventType event) { sure(sender, event); });
    view.addChild(confirm);

    termsAccepted = engine::ui::CheckBox::create({kBoxPicture, kTickPicture, kTickPicture, kTickPicture, kTickPicture});
    // Three fifths of the way across: in a view 650 wide the box sits at x = 390.
    termsAccepted->setPosition(width / 5 * 3, kConfirmRowY);
    // The box starts unticked, so sure refuses until the player has ticked it.
    termsAccepted->setSelected(false);
    view.addChild(termsAccepted);

    engine::Ptr<engine::Label> readConfirm =
        engine::Label::createWithSystemFont(kReadConfirmText, kTextFont, kReadConfirmFontSize);
    readConfirm->setAnchorPoint({0.0f, 0.5f});
    readConfirm->setPosition(kReadConfirmX, kConfirmRowY);
    readConfirm->setColor(engine::colors::kBlack);
    view.addChild(readConfirm);
}

// Stacked from the confirm row up, the opening on top, so that no part covers another whatever the
// measured heights; the view opens on the opening.
void TermLayer::addParagraphs(engine::ui::ScrollView& view) {
    float width = view.getContentSize().width;
    float bottom = kConfirmRowHeight;
    // The first element lands lowest and the last on top, so the array has to list the text from
    // its end to its opening.
    for (const char* part : kTermsOfServiceParts) {
        // Only the width is fixed. The height is passed as 0 and read back from the label below,
        // because the stacking depends on it.
        engine::Ptr<engine::Label> label = engine::Label::createWithSystemFont(
            part, kTextFont, kParagraphFontSize, engine::Size(kParagraphWidth, 0), engine::TextHAlignment::Left);
        label->setColor(engine::colors::kBlack);
        float height = label->getContentSize().height;
        // The position is the label's centre. A first part 200 high is centred at 70 + 100 = 170,
        // and the next part then starts at 270.
        label->setPosition(width / 2, bottom + height / 2);
        view.addChild(label);
        bottom += height;
    }
    view.setInnerContainerSize(engine::Size(width, bottom + kTopMargin));
}

// A refusal returns before markClosing, so the player can tick the box and press again. An
// accepted press closes the terms first and only then lets the registration go on.
void TermLayer::sure(engine::ui::Widget*, TouchEventType event) {
    // The isClosing test keeps a second tap on a closing panel from continuing the registration
    // twice.
    if (event != TouchEventType::Ended || isClosing()) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    // A missing box counts as not ticked.
    if (!termsAccepted || !termsAccepted->isSelected()) {
        GameAlert::showOnRunningScene(AlertMessage, kMustAcceptText, 0);
        return;
    }
    markClosing();
    engine::Ptr<TermLayer> self(this);  // alive until the start screen has been told
    closePanel();
    // The slot is empty when the start screen is off stage, and then the terms just close.
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->ContinueRegister();
}

// Leaving this way does not go through sure, so no tick is asked for and ContinueRegister is not
// called from here.
void TermLayer::backKeyPressed() { close(nullptr, TouchEventType::Ended); }

void TermLayer::setAlertContent(const std::string& text) {
    if (auto* label = kLayout.find<engine::ui::Text>(getTree(), kAlertLabel)) label->setString(text);
}

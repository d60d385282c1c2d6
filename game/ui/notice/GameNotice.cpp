// Cards are stacked from the top of the content: card i of n is centred (n - i) card heights less 75
// up, so the first announcement is the highest. Lines are placed as they come, never wrapped.
#include "game/ui/notice/GameNotice.h"

#include "engine/render/Sprite.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/ScrollView.h"
#include "game/data/JsonFields.h"
#include "game/ui/common/UIManage.h"

namespace {

constexpr const char* kNoticePanel = "NoticePanel";
constexpr const char* kNoticeCloseButton = "ButtonClose";
constexpr const char* kTitleHolder = "titleHolder";

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuGameNotice),
                                         {{kNoticePanel, "ScrollView"},
                                          {kNoticeCloseButton, "Button"},
                                          {kTitleHolder, "Panel"}}};

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr float kTitleFontSize = 40;
constexpr engine::Vec2 kTitlePosition{125, 25};
constexpr engine::Color3 kTitleColour{247, 249, 189};

// With three cards and a spacing of 156, the centres are at 3 * 156 - 75 = 393, then 237, then 81,
// in a content 468 high. The first card's centre is thus 75 below the top edge.
constexpr float kCardOffset = 75;
constexpr float kHeadlineFontSize = 20;
constexpr float kHeadlineY = 125;
constexpr float kSubtitleY = 95;
// Message lines 18 apart: a size of 16 leaves a gap between them, so up to four fit under the subtitle.
constexpr float kLineFontSize = 16;
// Lines go down from here in steps of 18: 70, 52, 34 and 16. A fifth would be at -2, below the
// card's lower edge.
constexpr float kFirstLineY = 70;
constexpr float kLineSpacing = 18;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kBlack{0, 0, 0};

// The text is centred on the card's width, so the card must have its picture, and with it its
// size, before this is called.
void addText(engine::Node& card, const std::string& text, float size, float y, engine::Color3 colour) {
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, kFont, size);
    label->setPosition({card.getContentSize().width / 2, y});
    label->setColor(colour);
    card.addChild(label);
}

}  // namespace

engine::Ptr<GameNotice> GameNotice::create() { return initialised(engine::Ptr<GameNotice>(new GameNotice())); }

GameNotice::GameNotice() : PanelLayer(MenuGameNotice) { initData(); }

GameNotice::~GameNotice() { releaseData(); }

void GameNotice::initData() {
    // The scroll view belongs to the layout tree and is merely pointed to, while the title label
    // is held by a counted reference that is let go here.
    noticePanel = nullptr;
    titleLabel = nullptr;
}

void GameNotice::releaseData() { initData(); }

void GameNotice::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    // initNotice() fills the view found here, so it works only after the panel has entered the
    // stage.
    noticePanel = kLayout.findNode(tree, kNoticePanel);
    bindTouch(kNoticeCloseButton, &PanelLayer::close);
    // The check on titleLabel keeps a second title from being laid over the first if the panel
    // enters again without having left.
    if (engine::Node* holder = kLayout.findNode(tree, kTitleHolder); holder && !titleLabel) {
        titleLabel = engine::Label::createWithTTF(kTitleText, kFont, kTitleFontSize);
        titleLabel->setPosition(kTitlePosition);
        titleLabel->setColor(kTitleColour);
        holder->addChild(titleLabel);
    }
}

void GameNotice::onExit() {
    // The title was added to a node of the layout tree, so it has to be taken out by hand.
    // Clearing the pointer lets the next onEnter make a new one.
    if (titleLabel) titleLabel->removeFromParent();
    titleLabel = nullptr;
    PanelLayer::onExit();
}

void GameNotice::initNotice(const rapidjson::Value& document) {
    // The cast gives null both when the panel has not entered yet and when the node is not a
    // scroll view. In either case nothing is added. Cards are added without removing earlier ones,
    // so fill each panel once.
    auto* view = dynamic_cast<engine::ui::ScrollView*>(noticePanel);
    const rapidjson::Value* announcements = json::arrayMember(document, "announcements");
    if (!view || !announcements) return;
    rapidjson::SizeType count = announcements->Size();
    // Both numbers are unsigned, but i stays below count, so count - i is at least 1 and cannot
    // wrap round. An empty array skips the loop.
    for (rapidjson::SizeType i = 0; i < count; ++i)
        addCard((*announcements)[i], static_cast<float>(count - i) * kCardSpacing - kCardOffset);
    view->setInnerContainerSize({view->getContentSize().width, static_cast<float>(count) * kCardSpacing});
}

// Uses noticePanel without a check: initNotice() has made sure of it before calling.
void GameNotice::addCard(const rapidjson::Value& announcement, float y) {
    engine::Ptr<engine::Sprite> card = engine::Sprite::create(kCardPicture);
    card->setPosition({noticePanel->getContentSize().width / 2, y});
    // What an announcement lacks shows as an empty text.
    addText(*card, json::textMember(announcement, "title"), kHeadlineFontSize, kHeadlineY, kWhite);
    addText(*card, json::textMember(announcement, "subtitle"), kHeadlineFontSize, kSubtitleY, kBlack);
    if (const rapidjson::Value* lines = json::arrayMember(announcement, "message")) {
        float lineY = kFirstLineY;
        for (const rapidjson::Value& line : lines->GetArray()) {
            // An entry that is not a string is drawn as an empty text and still takes its 18 of
            // height, so the lines after it keep their places.
            addText(*card, line.IsString() ? line.GetString() : "", kLineFontSize, lineY, kBlack);
            lineY -= kLineSpacing;
        }
    }
    noticePanel->addChild(card);
}

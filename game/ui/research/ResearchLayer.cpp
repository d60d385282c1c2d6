// The rows are built in code on the kept tree's scroll view and leave it when the panel does; a row's
// button tag is fixed when the rows are built (a research id, or too few coins, or every level bought).
// Texts that could run into the next column are wrapped inside their column.
#include "game/ui/research/ResearchLayer.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/NotificationNames.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/research/ResearchProgress.h"

namespace {

// Builds a list of research rows from the game data store and runs the prompt that buys the next
// level. Each item's catalogue entry and the player's level are joined in a ResearchProgress,
// which supplies the texts and the price. The outcome of a tap is decided while the row is built
// and kept in its button's tag, which research reads back. selectedResearchId then carries the
// item from that tap through the prompt to the server request. A success notification rebuilds the
// rows, and onExit takes this panel's additions off the tree again.
constexpr const char* kScrollView = "researchScrollView";
constexpr const char* kPrompt = "panel_researchprompt";
constexpr const char* kTitleHolder = "panel_researchprompt/research_name";
constexpr const char* kConfirmButton = "panel_researchprompt/button_ok";
constexpr const char* kPromptCloseButton = "panel_researchprompt/Button_close";
constexpr const char* kPromptPicture = "panel_researchprompt/research_image";
constexpr const char* kPromptCurrent = "panel_researchprompt/currentLevel";
constexpr const char* kPromptLevel = "panel_researchprompt/level";
constexpr const char* kPromptNext = "panel_researchprompt/nextLevel";
constexpr const char* kPromptPrice = "panel_researchprompt/AtlasLabel_coin";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuResearch),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kScrollView, "ScrollView"},
                                          {kPrompt, "Panel"},
                                          {kTitleHolder},
                                          {kConfirmButton, "Button"},
                                          {kPromptCloseButton, "Button"},
                                          {kPromptPicture, "ImageView"},
                                          {kPromptCurrent, "TextField"},
                                          {kPromptLevel, "TextField"},
                                          {kPromptNext, "TextField"},
                                          {kPromptPrice, "TextAtlas"}}};

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr engine::Color3 kRowText{247, 249, 189};

constexpr const char* kRowPicture = "studio/UI/AmeItemLayer/farm/factory/can8.png";
constexpr const char* kResearchButtonPicture = "studio/UI/ResearchLayer/farm/research/yanjiu.png";
constexpr const char* kMaxButtonPicture = "picture/buttons/max_button.png";
constexpr const char* kCoinPicture = "picture/task/coin.png";
constexpr float kRowSpacing = 120;
constexpr float kRowMargin = 60;
constexpr float kRowOffsetX = 15;

// Places on a row, in the row picture's coordinates. The texts stand on the row's dark inset (up to
// x 392); the price and the button share the column right of it. The name and level line sits high
// enough that a description or effect of two lines fits under it.
constexpr engine::Vec2 kNameAt{20, 70};
constexpr engine::Vec2 kDescriptionAt{20, 34};
constexpr engine::Vec2 kPictureAt{-55, 41};
constexpr engine::Vec2 kLevelAt{230, 70};
constexpr engine::Vec2 kEffectAt{230, 34};
// Shared by the button and the centring of the price above it, so moving the column moves both
// together.
constexpr float kColumnX = 444;
constexpr engine::Vec2 kButtonAt{kColumnX, 30};
constexpr float kPriceY = 70;
constexpr float kCoinGap = 4;
constexpr float kTextSize = 20;
// The description and the effect may be long: they wrap in their columns, in a smaller size.
constexpr float kLongTextSize = 14;
// The widths follow from the places above: the description runs from x 20 to 222, which leaves 8
// before the effect column at 230, and the effect ends at 386, inside the inset's 392. Moving a
// column means working these out again.
constexpr float kDescriptionWidth = 202;
constexpr float kEffectWidth = 156;
constexpr size_t kLongTextLines = 2;

constexpr float kTitleSize = 25;
constexpr engine::Vec2 kTitleAt{85, 26};

// The anchor makes position the left edge and the vertical middle of the text, so labels of
// different lengths line up on the left and a two-line text grows equally up and down. A width of
// 0 means no wrapping, and then no limit on lines is set either.
engine::Ptr<engine::Label> rowLabel(const std::string& text, engine::Vec2 position, float size = kTextSize,
                                    float width = 0) {
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, kFont, size, {width, 0});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(position);
    label->setColor(kRowText);
    if (width > 0) label->setMaxLines(kLongTextLines);
    return label;
}

// The coin and the price side by side, centred over the row's button whatever the price's length.
void centreOverButton(engine::Sprite& coin, engine::Label& price) {
    const float coinWidth = coin.getContentSize().width;
    // With a coin 30 wide and a price 46 wide, the pair takes 30 + 4 + 46 = 80, so left is 444 -
    // 40 = 404. The coin is placed by its centre, at 419, and the price by its left edge, at 438.
    // The price label must therefore keep its left anchor.
    const float left = kColumnX - (coinWidth + kCoinGap + price.getContentSize().width) / 2;
    coin.setPosition({left + coinWidth / 2, kPriceY});
    price.setPosition({left + coinWidth + kCoinGap, kPriceY});
}

void showCentred(engine::Node* tree, const char* name, const std::string& text) {
    auto* field = kLayout.find<engine::ui::TextField>(tree, name);
    if (!field) return;
    field->setFontName(kFont);
    field->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    field->setString(text);
}

// Missing player data counts as no coins, so a row with a price above 0 is then tagged as too
// expensive.
int playerCoins() {
    auto player = GameDataManage::getInstance()->getUserDynamicData();
    return player ? player->coin : 0;
}

// An item without a progress record counts as level 0, so it still gets a row and a price.
int levelOf(int researchId) {
    auto progress = GameDataManage::getInstance()->getResearchData(researchId);
    return progress ? progress->level : 0;
}

}  // namespace

engine::Ptr<ResearchLayer> ResearchLayer::create() { return initialised(engine::Ptr<ResearchLayer>(new ResearchLayer())); }

ResearchLayer::ResearchLayer() : PanelLayer(MenuResearch) { initData(); }

ResearchLayer::~ResearchLayer() { releaseData(); }

// scrollView is a plain pointer into the layout tree and is not owned here, while titleLabel holds
// a reference. Clearing them detaches nothing from the tree; onExit does that.
void ResearchLayer::initData() {
    scrollView = nullptr;
    titleLabel = nullptr;
    selectedResearchId = 0;
}

void ResearchLayer::releaseData() { initData(); }

void ResearchLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    initItem();
    initResearchPanel();
    bindTouch(kConfirmButton, &ResearchLayer::researchAfterPrompt);
    bindTouch(kPromptCloseButton, &ResearchLayer::closePrompt);
    // Observed for the server's confirmation; until it comes, the rows keep the levels and prices
    // they were built with.
    observeNotification(kUpResearchSucessNotify, [this] { upResearchOk(); });
}

void ResearchLayer::onExit() {
    // The row buttons' listeners capture this panel, and the tree can outlive it. Rows left behind
    // could call into a destroyed panel.
    if (scrollView) scrollView->removeAllChildren();
    // The prompt belongs to the kept tree, so one left open would already be showing at the next
    // opening. It is looked up through getTree, which is why this comes before the base class's
    // exit.
    setPromptShown(false);
    // The holder keeps its own reference to the label, so dropping the pointer alone would leave
    // the old title there, and the next opening would lay a second one over it.
    if (titleLabel) titleLabel->removeFromParent();
    titleLabel = nullptr;
    PanelLayer::onExit();
}

void ResearchLayer::initItem() {
    scrollView = kLayout.find<engine::ui::ScrollView>(getTree(), kScrollView);
    if (!scrollView) return;
    // initItem also runs while the panel is up, so the old rows have to go first or each upgrade
    // would add a second set.
    scrollView->removeAllChildren();
    GameDataManage& store = *GameDataManage::getInstance();
    const int count = store.getResearchListItemCount();
    const engine::Size view = scrollView->getContentSize();
    const float height = count * kRowSpacing;
    scrollView->setInnerContainerSize({view.width, height});
    // A short list starts at the top of the view; a long one fills its container from the top.
    const float base = height < view.height ? static_cast<float>(static_cast<int>(view.height - kRowMargin - height))
                                            : -kRowMargin;
    // The balance is read once, so all rows are judged against the same amount. Coins gained later
    // do not change a row's tag until the rows are built again.
    const int coins = playerCoins();
    int index = 0;
    for (const auto& [id, entry] : store.getResearchListData()) {
        const ResearchProgress progress(*entry, levelOf(entry->id));
        engine::Ptr<engine::Node> row = buildRow(entry->id, progress, entry->name, entry->description, coins);
        // Rows run downwards, 120 apart, with the first 60 below the top. Five items in a view 400
        // high give height 600 and base -60, so y goes from 540 to 60. Two items give height 240
        // and base 400 - 60 - 240 = 100, so the rows stand at 340 and 220.
        row->setPosition({view.width * 0.5f + kRowOffsetX, (count - index) * kRowSpacing + base});
        scrollView->addChild(row, 10);
        ++index;
    }
}

engine::Ptr<engine::Node> ResearchLayer::buildRow(int researchId, const ResearchProgress& progress,
                                                  const std::string& name, const std::string& description,
                                                  int coins) {
    engine::Ptr<engine::Sprite> row = engine::Sprite::create(kRowPicture);
    // rowOf finds the row by this name, so the two must be built alike: item 7 is "research_7".
    // The button's name has a prefix of its own, so the search cannot take it for the row.
    row->setName("research_" + std::to_string(researchId));
    engine::Ptr<engine::Sprite> picture = engine::Sprite::create(TextureMapper::getResearchTextureWithId(researchId));
    picture->setPosition(kPictureAt);
    engine::Ptr<engine::ui::Button> button =
        engine::ui::Button::create(kResearchButtonPicture, kResearchButtonPicture, kResearchButtonPicture);
    button->setName("Button_research_" + std::to_string(researchId));
    button->setPosition(kButtonAt);
    button->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType event) {
        research(sender, event);
    });
    engine::Ptr<engine::Sprite> coin = engine::Sprite::create(kCoinPicture);
    engine::Ptr<engine::Label> price = engine::Label::createWithTTF("", kFont, kTextSize);
    price->setAnchorPoint({0, 0.5f});
    if (!progress.isMaxed()) {
        price->setString(std::to_string(progress.price()));
        // A balance equal to the price is enough: at a price of 500, 499 coins give
        // kTagTooFewCoins and 500 give the research id. Ids share the tag with the two markers, so
        // no research item may use 998 or 999.
        button->setTag(coins < progress.price() ? kTagTooFewCoins : researchId);
        // Has to follow setString, because the centring measures the width of the finished price
        // text.
        centreOverButton(*coin, *price);
    } else {
        button->loadTextures(kMaxButtonPicture, kMaxButtonPicture, kMaxButtonPicture);
        coin->setVisible(false);
        // A maxed item has no next level to pay for, so its price is not asked for and the marker
        // replaces the id. This keeps the row from opening the prompt.
        button->setTag(kTagMaxed);
    }
    row->addChild(rowLabel(name, kNameAt));
    row->addChild(rowLabel(description, kDescriptionAt, kLongTextSize, kDescriptionWidth));
    row->addChild(picture);
    row->addChild(rowLabel(progress.levelText(), kLevelAt));
    row->addChild(rowLabel(progress.currentEffect(), kEffectAt, kLongTextSize, kEffectWidth));
    row->addChild(button);
    row->addChild(coin);
    row->addChild(price);
    return row;
}

void ResearchLayer::initResearchPanel() {
    engine::Node* holder = kLayout.find(getTree(), kTitleHolder);
    // Without the holder titleLabel stays null; showPrompt and onExit both check for that, and the
    // prompt works without a title.
    if (!holder) return;
    titleLabel = engine::Label::createWithTTF("", kFont, kTitleSize);
    titleLabel->setPosition(kTitleAt);
    titleLabel->setColor(kRowText);
    holder->addChild(titleLabel, 10);
}

void ResearchLayer::research(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    switch (const int tag = sender->getTag()) {
        case kTagTooFewCoins:
            GameAlert::showOnRunningScene(AlertMessage, kTooFewCoins, 0);
            break;
        // A maxed row ignores the tap without an alert; its button picture already shows the
        // state.
        case kTagMaxed:
            break;
        default:
            // Set before showPrompt, which takes the item from this member and not from an
            // argument.
            selectedResearchId = tag;
            showPrompt();
            break;
    }
}

void ResearchLayer::showPrompt() {
    engine::Node* tree = getTree();
    auto entry = GameDataManage::getInstance()->getResearchListData(selectedResearchId);
    if (!tree || !entry) return;
    // The level is read from the store again instead of being taken from the row, so the prompt
    // shows the level held at the moment of the tap. If the catalogue has no such item, the method
    // has already returned and the prompt's visibility is unchanged.
    const ResearchProgress progress(*entry, levelOf(selectedResearchId));
    if (titleLabel) titleLabel->setString(entry->name);
    setPromptShown(true);
    if (auto* picture = kLayout.find<engine::ui::ImageView>(tree, kPromptPicture))
        picture->loadTexture(TextureMapper::getResearchTextureWithId(selectedResearchId));
    showCentred(tree, kPromptCurrent, progress.currentEffect());
    showCentred(tree, kPromptLevel, progress.levelText());
    showCentred(tree, kPromptNext, progress.nextEffect());
    if (auto* price = kLayout.find<engine::ui::TextAtlas>(tree, kPromptPrice))
        price->setString(std::to_string(progress.price()));
}

void ResearchLayer::researchAfterPrompt(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    // Only the request goes out here; neither level nor coins are changed locally. Hiding the
    // prompt straight away means another purchase needs a new tap on a row, so a quick second tap
    // on the confirm button does not buy twice.
    LinkSever::getInstance()->onHttpResearchUpgradeRequest(selectedResearchId);
    setPromptShown(false);
}

void ResearchLayer::closePrompt(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::Ended) setPromptShown(false);
}

// All rows are rebuilt, not just the upgraded one, because the coins in the store may have changed
// and every tag depends on them.
void ResearchLayer::upResearchOk() { initItem(); }

void ResearchLayer::setPromptShown(bool shown) {
    if (engine::Node* prompt = kLayout.find(getTree(), kPrompt)) prompt->setVisible(shown);
}

// Gives null before the rows are first built, when the layout has no scroll view, and for an id
// without a row. The pointer is good only until the next initItem, which replaces the rows.
engine::Node* ResearchLayer::rowOf(int researchId) const {
    return scrollView ? engine::ui::Widget::seekByName(scrollView, "research_" + std::to_string(researchId)) : nullptr;
}

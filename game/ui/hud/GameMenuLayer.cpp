// The HUD is not a panel: a plain layer under every panel, whose layout takes no touches except on its
// buttons, its menu toggle and the open seed pane, so that the farm field below gets the rest. Its panel
// buttons act when a touch begins on them; the seed cards and the pane's close button when it ends.
#include "game/ui/hud/GameMenuLayer.h"

#include <algorithm>

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/data/TextureMapper.h"
#include "game/ui/common/DurationText.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/farm/GameLayer.h"
#include "game/ui/manure/ManureLayer.h"

namespace {

constexpr const char* kLayoutPath = "studio/UI/GameLayer/GameLayer.json";
constexpr const char* kFont = "font/wa_hong.TTF";

constexpr const char* kNameLabel = "Label_name";
// The widest a name may show: the name plate, less its rounded ends.
constexpr float kNameWidth = 210;
constexpr const char* kLevelLabel = "AtlasLabel_level";
constexpr const char* kExperienceLabel = "AtlasLabel_experience";
constexpr const char* kCoinLabel = "AtlasLabel_coinNum";
constexpr const char* kDiamondLabel = "AtlasLabel_diamondNum";
constexpr const char* kEssenceLabel = "AtlasLabel_essenceNum";
constexpr const char* kExperienceBar = "ProgressBar_experience";
constexpr const char* kScaleSlider = "scaleSlider";
constexpr const char* kCoinAdd = "Button_coinAdd";
constexpr const char* kDiamondAdd = "Button_diamondAdd";
constexpr const char* kPromotionBadge = "Image_alr_4";
constexpr const char* kBottomMenu = "Panel_bottomMenu";
constexpr const char* kStoneBack = "Image_stoneBack7";
constexpr const char* kEmailAlert = "emailAlert";
constexpr const char* kMenuToggle = "CheckBox_buttonMenu";
constexpr const char* kCropPane = "Panel_crop";
constexpr const char* kSeedList = "Panel_crop/scrollviewPlant";
constexpr const char* kCropPaneClose = "Panel_crop/Button_close";
constexpr const char* kTitle = "title";

// The buttons that open a panel: which, and whether the click sound plays first. A kind without a
// panel yet answers "即將推出！" through FeaturePanels.
struct PanelButton {
    // The name serves twice: layoutNames lists it in the layout contract and wireButtons looks the
    // widget up by it, so a new row in the table is enough to declare and wire a button.
    const char* name;
    MenuTypeEnum kind;
    // When false, openPanel skips kEffectOpen and goes straight to opening the panel.
    bool clickSound;
};
constexpr PanelButton kPanelButtons[] = {
    {kCoinAdd, MenuRecharge, false},
    {"ButtonPromotion", MenuPromotionCode, false},
    {"Button_zhuanhua", MenuMap, false},
    {"Button_renwu", MenuTask, true},
    {"Button_shangdian", MenuShop, true},
    {"Button_cangku", MenuWarehouse, true},
    {"Button_youdian", MenuEmail, true},
    {"Button_zhiwu", MenuPlant, true},
    {"Button_tianqi", MenuWeather, true},
    {"Button_tujian", MenuHandbook, true},
    {"Button_user", MenuUserInfo, false},
};
// The buttons of features the game does not have: they say so.
constexpr const char* kComingSoonButtons[] = {kDiamondAdd, "Button_pengyou"};

// Gathers each widget name this layer looks up, with the type it is expected to have. The two
// button tables are appended in loops, which is why kCoinAdd and kDiamondAdd are absent from the
// literal list: they come in through kPanelButtons and kComingSoonButtons, and listing them here
// too would enter them twice.
std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{
        {kNameLabel, "Text"},          {kLevelLabel, "TextAtlas"},      {kExperienceLabel, "TextAtlas"},
        {kCoinLabel, "TextAtlas"},     {kDiamondLabel, "TextAtlas"},    {kEssenceLabel, "TextAtlas"},
        {kExperienceBar, "LoadingBar"}, {kScaleSlider, "Slider"},       {kPromotionBadge, "ImageView"},
        {kBottomMenu, "Panel"},        {kStoneBack, "ImageView"},       {kEmailAlert, "ImageView"},
        {kMenuToggle, "CheckBox"},     {kCropPane, "Panel"},            {kSeedList, "ScrollView"},
        {kCropPaneClose, "Button"},    {kTitle, "TextField"}};
    for (const PanelButton& button : kPanelButtons) names.emplace_back(button.name, "Button");
    for (const char* button : kComingSoonButtons) names.emplace_back(button, "Button");
    return names;
}

// Built once at program start from constants that need no run-time initialisation, then shared by
// every lookup below. A widget that is searched for through it should also be named in
// layoutNames.
const engine::ui::LayoutContract kLayout{kLayoutPath, layoutNames()};

// The seed card: its picture and where its parts sit, as shares of the card's size.
constexpr const char* kSeedCard = "picture/cropPanel/can4.png";
constexpr const char* kShopBoard = "studio/UI/GameLayer/farm/gameScene/stone-board.png";
constexpr const char* kShopSign = "studio/UI/GameLayer/farm/gameScene/shop.png";
// Centre of the first card. It is half of kCardSpacing, so each card stands in the middle of its
// own 200-wide slot and the first slot starts at 0; initCropPane relies on this when it works out
// the scroll width.
constexpr float kFirstCardX = 100;
constexpr float kCardSpacing = 200;
constexpr float kCardY = 138;
// The research item that shortens growing, by its level in percent.
constexpr int kGrowthResearch = 2;
// Length of one fade. The mail alert fades out and then in, so a whole blink takes two seconds.
constexpr float kBlinkSeconds = 1.0f;

// A text line of the seed card: its font size, and its height on the card as a share from 0 to 1
// that addSeedCard multiplies by the height of the card picture. A line keeps its relative place
// if the picture changes size.
struct SeedCardLabel {
    float size;
    float heightShare;
};
constexpr SeedCardLabel kSeedName{25, 0.55f};
constexpr SeedCardLabel kSeedQuantity{14, 0.4f};
constexpr SeedCardLabel kSeedExperience{14, 0.1f};
constexpr SeedCardLabel kSeedTime{14, 0.3f};

// Lines centred on one another: the growth time's label has two.
engine::Ptr<engine::Label> blackLabel(const std::string& text, float size, engine::Vec2 position) {
    engine::Ptr<engine::Label> label =
        engine::Label::createWithTTF(text, kFont, size, {}, engine::TextHAlignment::Center);
    label->setColor({0, 0, 0});
    label->setPosition(position);
    return label;
}

// Fetched anew at each use rather than kept, so the values shown are those the store holds at that
// moment. The result can be null, and callers test it before reading.
std::shared_ptr<UserData> player() { return GameDataManage::getInstance()->getUserDynamicData(); }

// The seconds a seed grows, shortened by the player's growth research.
int growthSecondsOf(const SeedStaticData& seed) {
    // No research record counts as level 0, which leaves the full time.
    std::shared_ptr<ResearchDynamicData> research = GameDataManage::getInstance()->getResearchData(kGrowthResearch);
    const int level = research ? research->level : 0;
    // Each level takes off one percent, and the division drops the fraction: 90 seconds at level 7
    // give 90 * 93 / 100 = 83. The product is formed in long long because an int would overflow
    // from about 21.5 million seconds at level 0. The result stays between 0 and ripeTime as long
    // as the level is from 0 to 100.
    return static_cast<int>(static_cast<long long>(seed.ripeTime) * (100 - level) / 100);
}

// The experience the player's grade needs; 0 when the grade table does not know the grade.
int requiredExperience(const UserData& user) {
    std::shared_ptr<UserGradeInfo> grade = GameDataManage::getInstance()->getUserGradeInfoByGrade(user.grade);
    return grade ? grade->requireExp : 0;
}

// A label the layout lacks is passed over, so the change handlers can run before showPlayer has
// found their labels.
void setNumber(engine::ui::TextAtlas* label, int value) {
    if (label) label->setString(std::to_string(value));
}

}  // namespace

engine::Ptr<GameMenuLayer> GameMenuLayer::create() { return engine::Ptr<GameMenuLayer>(new GameMenuLayer()); }

GameMenuLayer::GameMenuLayer() { initData(); }

GameMenuLayer::~GameMenuLayer() { releaseData(); }

// Puts the members into the state of a HUD that has not entered yet. The constructor and
// releaseData share it; the lookups in wireButtons and showPlayer fill the widget pointers again.
void GameMenuLayer::initData() {
    farmLayer = nullptr;
    selectedLandId = 0;
    // Must agree with what wireButtons sets up, a visible bottom menu and a ticked toggle, because
    // bottomMenuSelect ignores an event that matches this flag.
    bottomMenuShown = true;
    cropPane = nullptr;
    seedList = nullptr;
    bottomMenu = nullptr;
    emailAlert = nullptr;
    nameLabel = nullptr;
    levelLabel = nullptr;
    experienceLabel = nullptr;
    coinLabel = nullptr;
    diamondLabel = nullptr;
    essenceLabel = nullptr;
    experienceBar = nullptr;
    scaleSlider = nullptr;
    menuToggle = nullptr;
    bound.clear();
}

void GameMenuLayer::releaseData() { initData(); }

// The order of the steps counts. The observers come before wireButtons, which posts a notification
// that this HUD must hear itself, and showPlayer notes the slider's position before update starts
// comparing against it. Without a tree nothing is wired, and the null checks elsewhere let the
// layer stand empty.
void GameMenuLayer::onEnter() {
    engine::Layer::onEnter();
    hudTree = UIManage::getInstance()->createMenuLayer(MenuGameLayer);
    if (!hudTree) return;
    addChild(hudTree);
    observeNotifications();
    wireButtons();
    showPlayer();
    scheduleUpdate();
}

// The HUD's tree is kept by the UI registry: nothing on it may still call a HUD that left.
void GameMenuLayer::onExit() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    unscheduleUpdate();
    // The blink repeats forever, and the tree outlives this layer. Left running, it would be
    // joined by a second blink at the next onEnter.
    if (emailAlert) emailAlert->stopAllActions();
    for (engine::ui::Widget* widget : bound) widget->addTouchEventListener({});
    bound.clear();
    if (menuToggle) menuToggle->addEventListener({});
    // The seed cards and the shop button carry handlers that capture this layer but are not in
    // `bound`, so they are removed with their handlers instead of being cleared one by one.
    if (seedList) seedList->removeAllChildren();
    engine::Layer::onExit();
}

// Attaches the listener and remembers the widget so that onExit can detach it. Touch handlers on
// the layout's own widgets should go through here; one set directly would keep its pointer to this
// layer after the layer has left. A name that is not found is skipped and the rest of the HUD
// still works.
void GameMenuLayer::bindTouch(const char* name, engine::ui::Widget::TouchEventListener listener) {
    auto* widget = kLayout.find<engine::ui::Widget>(hudTree.get(), name);
    if (!widget) return;
    widget->addTouchEventListener(std::move(listener));
    bound.push_back(widget);
}

void GameMenuLayer::observeNotifications() {
    using Handler = void (GameMenuLayer::*)();
    // Handlers take no arguments: a notification says that something changed, and the handler
    // reads the new value from the store. That is also why showPlayer can call the same methods
    // directly for the first display.
    const std::pair<const char*, Handler> observers[] = {
        {kCoinChangeNotify, &GameMenuLayer::coinChange},
        {kDiamondChangeNotify, &GameMenuLayer::diamondChange},
        {kEssenceChangeNotify, &GameMenuLayer::essenceChange},
        {kExperienceChangeNotify, &GameMenuLayer::experienceChange},
        {kUserNameChangeNotify, &GameMenuLayer::userNameChange},
        {kUserAvatarChangeNotify, &GameMenuLayer::userAvatarChange},
        {kUserLevelChangeNotify, &GameMenuLayer::userLevelChange},
        {kBuyItemSucessNotify, &GameMenuLayer::buyItemSucess},
        {kReadEmailNotify, &GameMenuLayer::emailNotify},
    };
    // The handler is copied into the lambda under its own name because a structured binding cannot
    // be captured directly in C++17. Registering with `this` as the owner lets onExit drop all of
    // them in one call.
    for (const auto& [name, handler] : observers)
        engine::NotificationCenter::getInstance()->addObserver(this, name, [this, handler = handler] { (this->*handler)(); });
}

// Finds the controls and attaches their handlers. It expects hudTree to be set and the observers
// to be registered.
void GameMenuLayer::wireButtons() {
    engine::Node* tree = hudTree.get();
    for (const PanelButton& button : kPanelButtons) {
        // Capturing `button` by reference is valid after the loop ends, since it refers to an
        // element of the constant table and not to a loop copy.
        bindTouch(button.name, [this, &button](engine::ui::Widget*, engine::ui::TouchEventType event) {
            if (event == engine::ui::TouchEventType::Began) openPanel(button.kind, button.clickSound);
        });
    }
    for (const char* name : kComingSoonButtons) {
        bindTouch(name, [](engine::ui::Widget*, engine::ui::TouchEventType event) {
            if (event == engine::ui::TouchEventType::Began) FeaturePanels::showComingSoon();
        });
    }
    for (const char* hidden : {kCoinAdd, kDiamondAdd})
        if (engine::Node* button = kLayout.findNode(tree, hidden)) button->setVisible(false);
    std::shared_ptr<UserData> user = player();
    // Without player data the badge stays hidden.
    if (engine::Node* badge = kLayout.findNode(tree, kPromotionBadge)) badge->setVisible(user && user->promoCodeEnabled);
    bottomMenu = kLayout.findNode(tree, kBottomMenu);
    if (bottomMenu) bottomMenu->setVisible(true);
    if (engine::Node* stoneBack = kLayout.findNode(tree, kStoneBack)) stoneBack->setVisible(true);

    emailAlert = kLayout.findNode(tree, kEmailAlert);
    if (emailAlert) {
        // The blink runs all the time, also while the alert is hidden; emailNotify switches
        // visibility alone and never has to start or stop it.
        emailAlert->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds)})));
        emailAlert->setVisible(false);
    }
    // Sets the alert's first state through the same path as later changes: emailNotify is already
    // registered and emailAlert has just been found. Posted earlier, it would find no alert to
    // show, and the setVisible(false) above would stand until the next mail event.
    engine::NotificationCenter::getInstance()->postNotification(kReadEmailNotify);

    // Selected before its handler is set, so that the first selection reports nothing.
    menuToggle = kLayout.find<engine::ui::CheckBox>(tree, kMenuToggle);
    if (menuToggle) {
        menuToggle->setSelected(true);
        menuToggle->addEventListener([this](engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
            bottomMenuSelect(sender, event);
        });
    }
    bindTouch(kCropPaneClose,
              [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { closeCropPanel(sender, event); });
    cropPane = kLayout.findNode(tree, kCropPane);
    seedList = kLayout.find<engine::ui::ScrollView>(tree, kSeedList);
}

// Looks up the value widgets first and then calls each change handler once, so the HUD starts with
// current numbers instead of the layout's texts. Calling a handler before its lookup would do
// nothing visible.
void GameMenuLayer::showPlayer() {
    engine::Node* tree = hudTree.get();
    nameLabel = kLayout.find<engine::ui::Text>(tree, kNameLabel);
    levelLabel = kLayout.find<engine::ui::TextAtlas>(tree, kLevelLabel);
    experienceLabel = kLayout.find<engine::ui::TextAtlas>(tree, kExperienceLabel);
    coinLabel = kLayout.find<engine::ui::TextAtlas>(tree, kCoinLabel);
    diamondLabel = kLayout.find<engine::ui::TextAtlas>(tree, kDiamondLabel);
    essenceLabel = kLayout.find<engine::ui::TextAtlas>(tree, kEssenceLabel);
    experienceBar = kLayout.find<engine::ui::LoadingBar>(tree, kExperienceBar);
    userNameChange();
    experienceChange();
    coinChange();
    diamondChange();
    essenceChange();
    userLevelChange();
    if (auto* title = kLayout.find<engine::ui::TextField>(tree, kTitle)) title->setFontName(kFont);
    scaleSlider = kLayout.find<engine::ui::Slider>(tree, kScaleSlider);
    if (scaleSlider) {
        scaleSlider->setVisible(false);
        // Taken as the starting point so that the first update does not mistake the layout's own
        // position for a movement of the slider.
        lastSliderPercent = scaleSlider->getPercent();
    }
}

// Shared by the HUD's panel buttons and the shop button of the empty seed pane. The sound starts
// before the panel is opened.
void GameMenuLayer::openPanel(MenuTypeEnum kind, bool clickSound) {
    if (clickSound) MusicManage::getInstance()->playEffect(kEffectOpen);
    FeaturePanels::open(kind);
}

// Compares the slider with its position in the previous frame and acts just in a frame where it
// differs, so a slider at rest leaves the farm layer's scale and position alone.
void GameMenuLayer::update(float) {
    if (!scaleSlider) return;
    const int percent = scaleSlider->getPercent();
    if (percent != lastSliderPercent) {
        setSceneScale(1.0f);
        if (farmLayer) farmLayer->setPosForScale();
    }
    lastSliderPercent = percent;
}

// Gives the farm layer the same value twice, as its node scale and through setScaler. Change both
// together, or the two would disagree.
void GameMenuLayer::setSceneScale(float scale) {
    if (!farmLayer) return;
    farmLayer->setScale(scale);
    farmLayer->setScaler(scale);
}

// [SECTION] the player's values

void GameMenuLayer::coinChange() {
    // With no player data the label keeps its last text; the other number handlers follow the same
    // rule.
    if (std::shared_ptr<UserData> user = player()) setNumber(coinLabel, user->coin);
}

void GameMenuLayer::diamondChange() {
    if (std::shared_ptr<UserData> user = player()) setNumber(diamondLabel, user->diamond);
}

void GameMenuLayer::essenceChange() {
    if (std::shared_ptr<UserData> user = player()) setNumber(essenceLabel, user->amePoint);
}

void GameMenuLayer::userLevelChange() {
    if (std::shared_ptr<UserData> user = player()) setNumber(levelLabel, user->grade);
}

// A long nickname (twelve characters are allowed) shrinks to stay on its plate.
void GameMenuLayer::userNameChange() {
    std::shared_ptr<UserData> user = player();
    if (!user || !nameLabel) return;
    // The text is set before the width is read, since the scale has to be worked out from the new
    // name.
    nameLabel->setString(user->nickname);
    const float width = nameLabel->getContentSize().width;
    // A name 300 wide gets the scale 210 / 300 = 0.7. The 1.0 branch is needed too: it restores
    // full size when a short name follows a long one.
    nameLabel->setScale(width > kNameWidth ? kNameWidth / width : 1.0f);
}

// A grade the grade table does not know (the last one) shows a full bar rather than dividing by 0.
void GameMenuLayer::experienceChange() {
    std::shared_ptr<UserData> user = player();
    if (!user) return;
    const int required = requiredExperience(*user);
    // The label shows the raw figures, so experience beyond the requirement stays visible here
    // although the bar stops at full. For an unknown grade it reads "… / 0".
    if (experienceLabel)
        experienceLabel->setString(std::to_string(user->experience) + " / " + std::to_string(required));
    if (!experienceBar) return;
    // The division drops the fraction: 150 of 400 gives 37. The multiplication is done in long
    // long because experience above about 21.4 million times 100 would overflow an int. The clamp
    // below then holds the bar within 0 to 100, so 500 of 400 gives 125 and shows as 100.
    const long long percent = required > 0 ? static_cast<long long>(user->experience) * 100 / required : 100;
    experienceBar->setPercent(static_cast<float>(std::clamp<long long>(percent, 0, 100)));
}

void GameMenuLayer::emailNotify() {
    std::shared_ptr<UserData> user = player();
    // Depends on the unread count alone, so reading one of several mails leaves the alert on until
    // the count reaches 0.
    if (emailAlert) emailAlert->setVisible(user && user->unreadMessageCount > 0);
}

void GameMenuLayer::bottomMenuSelect(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) {
    const bool show = event == engine::ui::CheckBoxEventType::Selected;
    // Drops an event that would not change anything, keeping bottomMenuShown and the menu's
    // visibility in step.
    if (show == bottomMenuShown) return;
    bottomMenuShown = show;
    if (bottomMenu) bottomMenu->setVisible(show);
}

// [SECTION] the seed pane

void GameMenuLayer::showCropPage(int landId) {
    if (!cropPane) return;
    if (cropPane->isVisible()) {
        selectedLandId = 0;
        cropPane->setVisible(false);
        return;
    }
    selectedLandId = landId;
    cropPane->setVisible(true);
    initCropPane();
}

void GameMenuLayer::initCropPane() {
    if (!seedList) return;
    // The pane is rebuilt at each opening so that quantities and growth times are current; without
    // this the new cards would be laid over the old ones.
    seedList->removeAllChildren();
    GameDataManage* store = GameDataManage::getInstance();
    if (store->getSeedItemsCount() == 0) {
        addEmptyPane();
        return;
    }
    float x = kFirstCardX;
    for (const auto& [key, stock] : store->getWareHouseSeedDynamicData()) {
        addSeedCard(*stock, x);
        x += kCardSpacing;
    }
    // After the loop x is one spacing past the last card, so taking off the first offset leaves
    // one slot per card: three cards at 100, 300 and 500 end with x = 700 and a width of 600. The
    // height equals that of the view, leaving nothing to scroll vertically.
    seedList->setInnerContainerSize({x - kFirstCardX, seedList->getContentSize().height});
}

// Fills the list with a message and a button to the shop when there is no seed in stock. Both are
// children of seedList, so the next initCropPane or onExit clears them like cards.
void GameMenuLayer::addEmptyPane() {
    const engine::Size view = seedList->getContentSize();
    seedList->addChild(blackLabel(kEmptyPane, 30, {view.width * 0.5f, view.height * 0.8f}));
    engine::Ptr<engine::ui::Button> shop = engine::ui::Button::create(kShopBoard, kShopBoard, kShopBoard);
    shop->addTouchEventListener([this](engine::ui::Widget*, engine::ui::TouchEventType event) {
        if (event == engine::ui::TouchEventType::Began) openPanel(MenuShop, true);
    });
    shop->setAnchorPoint({0.5f, 0.5f});
    shop->setPosition(view.width * 0.5f, view.height * 0.5f);
    engine::Ptr<engine::Sprite> sign = engine::Sprite::create(kShopSign);
    // The sign's position is relative to the board it is added to, hence the board's own size and
    // not that of the view.
    sign->setPosition(shop->getContentSize().width * 0.5f, shop->getContentSize().height * 0.5f);
    shop->addChild(sign);
    seedList->addChild(shop);
}

// A stocked seed whose catalog record is missing still gets its card, with the catalog's defaults.
void GameMenuLayer::addSeedCard(const WareHouseSeedDynamicData& stock, float x) {
    std::shared_ptr<SeedStaticData> seed = GameDataManage::getInstance()->getSeedStaticData(stock.itemId);
    // Made once and kept, so `catalog` can refer to it just as it refers to a record held by
    // `seed`; neither case copies the record.
    static const SeedStaticData kUnknownSeed;
    const SeedStaticData& catalog = seed ? *seed : kUnknownSeed;
    engine::Ptr<engine::ui::Button> card = engine::ui::Button::create(kSeedCard, kSeedCard, kSeedCard);
    card->addTouchEventListener(
        [this](engine::ui::Widget* sender, engine::ui::TouchEventType event) { selectCropSeed(sender, event); });
    const engine::Size size = card->getContentSize();
    const float middle = size.width * 0.5f;
    // Centres a line across the card and turns its share into a height: on a card 200 high, the
    // name's 0.55 gives 110.
    auto at = [&](const SeedCardLabel& label) { return engine::Vec2{middle, size.height * label.heightShare}; };

    // The picture is looked up as kItemOutCome with the stock's item id, and this does not need
    // the catalog record.
    engine::Ptr<engine::Sprite> picture = engine::Sprite::create(TextureMapper::getElementTextureWithId(kItemOutCome, stock.itemId));
    picture->setPosition(middle, size.height * 0.75f);
    card->addChild(picture);
    card->addChild(blackLabel(catalog.name, kSeedName.size, at(kSeedName)));
    card->addChild(blackLabel("剩餘數量: " + std::to_string(stock.quantity), kSeedQuantity.size, at(kSeedQuantity)));
    card->addChild(blackLabel("可得經驗: " + std::to_string(catalog.exp), kSeedExperience.size, at(kSeedExperience)));
    card->addChild(blackLabel("所需時間\n" + DurationText::format(growthSecondsOf(catalog)), kSeedTime.size, at(kSeedTime)));
    card->setAnchorPoint({0.5f, 0.5f});
    // The tag is how selectCropSeed learns which seed was touched, since all cards share that
    // handler.
    card->setTag(stock.itemId);
    card->setPosition(x, kCardY);
    seedList->addChild(card);
}

void GameMenuLayer::selectCropSeed(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    const int seedId = sender->getTag();
    // The stock is read again at the touch, because it may have changed since the card was made
    // and the number on the card is not updated.
    std::shared_ptr<WareHouseSeedDynamicData> stock =
        GameDataManage::getInstance()->getWareHouseSeedDynamicDataByStaticId(seedId);
    if (stock && stock->quantity > 0) {
        popManureLayer(seedId, selectedLandId);
        return;
    }
    GameAlert::showOnRunningScene(AlertMessage, kNoSeeds, 0);
    // The pane closes when the seed has a stock record with nothing left; with no record at all it
    // stays open behind the alert.
    if (stock && cropPane) cropPane->setVisible(false);
}

// Hides the seed pane and opens the manure layer for this seed and land. The pane is hidden first,
// so it is closed even if the layer cannot be created.
void GameMenuLayer::popManureLayer(int seedId, int landId) {
    if (cropPane) cropPane->setVisible(false);
    engine::Ptr<ManureLayer> manure = ManureLayer::create();
    if (!manure) return;
    // Handed over before the layer joins the tree, so that it has its seed and land by the time it
    // enters.
    manure->setCropInfo(seedId, landId);
    addChild(manure, kPanelZOrder);
}

void GameMenuLayer::closeCropPanel(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::Ended && cropPane) cropPane->setVisible(false);
}

// The login tree is the registry's kept MenuLogin tree: the title sprites added to it are taken off
// again when the layer leaves, and handlers bound on it are dropped with the panel pattern's bindings.
// Typed passwords leave only as their digest and are never logged.
#include "game/ui/start/StartLayer.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/Text.h"
#include "game/net/AppVersion.h"
#include "game/data/Global.h"
#include "game/data/LocationGameData.h"
#include "game/ui/common/MusicManage.h"
#include "game/data/GameDataManage.h"
#include "game/data/UserData.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/start/PasswordDigest.h"
#include "game/ui/start/StoryLayer.h"
#include "game/ui/start/TermLayer.h"
#include "game/ui/common/SceneFlowPort.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr const char* kVersionText = "gameVersion";
constexpr const char* kStartPanel = "Panel_StartLayer";
constexpr const char* kAccountPanel = "Panel_AcountLayer";
constexpr const char* kRegisterPanel = "Panel_RegisterLayer";
constexpr const char* kLoadPanel = "Panel_LoadLayer";
constexpr const char* kAccountField = "TextField_Acount";
constexpr const char* kPasswordField = "TextField_Password";
constexpr const char* kRegisterAccountField = "TextField_register_acount";
constexpr const char* kRegisterPasswordField = "TextField_register_password";
constexpr const char* kRegisterConfirmPasswordField = "TextField_register_confirmPassword";
constexpr const char* kProgressBar = "ProgressBar_load";
constexpr const char* kLoginButton = "Button_Login";
constexpr const char* kBackButton = "Button_back";
constexpr const char* kUserLoginButton = "Button_UserLogin";
constexpr const char* kRegisterButton = "Button_Register";
constexpr const char* kRegisterSureButton = "Button_register_sure";
constexpr const char* kRegisterBackButton = "Button_register_back";

// The eight looping title sprites: the image widget whose place (position and parent) each takes,
// its frame folder and file prefix, and its z-order in that parent.
struct TitleLoop {
    const char* widget;
    const char* folder;
    const char* prefix;
    int zOrder;
};

constexpr TitleLoop kTitleLoops[] = {
    {"Image_tree_back", "shuback", "shul", 0}, {"Image_tree_pro", "shupro", "shur", 10},
    {"Image_famer", "ren", "ren", 0},          {"Image_grassOne", "caol", "caol", 10},
    {"Image_grassTwo", "caor", "caor", 10},    {"Image_shine", "guang", "guang", 10},
    {"Image_flower", "hua", "hua", 10},        {"Image_mushroom", "mogu", "mogu", 10},
};

constexpr const char* kGrowingTreeFolder = "shu";
constexpr const char* kGrowingTreePrefix = "shus";
constexpr int kGrowingTreeZOrder = 10;
// Names the scheduled call so that onExit can cancel it if the layer leaves before the login
// attempt is made.
constexpr const char* kAutoLoginKey = "DirctLogGame";

// Every name the start screen looks up in its layout, the title images included.
std::vector<engine::ui::LayoutName> loginLayoutNames() {
    std::vector<engine::ui::LayoutName> names = {
        {kVersionText, "Text"},
        {kStartPanel, "Panel"},
        {kAccountPanel, "Panel"},
        {kRegisterPanel, "Panel"},
        {kLoadPanel, "Panel"},
        {kAccountField, "TextField"},
        {kPasswordField, "TextField"},
        {kRegisterAccountField, "TextField"},
        {kRegisterPasswordField, "TextField"},
        {kRegisterConfirmPasswordField, "TextField"},
        {kProgressBar, "LoadingBar"},
        {kLoginButton, "Button"},
        {kBackButton, "Button"},
        {kUserLoginButton, "Button"},
        {kRegisterButton, "Button"},
        {kRegisterSureButton, "Button"},
        {kRegisterBackButton, "Button"},
    };
    for (const TitleLoop& loop : kTitleLoops) names.emplace_back(loop.widget, "ImageView");
    return names;
}

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuLogin), loginLayoutNames()};

// The requests of loader steps 1 to 10, in the order sent; the reply to the first request of a step
// advances the loader. Step 5 fetches nothing.
using LoaderRequest = void (LinkSever::*)();

// Step n uses entry n - 1, so the empty entry has to stay although runLoadStep passes step 5
// without reading it. With it removed, step 6 would send the requests of step 7, and step 10 would
// find no entry and send nothing, leaving the loader without a reply to go on from.
const std::vector<LoaderRequest> kRequestSteps[] = {
    // 1: the farm
    {&LinkSever::onHttpLandDynamicRequest, &LinkSever::onHttpCropDynamicRequest,
      &LinkSever::onHttpVersionCheckingRequest},
    // 2: catalogs and the warehouse
    {&LinkSever::onHttpStaticSeedRequest, &LinkSever::onHttpStaticConsumeRequest,
      &LinkSever::onHttpStaticOutComeRequest, &LinkSever::onHttpStaticFactoryOutComeRequest,
      &LinkSever::onHttpWareHouseSeedRequest, &LinkSever::onHttpWareHouseOutComeRequest,
      &LinkSever::onHttpWareHouseConsumeRequest, &LinkSever::onHttpWareHouseFactoryOutComeRequest},
    // 3: the factory
    {&LinkSever::onHttpFactoryStaticRequest, &LinkSever::onHttpFactoryDynamicRequest},
    // 4: partner items
    {&LinkSever::onHttpPartnerItemRequest},
    // 5: nothing to fetch
    {},
    // 6: research
    {&LinkSever::onHttpResearchListRequest, &LinkSever::onHttpGetGradeinfoRequest},
    // 7: dial prizes and messages
    {&LinkSever::onHttpGetDrawingItemRequest, &LinkSever::onHttpMessageExchangeRequestNoStartLayer},
    // 8: grades
    {&LinkSever::onHttpGetUserGradeInfoRequest},
    // 9: tasks
    {&LinkSever::onHttpTaskListRequest, &LinkSever::onHttpAcceptTaskRequest},
    // 10: sign-in rewards
    {&LinkSever::onHttpSigninRewardRequest},
};

constexpr int kPassedStep = 5;
// Steps 11 to 13 come right after the ten request steps and have their own cases in runLoadStep. A
// further request step would have to push these numbers up, since the cases are matched before the
// table is read.
constexpr int kAudioPreloadStep = 11;
constexpr int kUiPreloadStep = 12;
constexpr int kEnterGameStep = 13;

// Frame 3 with folder "shu" and prefix "shus" gives picture/animation/shu/shus0003.png. The three
// zeros are fixed text, not padding to a width: frame 10 would end in shus00010.png.
std::string titleFramePath(const char* folder, const char* prefix, int frame) {
    return std::string("picture/animation/") + folder + "/" + prefix + "000" + std::to_string(frame) + ".png";
}

engine::Ptr<engine::Animation> titleAnimation(const char* folder, const char* prefix, int frames, bool restore) {
    std::vector<std::string> paths;
    for (int frame = 1; frame <= frames; ++frame) paths.push_back(titleFramePath(folder, prefix, frame));
    return engine::Animation::create(paths, StartLayer::kFrameDelay, restore);
}

// This helper and the two below accept a null widget, so a widget the layout lacks is simply
// passed over; a missing field reads as empty text.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

std::string textOf(const engine::ui::TextField* field) { return field ? field->getString() : std::string(); }

void setText(engine::ui::TextField* field, const std::string& text) {
    if (field) field->setString(text);
}

}  // namespace

engine::Ptr<StartLayer> StartLayer::create() { return initialised(engine::Ptr<StartLayer>(new StartLayer())); }

StartLayer::StartLayer() : PanelLayer(MenuLogin, PanelOptions{.dimmed = false, .playsOpen = false}) { initData(); }

StartLayer::~StartLayer() { releaseData(); }

// Run by the constructor and, through releaseData, by the destructor. An empty storedPasswordShown
// means that no stored password was put in the password field, which passwordToSend relies on.
void StartLayer::initData() {
    loginTree = startPanel = accountPanel = registerPanel = loadPanel = nullptr;
    accountField = passwordField = nullptr;
    registerAccountField = registerPasswordField = registerConfirmPasswordField = nullptr;
    progressBar = nullptr;
    loadStep = 0;
    animationFrameCount = kAnimationFrameCount;
    backKeyState = kBackKeyQuits;
    loadStepCount = kLoadStepCount;
    storedPasswordShown.clear();
}

void StartLayer::releaseData() {
    initData();
    loadStepCount = 0;
}

// [SECTION] stage

void StartLayer::onEnter() {
    PanelLayer::onEnter();
    Global::getInstance()->startLayer = this;
    loginTree = getTree();
    if (!loginTree) return;
    engine::Size window = engine::Director::getInstance()->getWinSize();
    // With the anchor in the middle, the position given next is that of the tree's centre, so the
    // layout sits in the middle of the window whatever its size.
    loginTree->setAnchorPoint({0.5f, 0.5f});
    loginTree->setPosition(window.width / 2, window.height / 2);
    if (auto* version = kLayout.find<engine::ui::Text>(loginTree, kVersionText)) version->setString(kGameVersionText);
    LinkSever::getInstance()->onHttpVersionCheckingRequest();
    findWidgets();
    bindButtons();
    // Hidden at first: DirctLogGame shows the start panel when it finds no stored login, and goes
    // straight to the load panel when it does.
    setShown(startPanel, false);
}

void StartLayer::onExit() {
    // Cleared only while it still points here: if another StartLayer has entered in the meantime,
    // its pointer must survive this one's leaving.
    if (Global::getInstance()->startLayer == this) Global::getInstance()->startLayer = nullptr;
    unschedule(kAutoLoginKey);
    // The sprites hang in the kept tree, so they are taken off before the tree is let go;
    // otherwise the next opening would find them still there.
    removeTitleSprites();
    if (loginTree) loginTree->removeFromParent();
    loginTree = nullptr;
    PanelLayer::onExit();
}

void StartLayer::findWidgets() {
    accountPanel = kLayout.findNode(loginTree, kAccountPanel);
    loadPanel = kLayout.findNode(loginTree, kLoadPanel);
    startPanel = kLayout.findNode(loginTree, kStartPanel);
    registerPanel = kLayout.findNode(loginTree, kRegisterPanel);
    accountField = kLayout.find<engine::ui::TextField>(loginTree, kAccountField);
    passwordField = kLayout.find<engine::ui::TextField>(loginTree, kPasswordField);
    registerAccountField = kLayout.find<engine::ui::TextField>(loginTree, kRegisterAccountField);
    registerPasswordField = kLayout.find<engine::ui::TextField>(loginTree, kRegisterPasswordField);
    registerConfirmPasswordField = kLayout.find<engine::ui::TextField>(loginTree, kRegisterConfirmPasswordField);
    progressBar = kLayout.find<engine::ui::LoadingBar>(loginTree, kProgressBar);
}

void StartLayer::bindButtons() {
    // Wraps a member function as a touch callback. The inner lambda copies `this` and the method
    // pointer, because it runs after bindButtons has returned.
    auto handler = [this](void (StartLayer::*method)(Widget*, TouchEventType)) {
        return [this, method](Widget* sender, TouchEventType event) { (this->*method)(sender, event); };
    };
    bindTouch(kLoginButton, handler(&StartLayer::LogIn));
    bindTouch(kBackButton, handler(&StartLayer::BackFormLogin));
    bindTouch(kUserLoginButton, handler(&StartLayer::UserLogIn));
    bindTouch(kRegisterButton, handler(&StartLayer::UserRegister));
    setShown(bindTouch(kRegisterSureButton, handler(&StartLayer::Register)), true);
    setShown(bindTouch(kRegisterBackButton, handler(&StartLayer::RegisterBack)), true);
}

// Does what the key means in the present state: quit the game or leave the account panel. In
// another state, such as kBackKeyLoginSent, the key does nothing. BackFormLogin ignores its sender
// and acts only on Ended, hence the arguments.
void StartLayer::backKeyPressed() {
    if (backKeyState == kBackKeyQuits)
        engine::Director::getInstance()->end();
    else if (backKeyState == kBackKeyAccountPanel)
        BackFormLogin(nullptr, TouchEventType::Ended);
}

// [SECTION] title and automatic login

void StartLayer::initAnimation() {
    startTitleLoops();
    startGrowingTree();
    scheduleOnce([this](float dt) { DirctLogGame(dt); }, kAutoLoginDelay, kAutoLoginKey);
}

void StartLayer::startTitleLoops() {
    for (const TitleLoop& loop : kTitleLoops) {
        engine::Node* widget = kLayout.findNode(loginTree, loop.widget);
        // An image without a parent gives the sprite no place to hang, so it is skipped and the
        // other loops go on.
        if (!widget || !widget->getParent()) continue;
        // The still image makes way for its sprite; removeTitleSprites shows it again, using the
        // pair stored below.
        widget->setVisible(false);
        engine::Ptr<engine::Animation> animation =
            titleAnimation(loop.folder, loop.prefix, animationFrameCount, /*restore=*/true);
        engine::Ptr<engine::Sprite> sprite = engine::Sprite::create(titleFramePath(loop.folder, loop.prefix, 1));
        sprite->setPosition(widget->getPosition());
        widget->getParent()->addChild(sprite, loop.zOrder);
        sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        titleSprites.emplace_back(sprite, widget);
    }
}

// Played once and left on its last frame: the tree stays grown.
void StartLayer::startGrowingTree() {
    engine::Ptr<engine::Animation> animation =
        titleAnimation(kGrowingTreeFolder, kGrowingTreePrefix, kGrowingTreeFrameCount, /*restore=*/false);
    engine::Ptr<engine::Sprite> sprite = engine::Sprite::create(titleFramePath(kGrowingTreeFolder, kGrowingTreePrefix, 1));
    engine::Size window = engine::Director::getInstance()->getWinSize();
    sprite->setPosition(window.width / 2, window.height / 2);
    // Added to this layer and not to the login tree, so it is not listed in titleSprites for
    // removal.
    addChild(sprite, kGrowingTreeZOrder);
    sprite->runAction(engine::Animate::create(animation));
}

void StartLayer::removeTitleSprites() {
    for (auto& [sprite, widget] : titleSprites) {
        sprite->removeFromParent();
        widget->setVisible(true);
    }
    titleSprites.clear();
}

// Both a name and a password must be stored; with either one empty the start panel opens for the
// player to choose. Otherwise the load panel takes its place and the back key stops acting.
void StartLayer::DirctLogGame(float) {
    LocationGameData* stored = LocationGameData::getInstance();
    std::string name = stored->getUserName();
    std::string password = stored->getUserPassword();
    if (name.empty() || password.empty()) {
        setShown(startPanel, true);
        return;
    }
    setShown(accountPanel, false);
    setShown(startPanel, false);
    setShown(loadPanel, true);
    backKeyState = kBackKeyLoginSent;
    // enterLoadLayer stores the password in the form in which it is sent, so it goes out as read;
    // a digest of it would be a different string.
    LinkSever::getInstance()->onHttpLoginRequest(name, password);
}

// [SECTION] login

void StartLayer::UserLogIn(Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    LocationGameData* stored = LocationGameData::getInstance();
    if (textOf(accountField).empty()) setText(accountField, stored->getUserName());
    if (textOf(passwordField).empty()) {
        // Remembered so that passwordToSend can tell the stored value, left untouched, from a
        // newly typed password. Text already in the field is kept, and then nothing is remembered
        // here.
        storedPasswordShown = stored->getUserPassword();
        setText(passwordField, storedPasswordShown);
    }
    setShown(startPanel, false);
    setShown(accountPanel, true);
    backKeyState = kBackKeyAccountPanel;
}

void StartLayer::LogIn(Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    std::string name = textOf(accountField);
    std::string password = textOf(passwordField);
    if (!name.empty() && !password.empty()) {
        setShown(accountPanel, false);
        setShown(loadPanel, true);
        LinkSever::getInstance()->onHttpLoginRequest(name, passwordToSend(password));
    } else {
        GameAlert::showOnRunningScene(AlertMessage, kEmptyCredentialsText, 0);
    }
    backKeyState = kBackKeyLoginSent;
}

// The field can hold a typed password or the stored value put there by UserLogIn. The stored value
// is already in sending form and goes out unchanged; anything else is hashed. Change one character
// of the stored value and the whole text counts as a new password.
std::string StartLayer::passwordToSend(const std::string& typed) const {
    if (!storedPasswordShown.empty() && typed == storedPasswordShown) return typed;
    return PasswordDigest::md5Hex(typed);
}

void StartLayer::BackFormLogin(Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    setShown(startPanel, true);
    setShown(accountPanel, false);
    backKeyState = kBackKeyQuits;
}

void StartLayer::enterLoadLayer() {
    LocationGameData* stored = LocationGameData::getInstance();
    // LogIn only hides the account panel, so the fields can still be read here. The password goes
    // through passwordToSend as it did in LogIn, so that what is stored equals what was sent and
    // the automatic login can send it as it is.
    if (stored->getUserName().empty()) {
        stored->setUserName(textOf(accountField));
        stored->setUserPassword(passwordToSend(textOf(passwordField)));
    }
    loadData();
}

// [SECTION] registration

void StartLayer::UserRegister(Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Ptr<TermLayer> terms = TermLayer::create();
    if (scene && terms) scene->addChild(terms, kPanelZOrder);
}

void StartLayer::Register(Widget*, TouchEventType) {}

void StartLayer::RegisterBack(Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    // The tree is kept between openings, so the account and both passwords are cleared; otherwise
    // they would still stand there next time.
    setText(registerAccountField, "");
    setText(registerPasswordField, "");
    setText(registerConfirmPasswordField, "");
    setShown(startPanel, true);
    setShown(registerPanel, false);
    backKeyState = kBackKeyQuits;
}

void StartLayer::ContinueRegister() {
    // As with a login: the load panel stands in for the start panel while the registration is on
    // its way, so the terms cannot be accepted twice and two accounts made; registerFailed brings the
    // start panel back when no account came of it.
    setShown(startPanel, false);
    setShown(loadPanel, true);
    LinkSever::getInstance()->onHttpRegisterTokenRequest();
    // Unlike after a login, the back key still quits the game while the registration is on its
    // way.
    backKeyState = kBackKeyQuits;
}

void StartLayer::registerFailed() {
    setShown(loadPanel, false);
    setShown(startPanel, true);
    backKeyState = kBackKeyQuits;
}

// Hides the three other panels, whichever was open, so that the load panel stands alone, then
// moves the loader on.
void StartLayer::registerSucess() {
    setShown(accountPanel, false);
    setShown(startPanel, false);
    setShown(registerPanel, false);
    setShown(loadPanel, true);
    loadData();
}

// [SECTION] staged loader

void StartLayer::loadData() {
    // Raised before the step runs, because step 5 calls loadData again from inside runLoadStep and
    // must find the new number there; with the old one it would run the same step again without
    // end.
    ++loadStep;
    showStepProgress(0);
    runLoadStep(loadStep);
}

void StartLayer::showStepProgress(float fraction) {
    // The finished part of the current step counts as a fraction of one step: step 3 half done,
    // with a step count of 14, would give 3.5 / 14 * 100 = 25 percent.
    if (progressBar)
        progressBar->setPercent((static_cast<float>(loadStep) + fraction) / static_cast<float>(loadStepCount) * 100.0f);
}

// The cases take the steps that are not plain requests; the others go on to the table. Apart from
// step 5, a step does not start the next one here, so loadData has to be called again for the
// loader to go on.
void StartLayer::runLoadStep(int step) {
    switch (step) {
        case kPassedStep:
            // The nested call runs step 6, so the loader goes from step 4 to the research requests
            // in one go.
            loadData();
            return;
        case kAudioPreloadStep:
            MusicManage::getInstance()->preLoad();
            return;
        case kUiPreloadStep:
            UIManage::getInstance()->preLoad();
            return;
        case kEnterGameStep:
            enterGame();
            return;
        default:
            break;
    }
    // Keeps step - 1 inside the table; a call past step 13 ends here and sends nothing.
    if (step < 1 || step > static_cast<int>(std::size(kRequestSteps))) return;
    LinkSever* link = LinkSever::getInstance();
    for (LoaderRequest request : kRequestSteps[step - 1]) (link->*request)();
}

void StartLayer::enterGame() {
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    engine::Director* director = engine::Director::getInstance();
    if (StoryLayer::isDueFor(player.get())) {
        engine::Ptr<StoryLayer> story = StoryLayer::create();
        // With the story on the scene the method ends, and the game scene is not shown from here.
        // Without a running scene or a story layer, control falls through to the game scene below.
        if (engine::Scene* scene = director->getRunningScene(); scene && story) {
            scene->addChild(story, kPanelZOrder);
            return;
        }
    }
    if (SceneFlowPort* flow = SceneFlowPort::installed()) flow->showGameScene();
}

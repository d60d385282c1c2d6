// The switches show the stored settings, not the player's last tap, so a reopened panel shows what
// the game will do. The name field shows the nickname on each opening; the panel does not follow a
// change while it is up (the HUD does).
#include "game/ui/profile/UserInfoLayer.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/platform/WebOpener.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/data/LocationGameData.h"
#include "game/net/GameConfig.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/SceneFlowPort.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/profile/UserHeadChangeLayer.h"

namespace {

using engine::ui::TouchEventType;

// Connects the controls of one panel to the sound manager, the settings store and the server link.
// On entry each control is bound and then filled from the stored settings and the player's data.
// The two sound switches share one path: a SoundSwitch record names the getter, the two audio
// calls and the pictures, and flip and showSwitch work from that record alone. The button handlers
// act when the touch ends, so a press alone does nothing. A new name is sent to the server and is
// not written to the player's data here.
constexpr const char* kSwitchUserButton = "Button_switch";
constexpr const char* kCommunityButton = "fb_button";
constexpr const char* kMusicButton = "Button_music";
constexpr const char* kMusicImage = "Button_music/Image_music_des";
constexpr const char* kEffectButton = "Button_effect";
constexpr const char* kEffectImage = "Button_effect/Image_effect_des";
constexpr const char* kAvatarButton = "Button_changeAvatar";
constexpr const char* kSecondNoticeButton = "Button_notice";
constexpr const char* kNoticeButton = "notice";
constexpr const char* kTutorialButton = "tutorial";
constexpr const char* kMusicSlider = "Slider_music";
constexpr const char* kEffectSlider = "Slider_effect";
constexpr const char* kNameField = "TextField_farmName";
constexpr const char* kModifyButton = "Button_modify";

const engine::ui::LayoutContract kLayout{
    UIManage::layoutPathOf(MenuUserInfo),
    {{PanelLayer::kCloseButton, "Button"}, {kSwitchUserButton, "Button"}, {kCommunityButton, "Button"},
     {kMusicButton, "Button"},            {kMusicImage, "ImageView"},     {kEffectButton, "Button"},
     {kEffectImage, "ImageView"},         {kAvatarButton, "Button"},      {kSecondNoticeButton, "Button"},
     {kNoticeButton, "Button"},           {kTutorialButton, "Button"},    {kMusicSlider, "Slider"},
     {kEffectSlider, "Slider"},           {kNameField, "TextField"},      {kModifyButton, "Button"}}};

bool ended(TouchEventType event) { return event == TouchEventType::Ended; }

void playClose() { MusicManage::getInstance()->playEffect(kEffectClose); }

// Rounds to the nearest percent because a float product can land just below the whole number:
// 28.999998 becomes 29, where a plain cast would give 28 and the slider would show a step less
// than was set.
int percentOf(float volume) { return static_cast<int>(std::lround(volume * 100)); }

// The slider's whole percent as a volume.
float volumeOf(const engine::ui::Slider& slider) { return static_cast<float>(slider.getPercent()) / 100.0f; }

// The order of the members matters: getter, switch-off call, switch-on call, then the picture node
// with its on and off faces. Both audio calls have the same type, and so do the pictures, so a
// swapped pair would compile and turn the switch round.
const UserInfoLayer::SoundSwitch kMusicSwitch{&LocationGameData::getMusic, &MusicManage::pauseMusic,
                                              &MusicManage::replayMusic, kMusicImage, UserInfoLayer::kMusicOnPicture,
                                              UserInfoLayer::kMusicOffPicture};
const UserInfoLayer::SoundSwitch kEffectSwitch{&LocationGameData::getEffect, &MusicManage::pauseEffect,
                                               &MusicManage::replayEffect, kEffectImage, UserInfoLayer::kEffectOnPicture,
                                               UserInfoLayer::kEffectOffPicture};

}  // namespace

engine::Ptr<UserInfoLayer> UserInfoLayer::create() {
    return initialised(engine::Ptr<UserInfoLayer>(new UserInfoLayer()));
}

UserInfoLayer::UserInfoLayer() : PanelLayer(MenuUserInfo) {}

void UserInfoLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    // The button is bound and then hidden; bindTouch hands back the node, or null when there is
    // none to hide.
    if (engine::Node* button = bindTouch(kSwitchUserButton, &UserInfoLayer::switchUser)) button->setVisible(false);
    bindTouch(kCommunityButton, &UserInfoLayer::externalButtonLink);
    bindTouch(kMusicButton, &UserInfoLayer::musicClick);
    bindTouch(kEffectButton, &UserInfoLayer::effectClick);
    LocationGameData* settings = LocationGameData::getInstance();
    // This only draws the stored state. Showing a switch makes no audio call, so opening the panel
    // does not itself pause or restart a sound.
    showSwitch(kMusicSwitch, settings->getMusic());
    showSwitch(kEffectSwitch, settings->getEffect());
    for (const char* hidden : {kAvatarButton, kSecondNoticeButton})
        if (engine::Node* button = kLayout.findNode(tree, hidden)) button->setVisible(false);
    bindTouch(kNoticeButton, &UserInfoLayer::notice);
    bindTouch(kTutorialButton, &UserInfoLayer::tutorial);

    // The stored volume is a fraction and the slider counts in percent, so 0.35 is shown as 35. A
    // layout without the slider skips this step and the rest of the panel is still set up.
    if (engine::ui::Slider* music = bindSlider(kMusicSlider, &UserInfoLayer::musicVolumeChange))
        music->setPercent(percentOf(settings->getMusicVolume()));
    if (engine::ui::Slider* effect = bindSlider(kEffectSlider, &UserInfoLayer::effectVolumeChange))
        effect->setPercent(percentOf(settings->getEffectVolume()));

    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    if (auto* name = kLayout.find<engine::ui::TextField>(tree, kNameField)) name->setString(player ? player->nickname : "");
    bindTouch(kModifyButton, &UserInfoLayer::changeNameClick);
}

void UserInfoLayer::showSwitch(const SoundSwitch& sound, bool on) {
    if (auto* view = kLayout.find<engine::ui::ImageView>(getTree(), sound.image))
        view->loadTexture(on ? sound.onPicture : sound.offPicture);
}

// Reads the setting once, before the audio call, because that call changes what is stored. If
// music is on, on is true, so pauseMusic runs and the off picture is drawn from !on. Reading the
// setting again for the picture would make !on show the wrong face.
void UserInfoLayer::flip(const SoundSwitch& sound) {
    bool on = (LocationGameData::getInstance()->*sound.stored)();
    (MusicManage::getInstance()->*(on ? sound.switchOff : sound.switchOn))();
    showSwitch(sound, !on);
}

void UserInfoLayer::musicClick(engine::ui::Widget*, TouchEventType event) {
    if (ended(event)) flip(kMusicSwitch);
}

void UserInfoLayer::effectClick(engine::ui::Widget*, TouchEventType event) {
    if (ended(event)) flip(kEffectSwitch);
}

void UserInfoLayer::musicVolumeChange(engine::ui::Slider* sender, engine::ui::SliderEventType event) {
    // Other slider events are ignored. A slider at 35 percent sets the volume to 0.35, and each
    // change of the percent is passed on during a drag as well as at its end.
    if (event == engine::ui::SliderEventType::PercentChanged) MusicManage::getInstance()->setMusicVolume(volumeOf(*sender));
}

void UserInfoLayer::effectVolumeChange(engine::ui::Slider* sender, engine::ui::SliderEventType event) {
    if (event == engine::ui::SliderEventType::PercentChanged) MusicManage::getInstance()->setEffectVolume(volumeOf(*sender));
}

void UserInfoLayer::changeNameClick(engine::ui::Widget*, TouchEventType event) {
    if (!ended(event)) return;
    // The sound answers the tap itself, so it plays even when the checks below find nothing to
    // send.
    playClose();
    auto* field = kLayout.find<engine::ui::TextField>(getTree(), kNameField);
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    // The typed text is compared with the stored nickname, not with the last text sent. An
    // unchanged name costs no request, but a second tap before the stored nickname changes sends
    // the same name again.
    if (!field || !player || field->getString() == player->nickname) return;
    LinkSever::getInstance()->onHttpModifyUserNameRequest(field->getString());
}

void UserInfoLayer::notice(engine::ui::Widget*, TouchEventType event) {
    if (!ended(event)) return;
    playClose();
    LinkSever::getInstance()->onHttpGameNoticeRequest();
}

void UserInfoLayer::tutorial(engine::ui::Widget*, TouchEventType event) {
    if (!ended(event)) return;
    playClose();
    FeaturePanels::open(MenuTutorial, 0);
}

void UserInfoLayer::externalButtonLink(engine::ui::Widget*, TouchEventType event) {
    if (!ended(event)) return;
    playClose();
    engine::WebOpener::getInstance()->open(GameConfig::getInstance().communityPageUrl);
}

void UserInfoLayer::switchUser(engine::ui::Widget*, TouchEventType event) {
    if (!ended(event)) return;
    // Both account fields are overwritten before the flow is asked to leave, so the start screen
    // cannot pick up the old account from the store. When no flow is installed, the fields are
    // still overwritten and the panel stays where it is.
    LocationGameData::getInstance()->setUserName("");
    LocationGameData::getInstance()->setUserPassword("");
    if (SceneFlowPort* flow = SceneFlowPort::installed()) flow->returnToStartScreen();
}

void UserInfoLayer::changeHeadClick(engine::ui::Widget*, TouchEventType event) {
    if (!ended(event)) return;
    playClose();
    // The chooser becomes a child of the running scene, not of this panel, so closing this panel
    // does not take the chooser with it. Without a running scene, or if create yields null, only
    // the sound is heard.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        if (engine::Ptr<UserHeadChangeLayer> chooser = UserHeadChangeLayer::create()) scene->addChild(chooser, kPanelZOrder);
}

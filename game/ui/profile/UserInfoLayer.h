// The player's profile and settings panel: the farm's name and its change, the music and sound-effect
// switches and volumes (kept in the settings store across launches), the game notice, the tutorial
// and the community page.
#pragma once

#include "engine/ui/Slider.h"
#include "game/ui/common/PanelLayer.h"

class LocationGameData;

class UserInfoLayer : public PanelLayer {
public:
    static constexpr const char* kMusicOnPicture = "picture/musicFlag/yinyueON.png";
    static constexpr const char* kMusicOffPicture = "picture/musicFlag/yinyueOFF.png";
    static constexpr const char* kEffectOnPicture = "picture/musicFlag/yinxiaoON.png";
    static constexpr const char* kEffectOffPicture = "picture/musicFlag/yinxiaoOFF.png";

    // A sound switch: the setting it shows, the two ways of the audio it flips, its picture and the
    // picture's two faces.
    struct SoundSwitch {
        bool (LocationGameData::*stored)() const;
        void (MusicManage::*switchOff)();
        void (MusicManage::*switchOn)();
        const char* image;
        const char* onPicture;
        const char* offPicture;
    };

    static engine::Ptr<UserInfoLayer> create();
    const char* className() const override { return "UserInfoLayer"; }

    void onEnter() override;

    // The switches turn the sound on or off, stored at once.
    void musicClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void effectClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The sliders set the volumes (percent / 100), stored at once.
    void musicVolumeChange(engine::ui::Slider* sender, engine::ui::SliderEventType event);
    void effectVolumeChange(engine::ui::Slider* sender, engine::ui::SliderEventType event);
    // Sends the typed name to the server when it differs from the current one.
    void changeNameClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void notice(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void tutorial(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void externalButtonLink(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // Forgets the stored account and goes back to a fresh start screen.
    void switchUser(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // Opens the avatar chooser.
    void changeHeadClick(engine::ui::Widget* sender, engine::ui::TouchEventType event);

private:
    UserInfoLayer();
    void showSwitch(const SoundSwitch& sound, bool on);
    void flip(const SoundSwitch& sound);
};

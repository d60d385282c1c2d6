// Plays the background music and the sound effects and applies the player's audio settings; the
// switches and volumes it changes are written to the settings store at once.
#pragma once

#include <string>

#include "engine/core/Singleton.h"

// The effects the panels play, by their file number.
inline constexpr int kEffectOpen = 1;     // opening a panel, buying
inline constexpr int kEffectClose = 2;    // closing a panel, switching a tab
inline constexpr int kEffectConfirm = 3;  // confirming an alert, claiming
inline constexpr int kEffectDial = 7;     // spinning the dial

class MusicManage {
public:
    static constexpr const char* kBackgroundMusic = "music/joyfulharvest.mp3";
    static constexpr int kEffectCount = 11;

    // Made on first use from the stored audio settings; lives to the end of the process.
    static MusicManage* getInstance();

    // Loads the music and the eleven effects, then advances the start screen's loader.
    void preLoad();
    // Looping; nothing while the music is switched off.
    void playMusic(const std::string& file);
    // Once; nothing while the effects are switched off.
    void playEffect(const std::string& file);
    // The same, by effect number ("music/<n>.wav").
    void playEffect(int number);
    // Switches the music off (stored) and stops it, keeping it loaded.
    void pauseMusic();
    // Switches the music on (stored) and plays the background music from its start.
    void replayMusic();
    // Switches the effects off (stored) and pauses those playing.
    void pauseEffect();
    // Switches the effects on (stored) and resumes the paused ones; missed ones are not replayed.
    void replayEffect();
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);

    bool isMusicOn() const { return musicOn; }
    bool isEffectOn() const { return effectOn; }

    // Takes the four stored audio settings and gives the volumes to the audio player.
    void initData();

private:
    friend class engine::Singleton<MusicManage>;
    MusicManage();

    bool musicOn = false;
    bool effectOn = false;
    float musicVolume = 0.0f;
    float effectVolume = 0.0f;
};

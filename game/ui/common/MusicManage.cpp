// Audio goes through the engine's player, which is silent on machines without sound and for missing
// files; the settings go through LocationGameData.
#include "game/ui/common/MusicManage.h"

#include "engine/core/Singleton.h"
#include "engine/platform/AudioPlayer.h"
#include "game/data/Global.h"
#include "game/data/LocationGameData.h"
#include "game/data/StartScreenPort.h"
#include "game/data/TextureMapper.h"

namespace {
engine::AudioPlayer& audio() { return *engine::AudioPlayer::getInstance(); }
}  // namespace

MusicManage* MusicManage::getInstance() { return engine::Singleton<MusicManage>::instance(); }

MusicManage::MusicManage() { initData(); }

void MusicManage::initData() {
    LocationGameData* stored = LocationGameData::getInstance();
    musicOn = stored->getMusic();
    effectOn = stored->getEffect();
    musicVolume = stored->getMusicVolume();
    effectVolume = stored->getEffectVolume();
    // The volumes are handed over even when a switch is off, because the switches are only looked
    // at when something is to be played.
    audio().setBackgroundMusicVolume(musicVolume);
    audio().setEffectsVolume(effectVolume);
}

void MusicManage::preLoad() {
    audio().preloadBackgroundMusic(kBackgroundMusic);
    // Effect numbers start at 1, so the loop runs from 1 to kEffectCount inclusive.
    for (int number = 1; number <= kEffectCount; ++number)
        audio().preloadEffect(TextureMapper::getMusicTextureWithId(number));
    // The start screen may be absent, and then only the loading is done.
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->loadData();
}

void MusicManage::playMusic(const std::string& file) {
    // A file asked for while the music is off is not remembered; switching it on later starts
    // kBackgroundMusic instead.
    if (musicOn) audio().playBackgroundMusic(file, true);
}

void MusicManage::playEffect(const std::string& file) {
    if (effectOn) audio().playEffect(file);
}

// Goes through the overload above, so the effects switch is checked there for numbers too.
void MusicManage::playEffect(int number) { playEffect(TextureMapper::getMusicTextureWithId(number)); }

void MusicManage::pauseMusic() {
    LocationGameData::getInstance()->setMusic(false);
    musicOn = false;
    // The music is stopped, not paused, which is why replayMusic has to start it again.
    audio().stopBackgroundMusic();
}

void MusicManage::replayMusic() {
    LocationGameData::getInstance()->setMusic(true);
    musicOn = true;
    audio().playBackgroundMusic(kBackgroundMusic, true);
}

void MusicManage::pauseEffect() {
    LocationGameData::getInstance()->setEffect(false);
    effectOn = false;
    // Deals with the effects already sounding; effectOn keeps new ones from starting.
    audio().pauseAllEffects();
}

void MusicManage::replayEffect() {
    LocationGameData::getInstance()->setEffect(true);
    effectOn = true;
    audio().resumeAllEffects();
}

void MusicManage::setMusicVolume(float volume) {
    // Changing a volume leaves the switch alone: music that is off stays off.
    musicVolume = volume;
    LocationGameData::getInstance()->setMusicVolume(volume);
    audio().setBackgroundMusicVolume(volume);
}

void MusicManage::setEffectVolume(float volume) {
    effectVolume = volume;
    LocationGameData::getInstance()->setEffectVolume(volume);
    audio().setEffectsVolume(volume);
}

// The player records every request, then hands it to the mixer when there is one and the file exists.
#include "engine/platform/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SdlAudioMixer.h"

namespace engine {

namespace {
float toUnitRange(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    static AudioPlayer instance;
    return &instance;
}

AudioPlayer::AudioPlayer(Output output) {
    if (output == Output::Automatic) mixer_ = SdlAudioMixer::open();
}

AudioPlayer::~AudioPlayer() = default;

std::string AudioPlayer::locate(const std::string& name) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty() && reportedMissing_.insert(name).second) Log::warn("sound file not found: " + name);
    return path;
}

void AudioPlayer::preloadBackgroundMusic(const std::string& name) {
    state_.preloadedMusic = name;
    if (!mixer_) return;
    if (std::string path = locate(name); !path.empty()) mixer_->preloadMusic(path);
}

void AudioPlayer::playBackgroundMusic(const std::string& name, bool loop) {
    state_.musicName = name;
    state_.musicPlaying = true;
    state_.musicPaused = false;
    state_.musicLooping = loop;
    if (!mixer_) return;
    if (std::string path = locate(name); !path.empty()) mixer_->playMusic(path, loop);
    else mixer_->stopMusic();
}

void AudioPlayer::stopBackgroundMusic() {
    state_.musicPlaying = false;
    state_.musicPaused = false;
    if (mixer_) mixer_->stopMusic();
}

void AudioPlayer::pauseBackgroundMusic() {
    if (!state_.musicPlaying) return;
    state_.musicPaused = true;
    if (mixer_) mixer_->pauseMusic();
}

void AudioPlayer::resumeBackgroundMusic() {
    if (!state_.musicPaused) return;
    state_.musicPaused = false;
    if (mixer_) mixer_->resumeMusic();
}

void AudioPlayer::setBackgroundMusicVolume(float volume) {
    state_.musicVolume = toUnitRange(volume);
    if (mixer_) mixer_->setMusicVolume(state_.musicVolume);
}

void AudioPlayer::preloadEffect(const std::string& name) {
    auto& preloaded = state_.preloadedEffects;
    if (std::find(preloaded.begin(), preloaded.end(), name) == preloaded.end()) preloaded.push_back(name);
    if (!mixer_) return;
    if (std::string path = locate(name); !path.empty()) mixer_->preloadEffect(path);
}

void AudioPlayer::playEffect(const std::string& name) {
    ++state_.effectsPlayed;
    state_.lastEffect = name;
    if (!mixer_) return;
    if (std::string path = locate(name); !path.empty()) mixer_->playEffect(path);
}

void AudioPlayer::pauseAllEffects() {
    state_.effectsPaused = true;
    if (mixer_) mixer_->pauseAllEffects();
}

void AudioPlayer::resumeAllEffects() {
    state_.effectsPaused = false;
    if (mixer_) mixer_->resumeAllEffects();
}

void AudioPlayer::setEffectsVolume(float volume) {
    state_.effectsVolume = toUnitRange(volume);
    if (mixer_) mixer_->setEffectsVolume(state_.effectsVolume);
}

}  // namespace engine

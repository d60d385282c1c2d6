// Background music and sound effects by data-file name. Missing files and machines without sound are
// silent, never errors; what was asked is recorded either way, so tests can observe it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SdlAudioMixer;

// What the game has asked for, whatever the device made of it.
struct AudioState {
    std::string musicName;  // the last music played
    bool musicPlaying = false;  // started and not stopped (paused music still counts)
    bool musicPaused = false;
    bool musicLooping = false;
    float musicVolume = 1.0f;
    std::vector<std::string> preloadedEffects;  // first preload of each, in order
    std::string preloadedMusic;
    int effectsPlayed = 0;
    std::string lastEffect;
    bool effectsPaused = false;
    float effectsVolume = 1.0f;
};

class AudioPlayer {
public:
    enum class Output { Automatic, Silent };

    static AudioPlayer* getInstance();
    // Automatic opens the sound device and falls back to silence (also for SDL_AUDIODRIVER=dummy).
    explicit AudioPlayer(Output output = Output::Automatic);
    ~AudioPlayer();

    bool isSilent() const { return mixer_ == nullptr; }
    const AudioState& state() const { return state_; }

    void preloadBackgroundMusic(const std::string& name);
    // Starts from the beginning.
    void playBackgroundMusic(const std::string& name, bool loop = true);
    // Keeps the music loaded for the next play.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Volumes are 0..1; values outside are brought to the nearest end (NaN to 0).
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& name);
    void playEffect(const std::string& name);
    // Resume continues the effects that were paused; it replays nothing.
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);

private:
    // The full path of a data file, or "" (one log line per missing name).
    std::string locate(const std::string& name);

    std::unique_ptr<SdlAudioMixer> mixer_;
    AudioState state_;
    std::set<std::string> reportedMissing_;
};

}  // namespace engine

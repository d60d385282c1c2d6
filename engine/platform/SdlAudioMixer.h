// The one place that touches SDL2_mixer: an open audio device with loaded music and effects by path.
// open() gives none on a machine without a usable device, so callers fall back to silence.
#pragma once

#include <map>
#include <memory>
#include <string>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudioMixer {
public:
    // None (with one log line) when the driver is "dummy" or the device cannot be opened.
    static std::unique_ptr<SdlAudioMixer> open();
    ~SdlAudioMixer();
    SdlAudioMixer(const SdlAudioMixer&) = delete;
    SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

    // Paths are full paths of existing files; a file the mixer cannot decode stays silent.
    void preloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);  // 0..1

    void preloadEffect(const std::string& path);
    void playEffect(const std::string& path);
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);  // 0..1

private:
    SdlAudioMixer() = default;
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);

    // A path that failed to load maps to nullptr, so it is reported once and not retried.
    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine

// SDL audio subsystem and SDL2_mixer: opened once, everything loaded is freed before the device closes.
#include "engine/platform/SdlAudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kEffectChannels = 16;

// Adding 0.5 rounds to the nearest step instead of cutting off. With a maximum of 128, 0.7 gives
// 89.6 and becomes 90.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioMixer> SdlAudioMixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warn(std::string("no audio (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver opens without trouble but plays nothing, so it is treated as having no
    // device.
    if (driver && std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Mix_Init returns the formats that are ready, hence the mask. A missing MP3 decoder is not
    // fatal, since effects can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) Log::warn("no MP3 decoder; music files stay silent");
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Log::warn(std::string("cannot open the audio device (") + Mix_GetError() + "); sound is off");
        // Undoes the earlier steps in reverse order, so a failed open leaves nothing initialised.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // This is also the limit on effects sounding at once.
    Mix_AllocateChannels(kEffectChannels);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlAudioMixer>(new SdlAudioMixer());
}

SdlAudioMixer::~SdlAudioMixer() {
    // Playback stops first, then music and chunks are freed while the mixer is still open, and the
    // device and subsystem close last. Entries that failed to load are nullptr and are skipped.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, music] : music_) {
        if (music) Mix_FreeMusic(music);
    }
    for (auto& [path, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

_Mix_Music* SdlAudioMixer::music(const std::string& path) {
    // One lookup both finds a known path and reserves the slot for a new one. What is loaded stays
    // in the map until the destructor, so callers must not free it.
    auto [it, added] = music_.try_emplace(path, nullptr);
    if (added) {
        it->second = Mix_LoadMUS(path.c_str());
        if (!it->second) Log::warn("cannot play music " + path + ": " + Mix_GetError());
    }
    return it->second;
}

Mix_Chunk* SdlAudioMixer::effect(const std::string& path) {
    auto [it, added] = effects_.try_emplace(path, nullptr);
    if (added) {
        // The stream is closed here rather than by the mixer, which leaks it when decoding fails.
        if (SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb")) {
            // The 0 tells the mixer to leave the stream open. It can be closed straight after,
            // because the chunk holds its decoded samples in memory.
            it->second = Mix_LoadWAV_RW(stream, 0);
            SDL_RWclose(stream);
        }
        // Reached both when the file could not be opened and when it could not be decoded.
        if (!it->second) Log::warn("cannot play sound " + path + ": " + Mix_GetError());
    }
    return it->second;
}

void SdlAudioMixer::preloadMusic(const std::string& path) { music(path); }

void SdlAudioMixer::playMusic(const std::string& path, bool loop) {
    // For music the count is the number of plays, so 1 is once and -1 is endless.
    if (_Mix_Music* m = music(path)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlAudioMixer::stopMusic() { Mix_HaltMusic(); }

void SdlAudioMixer::pauseMusic() { Mix_PauseMusic(); }

void SdlAudioMixer::resumeMusic() { Mix_ResumeMusic(); }

void SdlAudioMixer::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

void SdlAudioMixer::preloadEffect(const std::string& path) { effect(path); }

void SdlAudioMixer::playEffect(const std::string& path) {
    if (Mix_Chunk* chunk = effect(path)) {
        // -1 asks for any free channel, and 0 means no repeats. When all are busy the result is -1
        // and the effect is dropped.
        int channel = Mix_PlayChannel(-1, chunk, 0);
        // Volume belongs to the channel, which is known only after the mixer has picked one.
        if (channel >= 0) Mix_Volume(channel, mixerVolume(effectsVolume_));
    }
}

// Channel -1 addresses every effect channel; music is separate and keeps playing.
void SdlAudioMixer::pauseAllEffects() { Mix_Pause(-1); }

void SdlAudioMixer::resumeAllEffects() { Mix_Resume(-1); }

void SdlAudioMixer::setEffectsVolume(float volume) {
    // Kept for effects started later; the call below changes the channels at once.
    effectsVolume_ = volume;
    Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine

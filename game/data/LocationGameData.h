// The client's only persistent local state: the first-run flag and the four audio settings in the
// settings store, the two login credentials in the credential store (never in the settings file,
// never logged). Every write is on disk when the call returns, but for the two volumes, which a
// slider changes many times a second: they are written once the slider rests.
#pragma once

#include <string>

class LocationGameData {
public:
    static constexpr const char* kFristLoginKey = "FristLogin";
    static constexpr const char* kUserNameKey = "UserName";
    static constexpr const char* kPasswordKey = "Password";
    static constexpr const char* kMusicStateKey = "MusicState";
    static constexpr const char* kEffectStateKey = "EffectState";
    static constexpr const char* kMusicVolumeKey = "MusicVolume";
    static constexpr const char* kEffectVolumeKey = "EffectVolume";

    static LocationGameData* getInstance();

    // True exactly once per installation: the first call marks the flag as it answers.
    bool getIsFristLogin();
    void setFristLogin();

    std::string getUserName() const;
    void setUserName(const std::string& name);
    // The MD5 hex digest of the password, or the value a quick registration was given.
    std::string getUserPassword() const;
    void setUserPassword(const std::string& password);

    bool getMusic() const;
    void setMusic(bool on);
    bool getEffect() const;
    void setEffect(bool on);
    // Volumes are stored as given, without clamping.
    float getMusicVolume() const;
    void setMusicVolume(float volume);
    float getEffectVolume() const;
    void setEffectVolume(float volume);

private:
    LocationGameData() = default;
};

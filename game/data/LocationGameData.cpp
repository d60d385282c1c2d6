// A thin layer over the engine's two stores; a missing key reads as its default (false, 0.0, "").
#include "game/data/LocationGameData.h"

#include "engine/platform/CredentialStore.h"
#include "engine/platform/SettingsStore.h"

namespace {
// Maps the client's named local values onto two engine stores, settings for flags and volumes and
// credentials for the login pair. The object caches nothing, so each getter asks its store again.
// Only the first-run query also writes.
engine::SettingsStore& settings() { return *engine::SettingsStore::getInstance(); }
engine::CredentialStore& credentials() { return *engine::CredentialStore::getInstance(); }
}  // namespace

LocationGameData* LocationGameData::getInstance() {
    static LocationGameData instance;
    return &instance;
}

bool LocationGameData::getIsFristLogin() {
    // The stored flag means that the first run is over, the opposite of the answer. The first call
    // reads false, stores true and returns true; the next reads true and returns false.
    if (settings().getBool(kFristLoginKey, false)) return false;
    setFristLogin();
    return true;
}

// Called on its own, this makes the next getIsFristLogin answer false.
void LocationGameData::setFristLogin() { settings().setBool(kFristLoginKey, true); }

std::string LocationGameData::getUserName() const { return credentials().get(kUserNameKey); }

void LocationGameData::setUserName(const std::string& name) { credentials().set(kUserNameKey, name); }

std::string LocationGameData::getUserPassword() const { return credentials().get(kPasswordKey); }

void LocationGameData::setUserPassword(const std::string& password) { credentials().set(kPasswordKey, password); }

bool LocationGameData::getMusic() const { return settings().getBool(kMusicStateKey, false); }

void LocationGameData::setMusic(bool on) { settings().setBool(kMusicStateKey, on); }

bool LocationGameData::getEffect() const { return settings().getBool(kEffectStateKey, false); }

void LocationGameData::setEffect(bool on) { settings().setBool(kEffectStateKey, on); }

// A result of 0.0 can mean a stored silence or a volume never set; callers cannot tell them apart.
float LocationGameData::getMusicVolume() const { return settings().getFloat(kMusicVolumeKey, 0.0f); }

void LocationGameData::setMusicVolume(float volume) { settings().setFloatWhenSettled(kMusicVolumeKey, volume); }

float LocationGameData::getEffectVolume() const { return settings().getFloat(kEffectVolumeKey, 0.0f); }

void LocationGameData::setEffectVolume(float volume) { settings().setFloatWhenSettled(kEffectVolumeKey, volume); }

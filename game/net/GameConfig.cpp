// Built-in defaults of the addresses; the access key is the server's published form key.
#include "game/net/GameConfig.h"

#include "engine/platform/SettingsStore.h"

namespace {
// Keeps one process-wide set of addresses and the access key. The constructor fills in the
// defaults, loadFromSettings overwrites those with a stored key, and announceUrl is worked out
// from the current API base at each call, so it follows an override.
constexpr const char* kAnnouncePath = "/webadmin/announce/current.php";
}  // namespace

GameConfig& GameConfig::getInstance() {
    static GameConfig config;
    return config;
}

GameConfig::GameConfig()
    : apiBaseUrl("https://api.foothillfarm.example/v3/www/index.php/api/"),
      resourceBaseUrl("http://res.foothillfarm.example:8080/"),
      archiveUrl("https://api.foothillfarm.example/res/exchangeItems.zip"),
      accessKey("QWZKPLVBNXJYTCD"),
      storePageUrl("https://play.google.com/store/apps/details?id=example.foothillfarm"),
      communityPageUrl("https://www.facebook.com/foothillfarm.example") {}

void GameConfig::loadFromSettings() {
    auto* settings = engine::SettingsStore::getInstance();
    auto take = [settings](const char* key, std::string& field) {
        // An absent key leaves the field as it was, so settings may name just some of the
        // addresses.
        if (settings->has(key)) field = settings->getString(key, field);
    };
    take(kApiBaseUrlKey, apiBaseUrl);
    take(kResourceBaseUrlKey, resourceBaseUrl);
    take(kArchiveUrlKey, archiveUrl);
    take(kAccessKeyKey, accessKey);
    take(kStorePageUrlKey, storePageUrl);
    take(kCommunityPageUrlKey, communityPageUrl);
}

std::string GameConfig::announceUrl() const {
    // scheme://host[:port] of the API base, then the announcement path.
    size_t schemeEnd = apiBaseUrl.find("://");
    size_t hostEnd = schemeEnd == std::string::npos ? std::string::npos : apiBaseUrl.find('/', schemeEnd + 3);
    // Without a scheme or a path slash the whole base serves as the origin.
    std::string origin = hostEnd == std::string::npos ? apiBaseUrl : apiBaseUrl.substr(0, hostEnd);
    return origin + kAnnouncePath;
}

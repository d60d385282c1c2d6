// Where the game's server lives and the other addresses and keys the client uses. Built-in defaults,
// overridden by the player's data-folder settings, overridden by the host's command line.
#pragma once

#include <string>

class GameConfig {
public:
    static GameConfig& getInstance();

    // Settings keys in the data folder's settings file.
    static constexpr const char* kApiBaseUrlKey = "ApiBaseUrl";
    static constexpr const char* kResourceBaseUrlKey = "ResourceBaseUrl";
    static constexpr const char* kArchiveUrlKey = "ArchiveUrl";
    static constexpr const char* kAccessKeyKey = "AccessKey";
    static constexpr const char* kStorePageUrlKey = "StorePageUrl";
    static constexpr const char* kCommunityPageUrlKey = "CommunityPageUrl";

    // Takes every key present in the player's settings store.
    void loadFromSettings();

    // Root of every API path; ends with "/v3/www/index.php/api/".
    std::string apiBaseUrl;
    // Root of the resource server (an http address with a port); ends with "/".
    std::string resourceBaseUrl;
    // The picture archive download.
    std::string archiveUrl;
    // The "pky" field of the requests that carry it.
    std::string accessKey;
    // Opened by the update-required alert.
    std::string storePageUrl;
    // Opened by the profile panel's community button.
    std::string communityPageUrl;

    // The announcement address: the API host with its own path.
    std::string announceUrl() const;

private:
    GameConfig();
};

// Player data layout: <data-dir>/settings.json, <data-dir>/private/credentials (0700 folder, 0600
// file), <data-dir>/writable/ for downloaded pictures.
#include "host/HostRuntime.h"

#include "engine/platform/CredentialStore.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"

namespace host {

// Points the engine's shared file, settings and credential objects at the folders from the
// options, then builds the HTTP chain. A request enters the recording client, which passes it to
// the curl client it refers to. The recording client is installed as the engine's instance last,
// once both exist, and is taken out again on destruction.
HostRuntime::HostRuntime(const HostOptions& options) : options_(options) {
    engine::FileUtils::createDirectories(options.dataDir, 0700);
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({options.assetsDir});
    files->setWritablePath(options.dataDir + "/writable/");
    engine::SettingsStore::getInstance()->setFilePath(options.dataDir + "/settings.json");
    engine::CredentialStore::getInstance()->setFilePath(options.dataDir + "/private/credentials");

    engine::CurlHttpOptions http;
    http.order = options.headless ? engine::CurlHttpOptions::DeliveryOrder::Send
                                  : engine::CurlHttpOptions::DeliveryOrder::Completion;
    curl_ = std::make_unique<engine::CurlHttpClient>(http);
    recording_ = std::make_unique<RecordingHttpClient>(*curl_);
    engine::HttpClient::setInstance(recording_.get());
}

// The instance is cleared before the members are destroyed, so it never points at a dead client.
// `recording_` is declared after `curl_` and therefore goes first, while the client it refers to
// still exists.
HostRuntime::~HostRuntime() { engine::HttpClient::setInstance(nullptr); }

bool HostRuntime::stopServer() {
    if (!stopServer_) return false;
    stopServer_();
    return true;
}

}  // namespace host

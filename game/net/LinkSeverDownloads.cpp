// The two file downloads: the resource picture, saved as a PNG, and the partner picture archive,
// unpacked into the writable folder. Neither carries the access key or a JSON reply.
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/ZipArchive.h"
#include "engine/render/Image.h"
#include "game/net/AlertPort.h"
#include "game/net/GameConfig.h"
#include "game/net/LinkSever.h"

namespace {

constexpr const char* kResourcePath = "res/001/working.png";
constexpr const char* kResourceFileName = "6_64.png";

// The resource is a PNG file; a body of any other kind is not the picture that was asked for.
bool hasPngSignature(std::span<const unsigned char> bytes) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin());
}

}  // namespace

void LinkSever::onHttpResourceRequest() {
    send(resourceBaseUrl + kResourcePath, "",
         [this](const engine::HttpResponse* response) { onHttpResourceResponse(response); }, Blocking::No);
}

void LinkSever::onHttpResourceResponse(const engine::HttpResponse* response) {
    if (!response) return;
    if (!response->succeeded) {
        onHttpErrorMessages(AlertNetworkError, "", 0);
        return;
    }
    std::span bytes(reinterpret_cast<const unsigned char*>(response->body.data()), response->body.size());
    std::optional<engine::Image> picture;
    if (hasPngSignature(bytes)) picture = engine::Image::decode(bytes);
    if (!picture) {
        engine::Log::warn(std::string("resource picture ") + kResourcePath + ": the download is not a PNG picture");
        return;
    }
    picture->saveToPng(engine::FileUtils::getInstance()->getWritablePath() + kResourceFileName);
}

void LinkSever::onHttpZipRequest() {
    send(GameConfig::getInstance().archiveUrl, "",
         [this](const engine::HttpResponse* response) { onHttpZipResponse(response); }, Blocking::No);
}

void LinkSever::onHttpZipResponse(const engine::HttpResponse* response) {
    if (!response || !response->succeeded) return;
    engine::ZipArchive archive;
    if (!archive.openFromMemory(response->body)) return;
    archive.extractAll(engine::FileUtils::getInstance()->getWritablePath());
}

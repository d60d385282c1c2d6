// The two file downloads: the resource picture, saved as a PNG, and the partner picture archive,
// unpacked into the writable folder on the worker, within caps. Neither carries the access key or a
// JSON reply.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/WorkerQueue.h"
#include "engine/platform/ZipArchive.h"
#include "engine/render/Image.h"
#include "game/data/TextureMapper.h"
#include "game/net/AlertPort.h"
#include "game/net/GameConfig.h"
#include "game/net/LinkSever.h"

namespace {

constexpr const char* kResourcePath = "res/001/working.png";
constexpr const char* kResourceFileName = "6_64.png";

// The archive holds the partner items' pictures (a few dozen of some kilobytes each); an archive
// beyond these caps is unpacked no further, and only names the partner pictures can have are.
const engine::ZipExtractLimits kPictureArchiveLimits{
    .maxEntries = 512,
    .maxTotalBytes = size_t{32} << 20,
    .accepts = TextureMapper::isExchangeItemFileName,
};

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

// One download at a time: pictures missed while the archive is on its way or being unpacked wait for
// it, and find their files at their next lookup.
void LinkSever::onHttpZipRequest() {
    if (archiveUnderWay_) return;
    archiveUnderWay_ = true;
    send(GameConfig::getInstance().archiveUrl, "",
         [this](const engine::HttpResponse* response) { onHttpZipResponse(response); }, Blocking::No);
}

// The archive is unpacked on the worker, so the frames go on meanwhile; the next download may start
// once it is done.
void LinkSever::onHttpZipResponse(const engine::HttpResponse* response) {
    if (!response || !response->succeeded) {
        archiveUnderWay_ = false;
        return;
    }
    auto bytes = std::make_shared<const std::vector<char>>(response->body);
    std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    engine::WorkerQueue::getInstance()->post([bytes, folder] { unpackPictureArchive(*bytes, folder); },
                                             [this] { archiveUnderWay_ = false; });
}

void LinkSever::unpackPictureArchive(std::span<const char> bytes, const std::string& folder) {
    engine::ZipArchive archive;
    if (!archive.openFromMemory(bytes)) return;
    archive.extractAll(folder, kPictureArchiveLimits);
}

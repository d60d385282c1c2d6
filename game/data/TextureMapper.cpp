// Existence tests go through the engine's file lookup (the same search the loaders use), which never
// caches, so pictures the archive writes at run time are found at once.
#include "game/data/TextureMapper.h"

#include <cstdio>
#include <regex>

#include "engine/core/Singleton.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "game/data/ArchiveRequestPort.h"

namespace {

// Borrowed, never deleted here. It is null until a port is installed, and the reset hook below
// makes it null again.
ArchiveRequestPort* archivePort = nullptr;

// The buffer cannot truncate with the ".png" used here: two ints of at most 11 characters, the
// underscore, the extension and the terminator come to 28 bytes. For example, 3 and 24 give
// "3_24.png".
std::string pairName(int first, int second, const char* extension) {
    char name[64];
    std::snprintf(name, sizeof name, "%d_%d%s", first, second, extension);
    return name;
}

// Only the wanted path is tested; the fallback is returned untested, so the fallback pictures and
// files have to ship with the app.
std::string existingOr(const std::string& path, const char* fallback) {
    return engine::FileUtils::getInstance()->isFileExist(path) ? path : fallback;
}

}  // namespace

std::string TextureMapper::getMusicTextureWithId(int number) { return "music/" + std::to_string(number) + ".wav"; }

std::string TextureMapper::getElementTextureWithId(int kind, int id) {
    return existingOr("picture/elements/" + pairName(kind, id, ".png"), "picture/elements/1_1.png");
}

std::string TextureMapper::getDrawingTextureWithId(int id) {
    return existingOr("picture/shopSeed/Small-" + std::to_string(id) + ".png", "picture/shopSeed/Small_1.png");
}

std::string TextureMapper::getResearchTextureWithId(int id) {
    return existingOr("picture/research/" + std::to_string(id) + ".png", "picture/research/1.png");
}

std::string TextureMapper::getTutorialWithId(int companyId, int page) {
    return "picture/tutorial/" + pairName(companyId, page, ".png");
}

std::string TextureMapper::getPartnerShopWithId(int companyId) {
    return existingOr("partner address/" + std::to_string(companyId) + ".json", "partner address/1.json");
}

std::string TextureMapper::getPartnerShopPicWithId(int companyId) {
    return existingOr("picture/logo/" + std::to_string(companyId) + ".png", "picture/logo/1.png");
}

// The lookup runs from the data folder to the writable folder and only then asks for a download,
// so a picture present in both places comes from the data folder.
std::string TextureMapper::getExchangeItemTextureWithId(int companyId, int itemId) {
    auto* files = engine::FileUtils::getInstance();
    const std::string name = pairName(companyId, itemId, ".png");
    const std::string bundled = "picture/exchangeItems/" + name;
    if (files->isFileExist(bundled)) return bundled;
    const std::string& writable = files->getWritablePath();
    // The name is appended directly, so the writable path must end with its separator. An empty
    // path is skipped, since it would turn the test into a search for the bare file name.
    if (!writable.empty() && files->isFileExist(writable + name)) return writable + name;
    if (archivePort) {
        // The placeholder is returned whatever the request leads to; a caller has to ask for the
        // path again later to get the downloaded picture.
        archivePort->onHttpZipRequest();
    } else {
        engine::Log::warn("partner picture " + name + " is missing and no archive download is installed");
    }
    return "picture/exchangeItems/1_24.png";
}

bool TextureMapper::isExchangeItemFileName(const std::string& name) {
    // The whole name must match, so "12_7.png" passes while "a/12_7.png" and "12_7.png.tmp" do
    // not. Nine digits at most keep each number within an int. The pattern is static, so it is
    // compiled once.
    static const std::regex kPictureName("[0-9]{1,9}_[0-9]{1,9}\\.png");
    return std::regex_match(name, kPictureName);
}

void TextureMapper::setArchiveRequestPort(ArchiveRequestPort* port) {
    // The variable exists only for its initialiser: a function-local static runs it on the first
    // call alone, so installing ports repeatedly does not register the hook again.
    [[maybe_unused]] static const bool uninstalledOnReset = engine::Singletons::onReset([] { archivePort = nullptr; });
    archivePort = port;
}

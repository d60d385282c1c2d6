// Every member is looked up through the presence-testing readers, so a damaged file can leave a
// member out or give it another type without reaching RapidJSON's asserting accessors.
#include "game/data/PartnerFile.h"

#include <rapidjson/document.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "game/data/JsonFields.h"
#include "game/data/TextureMapper.h"

namespace {

// Reads a partner's file in two steps: load resolves the path, fetches the text and logs a
// failure, while parse works on the text alone. Damage inside the object costs only the member or
// list entry concerned, but text that is not a JSON object yields no file at all.
bool isString(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = json::member(object, key);
    return value && value->IsString();
}

PartnerLocation readLocation(const rapidjson::Value& element) {
    PartnerLocation location;
    location.name = json::textMember(element, "Location");
    // Entries that are not strings are skipped; the rest keep their order.
    if (const rapidjson::Value* lines = json::arrayMember(element, "Address"))
        for (const rapidjson::Value& line : lines->GetArray())
            if (line.IsString()) location.addressLines.emplace_back(line.GetString(), line.GetStringLength());
    location.colourCode = json::intMember(element, "Code");
    return location;
}

}  // namespace

std::optional<PartnerFile> PartnerFile::load(int companyId) {
    const std::string path = TextureMapper::getPartnerShopWithId(companyId);
    std::optional<PartnerFile> file = parse(engine::FileUtils::getInstance()->getStringFromFile(path));
    if (!file) engine::Log::warn("partner file \"" + path + "\" is missing or is not a JSON object");
    return file;
}

std::optional<PartnerFile> PartnerFile::parse(std::string_view text) {
    rapidjson::Document document;
    // The length is passed because a string view need not end in a zero character.
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    PartnerFile file;
    // Kept apart from the text because textMember gives an empty string both for an absent name
    // and for an empty one; only the latter counts as present.
    file.hasPartner = isString(document, "Partner");
    file.partner = json::textMember(document, "Partner");
    file.hasDescriptionText = isString(document, "Description");
    file.description = json::textMember(document, "Description");
    // "Location" is the array at this level, but inside each of its elements the same key holds
    // the place's name.
    if (const rapidjson::Value* locations = json::arrayMember(document, "Location"))
        for (const rapidjson::Value& element : locations->GetArray())
            if (element.IsObject()) file.locations.push_back(readLocation(element));
    file.website = json::textMember(document, "Website");
    return file;
}

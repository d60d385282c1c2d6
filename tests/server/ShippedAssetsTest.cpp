// The shipped data file and the app's data folder agree: every catalog id the client turns into a
// picture has its picture, and every company a player meets has a partner file under the same name.
#include "server/GameCatalogLoader.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace farmserver {
namespace {

// The build supplies this folder as a string constant. The picture and partner paths below are
// relative and are joined to it.
const std::filesystem::path kAssets = FARM_ASSETS_DIR;
// Spelled exactly as picturesNamedBy spells a coupon path, so the two can be compared as strings:
// item 24 of company 1 would build this same path.
const std::string kGenericCoupon = "picture/exchangeItems/1_24.png";
constexpr int kCompanyCount = 6;  // the four shops and the two companies that only send messages

// Binary mode keeps the bytes unchanged, which the line-ending bytes of a PNG signature depend on.
// A file that cannot be opened gives an empty string, and both callers turn that into a failed
// check.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Searching backwards from position 0 can match only at the start, so this tests whether the file
// begins with the eight signature bytes. A missing file reads as empty and gives false; nothing
// after the signature is examined.
bool isPngFile(const std::string& path) {
    return readFile(kAssets / path).rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// The id is the whole base name: company 3 gives "partner address/3.json".
std::string partnerFile(int companyId) { return "partner address/" + std::to_string(companyId) + ".json"; }

// Every picture the client builds from an id of the data file (item kinds, crop stages, dial and
// sign-in thumbnails, research, and per company its logo, tutorial pages and coupons).
std::vector<std::string> picturesNamedBy(const GameCatalog& catalog) {
    std::vector<std::string> paths;
    // Kind and id together name an item's picture, so seed 3 and product 3 get different paths as
    // long as their kinds differ.
    const auto element = [&](int kind, int id) {
        paths.push_back("picture/elements/" + std::to_string(kind) + "_" + std::to_string(id) + ".png");
    };
    for (const auto& seed : catalog.seeds) {
        element(kSeedKind, seed.id);
        // A seed adds four paths in all: its element picture and one for each of these stages,
        // such as picture/crop/sapl_3.png for seed 3.
        for (const char* stage : {"sapl_", "grow_", "manure_"})
            paths.push_back(std::string("picture/crop/") + stage + std::to_string(seed.id) + ".png");
    }
    for (const auto& product : catalog.harvestProducts) {
        element(kHarvestKind, product.id);
        paths.push_back("picture/shopSeed/Small-" + std::to_string(product.id) + ".png");
    }
    for (const auto& product : catalog.factoryProducts) element(kFactoryKind, product.id);
    for (const auto& item : catalog.consumables) element(kConsumableKind, item.id);
    for (const auto& item : catalog.research) paths.push_back("picture/research/" + std::to_string(item.id) + ".png");
    for (const auto& company : catalog.partners) {
        const std::string c = std::to_string(company.id);
        paths.push_back("picture/logo/" + c + ".png");
        paths.push_back("picture/tutorial/" + c + "_1.png");
        paths.push_back("picture/tutorial/" + c + "_2.png");
        // The company id is part of the name, so two companies may use the same item id without
        // sharing a coupon picture.
        for (const auto& item : company.items)
            paths.push_back("picture/exchangeItems/" + c + "_" + std::to_string(item.id) + ".png");
    }
    return paths;
}

class ShippedAssetsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one loads the catalog afresh and
    // cannot see another test's changes.
    GameCatalog catalog = GameCatalogLoader::loadFile(FARM_SERVER_DATA_FILE);

    static rapidjson::Document partnerDocument(int companyId) {
        rapidjson::Document document;
        // Parse copies the strings into the document, so the temporary file text may go away
        // afterwards. The empty text of a missing file is a parse error, which callers see through
        // HasParseError or as a document that is not an object.
        document.Parse(readFile(kAssets / partnerFile(companyId)).c_str());
        return document;
    }
};

TEST_F(ShippedAssetsTest, EveryIdOfTheDataFileHasItsPicture) {
    const std::vector<std::string> pictures = picturesNamedBy(catalog);
    // An empty or nearly empty catalog would let the loop below pass without checking much.
    ASSERT_GT(pictures.size(), 100u);
    for (const std::string& path : pictures) {
        EXPECT_TRUE(isPngFile(path)) << path << " is missing";
        // If company 1 ever gets an item 24, its coupon would silently take the generic picture;
        // this check makes that clash a failure.
        EXPECT_NE(path, kGenericCoupon) << "the generic coupon cannot be an item's own picture";
    }
    EXPECT_TRUE(isPngFile(kGenericCoupon));
}

TEST_F(ShippedAssetsTest, EveryPartnerFileHasANameADescriptionLocationsAndASafeWebsite) {
    // The ids must run from 1 without a gap. A failed ASSERT leaves the whole test, so companies
    // after the first badly broken file are not looked at in that run.
    for (int companyId = 1; companyId <= kCompanyCount; ++companyId) {
        SCOPED_TRACE(partnerFile(companyId));
        const rapidjson::Document document = partnerDocument(companyId);
        ASSERT_FALSE(document.HasParseError());
        ASSERT_TRUE(document.IsObject());
        for (const char* key : {"Partner", "Description", "Website"}) {
            // RapidJSON's operator[] needs the member to exist, so HasMember has to come first and
            // the ASSERT has to stop the test before the length is read.
            ASSERT_TRUE(document.HasMember(key) && document[key].IsString()) << key;
            EXPECT_GT(document[key].GetStringLength(), 0u) << key;
        }
        // A fictional shop links to a reserved example domain, never to somebody's real site.
        const std::string website = document["Website"].GetString();
        ASSERT_EQ(website.rfind("https://", 0), 0u) << website;
        const std::string host = website.substr(8, website.find('/', 8) - 8);
        // The size test comes first because compare throws when its start lies outside the string.
        // It also demands at least one character before ".example", which is itself eight long.
        EXPECT_TRUE(host.size() > 8 && host.compare(host.size() - 8, 8, ".example") == 0) << website;

        ASSERT_TRUE(document.HasMember("Location") && document["Location"].IsArray());
        const auto& locations = document["Location"].GetArray();
        EXPECT_GE(locations.Size(), 2u);
        EXPECT_LE(locations.Size(), 3u);
        for (const auto& location : locations) {
            ASSERT_TRUE(location.IsObject());
            EXPECT_TRUE(location.HasMember("Location") && location["Location"].IsString());
            // The checks that later reads depend on are ASSERTs; those whose value is not used
            // further are EXPECTs, so one run can report several of them.
            ASSERT_TRUE(location.HasMember("Address") && location["Address"].IsArray());
            EXPECT_FALSE(location["Address"].Empty());
            for (const auto& line : location["Address"].GetArray()) EXPECT_TRUE(line.IsString());
            ASSERT_TRUE(location.HasMember("Code") && location["Code"].IsInt());
            EXPECT_GE(location["Code"].GetInt(), 1);
            EXPECT_LE(location["Code"].GetInt(), 3);
        }
    }
}

TEST_F(ShippedAssetsTest, ShopsAndMessageSendersGoByTheirPartnerFilesNames) {
    // Gives an empty string for a file that is missing or has no text under "Partner", so a broken
    // file shows up as a name mismatch instead of an invalid read of the document.
    const auto partnerName = [](int companyId) -> std::string {
        const rapidjson::Document document = partnerDocument(companyId);
        if (!document.IsObject() || !document.HasMember("Partner") || !document["Partner"].IsString()) return "";
        return document["Partner"].GetString();
    };
    ASSERT_FALSE(catalog.partners.empty());
    for (const auto& company : catalog.partners) EXPECT_EQ(company.name, partnerName(company.id)) << company.id;
    // A copy, so that the messages of the promotion codes can be added without changing the
    // catalog.
    std::vector<MessageTemplate> messages = catalog.newAccount.messages;
    for (const auto& code : catalog.promotionCodes)
        messages.insert(messages.end(), code.messages.begin(), code.messages.end());
    // Proves that the promotion codes added at least one message; otherwise only the new account's
    // messages would be compared below.
    ASSERT_GT(messages.size(), catalog.newAccount.messages.size());
    for (const auto& message : messages)
        EXPECT_EQ(message.companyName, partnerName(message.companyId)) << message.companyId;
}

}  // namespace
}  // namespace farmserver

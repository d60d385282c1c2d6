// Filling the store from replies of realistic size (200 catalog items, 500 messages, 15 plots), set
// against RapidJSON's parse of the same text: Parse is the floor, File is our readers and setters on an
// already parsed reply, ParseAndFile is what one reply costs the main thread.
#include <string>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "game/data/GameDataManage.h"

namespace {

// Builds the reply as text, with the numbers inside each item quoted as strings, so that filing
// includes reading them from strings. Item 2 gets the name 種子2 and a ripe_time of "120".
std::string seedCatalogReply(int items) {
    std::string json = R"({"code":0,"message":1700000000,"data":[)";
    for (int i = 1; i <= items; ++i) {
        std::string id = std::to_string(i);
        // The comma goes before every item but the first, so the array has no trailing comma, and
        // zero items give a valid empty array.
        json += (i > 1 ? "," : "");
        json += R"({"id":")" + id + R"(","name":"種子)" + id + R"(","description":"生長快速的作物，適合新手農夫種植。",)" +
                R"("ripe_time":")" + std::to_string(60 * i) + R"(","exp":"12","price":"30","sell_price":"10",)" +
                R"("is_sellable":"1","is_storeable":"1","type":"1"})";
    }
    return json + "]}";
}

std::string messageListReply(int messages) {
    std::string json = R"({"code":0,"message":1700000000,"data":[)";
    for (int i = 1; i <= messages; ++i) {
        std::string id = std::to_string(i);
        json += (i > 1 ? "," : "");
        // Company ids cycle through 2, 3, 4, 5, 1 and odd messages are marked read. In the raw
        // string the \n of the message text stays a backslash and an n, an escape the JSON parser
        // turns into a line break; a real line break inside a JSON string would be invalid.
        json += R"({"message_id":")" + id + R"(","company_id":")" + std::to_string(1 + i % 5) +
                R"(","item_id":"3","record_id":")" + id + R"(","sponsor_code_id":null,"post_read_action":"1",)" +
                R"("is_read":")" + std::to_string(i % 2) + R"(","is_deleted":"0","expire_time":"1710000000",)" +
                R"("message":"恭喜獲得合作商家優惠券\n請於期限內至櫃台出示","company_name":"好鄰居商店",)" +
                R"("item_category":"coupon","sponsor_code":null})";
    }
    return json + "]}";
}

std::string landListReply(int plots) {
    std::string json = R"({"code":0,"message":1700000000,"data":[)";
    for (int i = 1; i <= plots; ++i) {
        json += (i > 1 ? "," : "");
        // States cycle through 2, 3, 4, 5, 1, so fifteen plots cover each of the five values three
        // times.
        json += R"({"l_id":")" + std::to_string(i) + R"(","l_state":")" + std::to_string(1 + i % 5) +
                R"(","l_plantNumber":"3","l_p":")" + std::to_string(100 * i) + R"("})";
    }
    return json + "]}";
}

// The data must be an array, as GetArray asserts. The store is fetched on each call, after the
// caller's clearData, instead of being kept between rounds.
void fileSeeds(const rapidjson::Value& data) {
    auto* store = GameDataManage::getInstance();
    for (const auto& item : data.GetArray()) store->setSeedStaticData(SeedStaticData::fromCatalogItem(item));
}

void fileMessages(const rapidjson::Value& data) {
    auto* store = GameDataManage::getInstance();
    for (const auto& element : data.GetArray())
        store->setMessageExchangeStaticData(MessageExchangeStaticData::fromMessageList(element));
}

void filePlots(const rapidjson::Value& data) {
    auto* store = GameDataManage::getInstance();
    for (const auto& element : data.GetArray()) store->setLandDynamicData(LandDynamicData::fromLandList(element));
}

using Filer = void (*)(const rapidjson::Value&);

// The document is made and destroyed inside the loop, so its allocations count too. Parse leaves
// the reply's text untouched, which lets every round read the same string.
void Parse(benchmark::State& state, std::string reply) {
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(reply.c_str(), reply.size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

// Each round files into a fresh store, so every record is made, inserted and later destroyed.
void File(benchmark::State& state, std::string reply, Filer file) {
    // Parsed once, outside the timing; the document must outlive the loop because every round
    // files from its values.
    rapidjson::Document document;
    document.Parse(reply.c_str(), reply.size());
    for (auto _ : state) {
        // Clearing inside the loop puts the cost of destroying one round's records into the next
        // round's time; the last round's are cleared after the loop, untimed.
        GameDataManage::clearData();
        file(document["data"]);
    }
    GameDataManage::clearData();
}

// Unlike File, each round parses anew and also pays for destroying the document. The byte rate is
// worked out as in Parse, so the two can be compared directly.
void ParseAndFile(benchmark::State& state, std::string reply, Filer file) {
    for (auto _ : state) {
        GameDataManage::clearData();
        rapidjson::Document document;
        document.Parse(reply.c_str(), reply.size());
        file(document["data"]);
    }
    GameDataManage::clearData();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

// The sizes here are repeated by hand in the benchmark names below (seeds_200, messages_500,
// plots_15), so change both together.
const std::string kSeeds = seedCatalogReply(200);
const std::string kMessages = messageListReply(500);
const std::string kPlots = landListReply(15);

}  // namespace

BENCHMARK_CAPTURE(Parse, seeds_200, kSeeds);
BENCHMARK_CAPTURE(File, seeds_200, kSeeds, fileSeeds);
BENCHMARK_CAPTURE(ParseAndFile, seeds_200, kSeeds, fileSeeds);
BENCHMARK_CAPTURE(Parse, messages_500, kMessages);
BENCHMARK_CAPTURE(File, messages_500, kMessages, fileMessages);
BENCHMARK_CAPTURE(ParseAndFile, messages_500, kMessages, fileMessages);
BENCHMARK_CAPTURE(Parse, plots_15, kPlots);
BENCHMARK_CAPTURE(File, plots_15, kPlots, filePlots);
BENCHMARK_CAPTURE(ParseAndFile, plots_15, kPlots, filePlots);

BENCHMARK_MAIN();

// Records read from reply elements: required members, the conversions of each field, null handling,
// first-line splitting, child list capacities and defaults.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/data/GameDataManage.h"
#include "fixtures/StoreTestDoubles.h"

namespace {

// A reader under test, reduced to "did it make a record".
using Reader = std::function<bool(const rapidjson::Value&)>;

// Record readers return pointers to different record types, so they cannot share one table column
// directly. Comparing the result with nullptr reduces them to the same bool signature. The reader
// is captured by value because the returned function is called long after this argument has gone.
template <class Made>
Reader made(Made reader) {
    return [reader](const rapidjson::Value& v) { return reader(v) != nullptr; };
}

// One row of the required-member table. The json must be a complete reply that the reader accepts,
// since a failure after a removal proves something only if the unreduced text succeeds.
struct RequiredMembersCase {
    const char* reader;
    const char* json;
    // The object inside the element that holds the required members, or null for the element itself.
    const char* container;
    std::vector<const char*> required;
    Reader read;
};

}  // namespace

// Every row is read once complete, once per required key with that key taken out, and once as an
// array. Readers that also take the server time are wrapped in lambdas passing 0, because this
// test looks at whether a record is made and not at its times.
TEST(RecordReaders, EachRequiredMemberIsNeededAndTheOthersAreNot) {
    const RequiredMembersCase cases[] = {
        {"login",
         R"({"sess_key":"k","user":{"id":"1","nickname":"n","avatar":"2","grade":"3","experience":"4","diamond":"5",
             "gold":"6","is_first_sign_in_today":"0","consecutive_sign_in_day":"1","ame_point":"0",
             "claimed_sign_in_reward":"0"}})",
         "user",
         {"id", "nickname", "avatar", "grade", "experience", "diamond", "gold", "is_first_sign_in_today",
          "consecutive_sign_in_day"},
         made(UserData::fromLoginReply)},
        {"register",
         R"({"u_id":"1","u_nickname":"n","u_head_portrait_path":"2","u_grade":"3","u_experience":"4",
             "u_DiamondsNumber":"5","u_goldNumber":"6","u_isSign_today":"0","sess_key":"k"})",
         nullptr,
         {"u_id", "u_nickname", "u_head_portrait_path", "u_grade", "u_experience", "u_DiamondsNumber", "u_goldNumber",
          "u_isSign_today"},
         made(UserData::fromRegisterReply)},
        {"user info",
         R"({"userInfo":{"u_id":"1","u_nickname":"n","u_head_portrait_path":"2","u_grade":"3","u_experience":"4",
             "u_DiamondsNumber":"5","u_goldNumber":"6","claimed_sign_in_reward":"0","consecutive_sign_in_day":"1"}})",
         "userInfo",
         {"u_id", "u_nickname", "u_head_portrait_path", "u_grade", "u_experience", "u_DiamondsNumber", "u_goldNumber",
          "claimed_sign_in_reward", "consecutive_sign_in_day"},
         made(UserData::fromUserInfoReply)},
        {"land list", R"({"l_id":"1","l_state":"4","l_plantNumber":"3","l_p":"100"})", nullptr,
         {"l_id", "l_state", "l_plantNumber", "l_p"}, made(LandDynamicData::fromLandList)},
        {"reclaim", R"({"l_id":"1","l_plantNumber":3,"l_State":4})", nullptr, {"l_id", "l_plantNumber", "l_State"},
         made(LandDynamicData::fromReclaimReply)},
        {"crop list",
         R"({"p_id":"9","l_id":"1","s_id":"2","stage":1,"surplusTime":"60","plantEpoch":"1","matureEpoch":"2"})",
         nullptr, {"p_id", "l_id", "s_id", "stage", "surplusTime"},
         made([](const rapidjson::Value& v) { return CropDynamicData::fromCropList(v, 0); })},
        {"plant", R"({"p_id":"9","stage":1,"surplusTime":"60","s_id":"2","l_id":"1","fid":1})", nullptr,
         {"p_id", "stage", "surplusTime", "s_id", "l_id", "fid"},
         made([](const rapidjson::Value& v) { return CropDynamicData::fromPlantReply(v, 0); })},
        {"pest", R"({"p_id":"9","stage":2,"surplusTime":"1","isPest_state":"0"})", nullptr,
         {"p_id", "stage", "surplusTime"}, made(CropDynamicData::fromPestReply)},
        {"seed", R"({"id":"1","price":"10","name":"小麥"})", nullptr, {"id", "price", "name"},
         made(SeedStaticData::fromCatalogItem)},
        {"consumable", R"({"id":"1","price":"10","name":"肥料","type":"1"})", nullptr, {"id", "price", "name", "type"},
         made(ConsumeStaticData::fromCatalogItem)},
        {"harvest product", R"({"id":"1","unit_price":"10","name":"小麥"})", nullptr, {"id", "unit_price", "name"},
         made(OutComeStaticData::fromCatalogItem)},
        {"factory product", R"({"id":"1","sell_price":"10","name":"麵包"})", nullptr, {"id", "sell_price", "name"},
         made(FactoryOutComeStaticData::fromCatalogItem)},
        {"warehouse seed", R"({"w_id":"1","w_itemsID":"2","w_itemsNumber":"3","itemSellPrice":"4"})", nullptr,
         {"w_id", "w_itemsID", "w_itemsNumber", "itemSellPrice"}, made(WareHouseSeedDynamicData::fromWarehouseList)},
        {"warehouse factory product",
         R"({"w_id":"1","w_itemsID":"2","w_itemsNumber":"3","itemSellPrice":"4","itemName":"麵包"})", nullptr,
         {"w_id", "w_itemsID", "w_itemsNumber", "itemSellPrice", "itemName"},
         made(WareHouseFactoryOutComeDynamicData::fromWarehouseList)},
        {"harvest", R"({"w_id":"1","w_itemsID":"2","w_itemsNumber":"3","lid":"4","sid":9,"cellPrice":"5"})", nullptr,
         {"w_id", "w_itemsID", "w_itemsNumber", "lid", "sid", "cellPrice"},
         made(WareHouseOutComeDynamicData::fromHarvestReply)},
        {"recipe", R"({"p_id":"1","p_craft_time":"60","p_name":"麵包"})", nullptr, {"p_id", "p_craft_time"},
         made(FactoryProductionOutComeStaticData::fromRecipe)},
        {"production list", R"({"pp_id":"1","p_id":"2","time_remaining":60,"state":2})", nullptr,
         {"pp_id", "p_id", "time_remaining", "state"},
         made([](const rapidjson::Value& v) { return FactoryOutComeDynamicData::fromProductionList(v, 0); })},
        {"production start", R"({"pp_id":"1","p_id":"2","time_remaining":60})", nullptr, {"p_id", "time_remaining", "pp_id"},
         made([](const rapidjson::Value& v) { return FactoryOutComeDynamicData::fromStartReply(v, 0); })},
        {"message",
         R"({"message_id":"1","company_id":"2","item_id":"3","record_id":"4","message":"m","is_read":"0"})", nullptr,
         {"message_id", "company_id", "item_id", "record_id", "message"},
         made(MessageExchangeStaticData::fromMessageList)},
        {"partner item", R"({"id":"1","name":"券","description":"d","company_id":"3"})", nullptr, {"id", "name"},
         made(CouponPartnerItemStaticData::fromPartnerItem)},
        {"dial prize", R"({"p_id":"1","p_name":"金幣","p_number":"100","p_type":"8","p_itemID":null})", nullptr,
         {"p_id", "p_name"}, made(DrawingStaticData::fromPrizeList)},
        {"grade", R"({"grade":"1","require_exp":"100"})", nullptr, {"grade", "require_exp"},
         made(UserGradeInfo::fromGradeTable)},
        {"research", R"({"id":"1","name":"n","description":"d"})", nullptr, {"id", "name", "description"},
         made(ResearchStaticData::fromResearchList)},
        {"task", R"({"id":"1","name":"n","description":"d","category":"main"})", nullptr, {"id", "name", "description"},
         made(TaskStaticData::fromTaskList)},
    };
    for (const auto& c : cases) {
        auto complete = parseJson(c.json);
        EXPECT_TRUE(c.read(complete)) << c.reader << " with every member";
        for (const char* key : c.required) {
            // The text is parsed again for each key because RemoveMember changes the document.
            // With a shared document, the first removal would make every later read fail, and the
            // remaining keys would pass the check without being tested.
            auto lacking = parseJson(c.json);
            // Login and user info replies keep the player in a nested object, so the key has to be
            // removed there. The holder is a reference into the parsed document, which makes the
            // removal visible to the reader called with the outer element.
            rapidjson::Value& holder = c.container ? lacking[c.container] : lacking;
            holder.RemoveMember(key);
            EXPECT_FALSE(c.read(lacking)) << c.reader << " without " << key;
        }
        // A reader given something other than an object must return null before it asks for any
        // member.
        EXPECT_FALSE(c.read(parseJson(R"(["not","an","object"])"))) << c.reader << " of an array";
    }
}

// The rows surround the cap: "9" and "8" are lowered to 7, "7" is the highest value stored
// unchanged, and "3" and "0" pass through.
TEST(RecordReaders, LoginCapsTheSignInDaysAtSevenAndTakesTheSessionKeyBesideThePlayer) {
    struct Case {
        const char* days;
        int stored;
    } cases[] = {{"9", 7}, {"8", 7}, {"7", 7}, {"3", 3}, {"0", 0}};
    for (const auto& c : cases) {
        // The raw text ends inside an open quote, so the day count becomes a JSON string like its
        // neighbours. The appended piece closes that quote, then the player object, then the
        // reply.
        std::string json = R"({"sess_key":"outer","user":{"sess_key":"inner","id":"12","nickname":"阿農","avatar":"3",
            "grade":"4","experience":"50","diamond":"6","gold":"700","is_first_sign_in_today":"1",
            "ame_point":"8","claimed_sign_in_reward":"1","consecutive_sign_in_day":")" +
                           std::string(c.days) + "\"}}";
        auto user = UserData::fromLoginReply(parseJson(json.c_str()));
        // ASSERT leaves the test when no record was made, which keeps the lines below from
        // dereferencing null.
        ASSERT_TRUE(user) << c.days;
        EXPECT_EQ(user->consecutiveSignInDay, c.stored) << c.days;
        // Both levels carry a sess_key with different values, so a reader that looked inside the
        // player object would yield "inner" here.
        EXPECT_EQ(user->sessKey, "outer");
        EXPECT_EQ(user->id, 12);
        EXPECT_EQ(user->nickname, "阿農");
        EXPECT_EQ(user->coin, 700);
        EXPECT_EQ(user->amePoint, 8);
        EXPECT_EQ(user->claimedSignInReward, 1);
        EXPECT_FALSE(user->isNewPlayer);
    }
}

TEST(RecordReaders, RegistrationsMakeANewPlayerAndTheQuickOneRequiresNothing) {
    // The same day count of 9 that a login lowers to 7 is sent here, to show that the cap belongs
    // to the login reader and not to the record itself.
    auto registered = UserData::fromRegisterReply(parseJson(
        R"({"u_id":"5","u_nickname":"n","u_head_portrait_path":"2","u_grade":"1","u_experience":"0",
            "u_DiamondsNumber":"10","u_goldNumber":"500","u_isSign_today":"1","consecutive_sign_in_day":"9",
            "sess_key":"k"})"));
    ASSERT_TRUE(registered);
    EXPECT_TRUE(registered->isNewPlayer);
    EXPECT_EQ(registered->consecutiveSignInDay, 9) << "only the login caps the day count";
    EXPECT_EQ(registered->isFirstSignInToday, 1);
    EXPECT_EQ(registered->coin, 500);
    EXPECT_EQ(registered->sessKey, "k");

    // This reply has neither balances nor a nickname, and a record must still be made. Members
    // that were not sent take the values checked below.
    auto quick = UserData::fromFlashRegisterReply(parseJson(
        R"({"u_id":"6","sess_key":"q","claimed_sign_in_reward":"1","username_binded":"1","sms_verified":"0"})"));
    ASSERT_TRUE(quick);
    EXPECT_TRUE(quick->isNewPlayer);
    EXPECT_EQ(quick->id, 6);
    // The reply has no sign-in member, so this 1 is set by the reader. The full registration takes
    // the same field from u_isSign_today.
    EXPECT_EQ(quick->isFirstSignInToday, 1);
    EXPECT_EQ(quick->usernameBound, 1);
    EXPECT_EQ(quick->coin, 0);
    EXPECT_EQ(quick->amePoint, 0);
    // The reply sends "1" for this member and the record still holds 0, so the quick registration
    // does not take the claim state from the reply.
    EXPECT_EQ(quick->claimedSignInReward, 0);
}

// The two balances are JSON integers while the other numbers are strings, so this reader has to
// mix conversions. Reading 1280 with atoiMember would give its fallback, because that function
// accepts strings only.
TEST(RecordReaders, TheCoinPurchaseSendsBalancesAsJsonIntegers) {
    auto user = UserData::fromBuyCoinReply(parseJson(
        R"({"u_id":"5","u_nickname":"n","u_head_portrait_path":"2","u_grade":"1","u_experience":"3",
            "u_DiamondsNumber":12,"u_goldNumber":1280})"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->coin, 1280);
    EXPECT_EQ(user->diamond, 12);
    EXPECT_EQ(user->experience, 3);
}

TEST(RecordReaders, PlotsAndCropsReadTheirIntegerAndStringMembers) {
    // In the plot list every number arrives as text, including the state.
    auto listed = LandDynamicData::fromLandList(parseJson(R"({"l_id":"3","l_state":"3","l_plantNumber":"0","l_p":"500"})"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->id, 3);
    EXPECT_EQ(listed->state, LandNeedReclaim);
    EXPECT_EQ(listed->plantNumber, 0);
    EXPECT_EQ(listed->reclaimPrice, 500);
    // The reply has no rest time, so 10 is the value a new record starts with. The store puts the
    // same value back when a rest ends.
    EXPECT_EQ(listed->coolDown, 10);

    // The reclaim reply spells the state l_State, with a capital S, and sends it and the planting
    // count as integers. JSON keys are case sensitive, so this reader cannot share the list
    // reader's key or its conversion.
    auto reclaimed = LandDynamicData::fromReclaimReply(parseJson(R"({"l_id":"3","l_plantNumber":5,"l_State":4})"));
    ASSERT_TRUE(reclaimed);
    EXPECT_EQ(reclaimed->state, LandCanPlant);
    EXPECT_EQ(reclaimed->plantNumber, 5);

    // The second argument is the server time of the reply. It is kept on the crop as given, so
    // 1200 appears in the record although the JSON does not contain it.
    auto crop = CropDynamicData::fromCropList(
        parseJson(R"({"p_id":"9","l_id":"3","s_id":"2","stage":3,"surplusTime":"0","plantEpoch":"1000",
                      "matureEpoch":"1600"})"),
        1200);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->pestState, 0) << "no P_state";
    EXPECT_EQ(crop->stage, CropGrowing);
    EXPECT_EQ(crop->matureEpoch, 1600);
    EXPECT_EQ(crop->serverTime, 1200);

    // A plant reply differs from a list row in naming the fertiliser through fid, which is sent as
    // an integer while the ids beside it are strings.
    auto planted = CropDynamicData::fromPlantReply(
        parseJson(R"({"p_id":"9","stage":1,"surplusTime":"600","s_id":"2","l_id":"3","fid":2})"), 1300);
    ASSERT_TRUE(planted);
    EXPECT_EQ(planted->fertiliserId, 2);
    EXPECT_EQ(planted->landId, 3);
    EXPECT_EQ(planted->serverTime, 1300);
}

// Stage 4 is the mature stage and gets a counter of 0, since nothing is left to grow. Stage 3 is
// the last one before it and still gets 10, which fixes the boundary between the two cases.
TEST(RecordReaders, APestReplyStartsTheStageCounterOnlyForAnUnripeCrop) {
    struct Case {
        int stage;
        int stageCounter;
    } cases[] = {{4, 0}, {3, 10}, {1, 10}};
    for (const auto& c : cases) {
        std::string json = R"({"p_id":"9","surplusTime":"1","isPest_state":"1","stage":)" + std::to_string(c.stage) + "}";
        auto crop = CropDynamicData::fromPestReply(parseJson(json.c_str()));
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop->stageCounter, c.stageCounter) << "stage " << c.stage;
        EXPECT_EQ(crop->pestState, 1);
    }
}

TEST(RecordReaders, CatalogItemsTakeTheirDescriptionsAndNumbersAsTheirReplyNamesThem) {
    // "abc" is a string, so it goes through the decimal conversion and gives 0 without making the
    // record fail. A null description likewise becomes an empty text, because it is not a required
    // member.
    auto seed = SeedStaticData::fromCatalogItem(
        parseJson(R"({"id":"1","price":"30","name":"小麥","ripe_time":"abc","description":null,"is_sellable":"1"})"));
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->ripeTime, 0);
    EXPECT_EQ(seed->description, "");
    EXPECT_EQ(seed->isSellable, 1);

    // Harvest products name their price unit_price where seeds and consumables use price, so each
    // catalog kind needs its own reader.
    auto product = OutComeStaticData::fromCatalogItem(
        parseJson(R"({"id":"1","unit_price":"12","name":"小麥","description":null})"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->description, "");
    EXPECT_EQ(product->unitPrice, 12);

    // Both description keys are present with different texts, to show that a factory product takes
    // c_description and leaves the plain one alone.
    auto made = FactoryOutComeStaticData::fromCatalogItem(
        parseJson(R"({"id":"4","sell_price":"80","name":"麵包","description":"ignored","c_description":"香軟"})"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->description, "香軟");

    // The type and the price type get different numbers, so a reader that mixed up the two keys
    // would be noticed.
    auto consumable = ConsumeStaticData::fromCatalogItem(
        parseJson(R"({"id":"1","price":"5","name":"基礎肥料","type":"1","price_type":"9"})"));
    ASSERT_TRUE(consumable);
    EXPECT_EQ(consumable->priceType, 9);
}

TEST(RecordReaders, OnlyFactoryProductRowsKeepNameAndPrice) {
    // The row id 11 and the item id 2 differ on purpose. The row id goes to warehouseId, while
    // getId returns the item id, which is what the store looks stock up by.
    auto seed = WareHouseSeedDynamicData::fromWarehouseList(
        parseJson(R"({"w_id":"11","w_itemsID":"2","w_itemsNumber":"3","itemSellPrice":"40"})"));
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->getId(), 2) << "stock is keyed by the item's catalog id";
    EXPECT_EQ(seed->warehouseId, 11);
    EXPECT_EQ(seed->quantity, 3);

    // Name and price are kept on the row itself here, so they can be read without going to the
    // catalog.
    auto product = WareHouseFactoryOutComeDynamicData::fromWarehouseList(
        parseJson(R"({"w_id":"12","w_itemsID":"4","w_itemsNumber":"1","itemSellPrice":"40","itemName":"麵包"})"));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->getId(), 4);
    EXPECT_EQ(product->itemName, "麵包");
    EXPECT_EQ(product->sellPrice, 40);
}

// The finish time is absolute and computed once, at reading: a server time of 1000 plus 60 seconds
// remaining gives 1060.
TEST(RecordReaders, AProductionFinishesAtTheServerTimePlusItsTimeRemaining) {
    auto listed = FactoryOutComeDynamicData::fromProductionList(
        parseJson(R"({"pp_id":"21","p_id":"4","time_remaining":60,"state":2})"), 1000);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->finishTime, 1060);
    EXPECT_EQ(listed->getFactoryProductId(), 4);

    // A start reply has no state member, so the reader sets the producing state itself. The time
    // is present as text, which satisfies the required-member check but not the integer reader, so
    // a record is made with 0 remaining.
    auto started = FactoryOutComeDynamicData::fromStartReply(
        parseJson(R"({"pp_id":"22","p_id":"4","time_remaining":"60"})"), 1000);
    ASSERT_TRUE(started);
    EXPECT_EQ(started->state, FactoryOutComeDynamicData::kProducing);
    EXPECT_EQ(started->timeRemaining, 0) << "a time remaining sent as text is not a JSON integer";

    // 2000000000 plus 2147483647 is 4147483647, which does not fit an int. Signed overflow is
    // undefined in C++, so the sum has to be limited before it is stored.
    auto late = FactoryOutComeDynamicData::fromProductionList(
        parseJson(R"({"pp_id":"23","p_id":"4","time_remaining":2147483647,"state":2})"), 2000000000);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->finishTime, 2147483647) << "the sum stops at the int bound";
}

// The three rows cover a value, a null and an absent member. Null and absent give the same result
// for the sponsor code, -1, and for the expiry time, 0. A null message or company name is replaced
// by a stock text, so a caller gets something to display.
TEST(RecordReaders, MessagesKeepTheirFirstLineAndReplaceNulls) {
    struct Case {
        const char* members;
        std::string message;
        std::string companyName;
        int sponsorCodeId;
        int expireTime;
    } cases[] = {
        {R"("message":"滿百折十\n請於櫃台出示","company_name":"好農場","sponsor_code_id":"5","expire_time":"1700000000")",
         "滿百折十", "好農場", 5, 1700000000},
        {R"("message":null,"company_name":null,"sponsor_code_id":null,"expire_time":null)", "N/A", "Tillora", -1, 0},
        {R"("message":"一行","company_name":"店")", "一行", "店", -1, 0},
    };
    for (const auto& c : cases) {
        // The fixed part ends with a comma, so the members of a row must never be empty or the
        // text would not be valid JSON.
        std::string json = std::string(R"({"message_id":"1","company_id":"2","item_id":"3","record_id":"4",)") +
                           c.members + "}";
        auto message = MessageExchangeStaticData::fromMessageList(parseJson(json.c_str()));
        ASSERT_TRUE(message) << c.members;
        EXPECT_EQ(message->message, c.message) << c.members;
        EXPECT_EQ(message->companyName, c.companyName) << c.members;
        EXPECT_EQ(message->sponsorCodeId, c.sponsorCodeId) << c.members;
        EXPECT_EQ(message->expireTime, c.expireTime) << c.members;
    }
}

// The text is split at its first line break, the part before it becoming the discount and the part
// after it the product. A description of one line goes wholly to the discount and leaves the
// product empty.
TEST(RecordReaders, APartnerItemSplitsItsDescriptionIntoDiscountAndProduct) {
    struct Case {
        const char* description;
        const char* discount;
        const char* product;
    } cases[] = {
        {"九折\\n有機米一包", "九折", "有機米一包"},  // a JSON escape: the reply carries a line break
        {"只有一行", "只有一行", ""},
    };
    for (const auto& c : cases) {
        std::string json = std::string(R"({"id":"1","name":"券","description":")") + c.description + "\"}";
        auto item = CouponPartnerItemStaticData::fromPartnerItem(parseJson(json.c_str()));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->discountDescription, c.discount);
        EXPECT_EQ(item->productDescription, c.product);
    }
}

TEST(RecordReaders, TaskNeighboursDefaultTo999WhenNull) {
    // Only next_task is null, so the two neighbours show both paths: the null becomes 999 and "2"
    // is converted to 2.
    auto task = TaskStaticData::fromTaskList(parseJson(
        R"({"id":"3","name":"收成","description":"d","category":"main","next_task":null,"prev_task":"2",
            "reward":[{"category":"gold","name":"金幣","id":"1","quantity":"100"}],
            "job":[{"category":"harvest","name":"收成","quantity":"5","id":"7"}]})"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->getID(), 3);
    EXPECT_EQ(task->getId(), -1) << "tasks are keyed by getID";
    EXPECT_EQ(task->nextTask, 999);
    EXPECT_EQ(task->prevTask, 2);
    // The count is asserted before at(0) is dereferenced, because at returns null for an index
    // that holds nothing.
    ASSERT_EQ(task->rewards.count(), 1);
    EXPECT_EQ(task->rewards.at(0)->quantity, 100);
    ASSERT_EQ(task->jobs.count(), 1);
    // The job reports its own id 7, not the id 3 of the task it belongs to.
    EXPECT_EQ(task->jobs.at(0)->getID(), 7);
    EXPECT_EQ(task->jobs.at(0)->quantity, 5);
}

// With two entries the second one wins, giving id 2 and quantity 4. A claim needs both a claim
// time that is not null and at least one entry, so the last two rows stay unclaimed although their
// claim time is set.
TEST(RecordReaders, TaskProgressTakesTheLastEntryAndClaimsOnlyWithEntries) {
    struct Case {
        const char* json;
        int id;
        int current;
        bool claimed;
    } cases[] = {
        {R"({"task_id":"3","claim_time":"2024-01-01","progress":[{"id":"1","current_quantity":"1","target_quantity":"5"},
             {"id":"2","current_quantity":"4","target_quantity":"5"}]})", 2, 4, true},
        {R"({"task_id":"3","claim_time":null,"progress":[{"id":"8","current_quantity":"5","target_quantity":"5"}]})", 8, 5,
         false},
        {R"({"task_id":"3","claim_time":"2024-01-01"})", 0, 0, false},
        {R"({"task_id":"3","claim_time":"2024-01-01","progress":[]})", 0, 0, false},
    };
    for (const auto& c : cases) {
        auto progress = TaskDynamicData::fromProgress(parseJson(c.json));
        // A record is made even when the progress list is missing or empty, with id and quantity
        // at 0.
        ASSERT_TRUE(progress) << c.json;
        // The task is known by taskId. getID returns the id of the progress entry, which is why it
        // varies between rows while this stays 3.
        EXPECT_EQ(progress->taskId, 3);
        EXPECT_EQ(progress->getID(), c.id) << c.json;
        EXPECT_EQ(progress->currentQuantity, c.current) << c.json;
        EXPECT_EQ(progress->claimed, c.claimed) << c.json;
    }
}

TEST(RecordReaders, ResearchAndDialPrizesReadTheirNestedAndNullableMembers) {
    // The second level has no reqs member. It must still be read and kept with an empty
    // requirement list, so a level without costs does not disappear from its entry.
    auto entry = ResearchStaticData::fromResearchList(parseJson(
        R"({"id":"2","name":"育種","description":"縮短生長時間","levels":[
            {"level":"1","name":"一級","description":"-5%","reqs":[{"category":"gold","quantity":"300"}]},
            {"level":"2","name":"二級","description":"-10%"}]})"));
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->levels.count(), 2);
    EXPECT_EQ(entry->levels.at(0)->getLevel(), 1);
    ASSERT_EQ(entry->levels.at(0)->requirements.count(), 1);
    EXPECT_EQ(entry->levels.at(0)->requirements.at(0)->getQuantity(), 300);
    EXPECT_TRUE(entry->levels.at(1)->requirements.empty());

    auto prize = DrawingStaticData::fromPrizeList(parseJson(R"({"p_id":"3","p_name":"鑽石","p_type":"9","p_number":"2","p_itemID":null})"));
    ASSERT_TRUE(prize);
    // A null item id becomes 0 and does not stop the prize from being read.
    EXPECT_EQ(prize->itemId, 0);
    EXPECT_EQ(prize->number, 2);
}

TEST(RecordChildLists, AnAddBeyondTheCapacityIsIgnoredAndOrderIsKept) {
    // Each row reads a record with `sent` children numbered 1.. and reports the ids it kept.
    auto numbered = [](const char* member, int sent, const char* idKey, const char* head) {
        // The head goes in unchanged before the list member, so it must be empty or end with a
        // comma. With two children, "reqs" and "quantity" give
        // {"reqs":[{"quantity":"1"},{"quantity":"2"}]}.
        std::string json = std::string("{") + head + "\"" + member + "\":[";
        // The comma is written before every child except the first. The numbers are quoted because
        // these child members are read from strings.
        for (int i = 1; i <= sent; ++i) json += std::string(i > 1 ? "," : "") + "{\"" + idKey + "\":\"" + std::to_string(i) + "\"}";
        return json + "]}";
    };
    // The capacity is the limit the row expects of the list. The function reads a record with the
    // given number of children and returns the ids found, in list order.
    struct Case {
        const char* list;
        int capacity;
        std::function<std::vector<int>(int sent)> kept;
    } cases[] = {
        {"recipe ingredients", 4,
         [&](int sent) {
             // The head supplies the members fromRecipe requires. Without them it would return
             // null, and the loop below would dereference it.
             auto r = FactoryProductionOutComeStaticData::fromRecipe(
                 parseJson(numbered("recipe", sent, "pr_i_id", R"("p_id":"1","p_craft_time":"1",)").c_str()));
             std::vector<int> ids;
             for (const auto& c : r->criteria) ids.push_back(c->getItemId());
             return ids;
         }},
        {"partner item costs", 4,
         [&](int sent) {
             auto r = CouponPartnerItemStaticData::fromPartnerItem(
                 parseJson(numbered("criteria", sent, "id", R"("id":"1","name":"n",)").c_str()));
             std::vector<int> ids;
             for (const auto& c : r->criteria) ids.push_back(c->getProductId());
             return ids;
         }},
        {"research levels", 10,
         [&](int sent) {
             auto r = ResearchStaticData::fromResearchList(
                 parseJson(numbered("levels", sent, "level", R"("id":"1","name":"n","description":"d",)").c_str()));
             std::vector<int> ids;
             for (const auto& l : r->levels) ids.push_back(l->getLevel());
             return ids;
         }},
        {"level requirements", 2,
         [&](int sent) {
             // A level can be read directly, without a research entry around it, and makes a
             // record from its requirements alone. These have no id in this text, so their
             // quantity serves as the number.
             auto r = ResearchLevelStaticData::fromLevel(parseJson(numbered("reqs", sent, "quantity", "").c_str()));
             std::vector<int> ids;
             for (const auto& q : r->requirements) ids.push_back(q->getQuantity());
             return ids;
         }},
        {"task rewards", 10,
         [&](int sent) {
             auto r = TaskStaticData::fromTaskList(
                 parseJson(numbered("reward", sent, "id", R"("id":"1","name":"n","description":"d",)").c_str()));
             std::vector<int> ids;
             for (const auto& w : r->rewards) ids.push_back(w->getID());
             return ids;
         }},
        {"task jobs", 10,
         [&](int sent) {
             // Jobs and rewards come from the same reader but fill separate lists, so each has its
             // own row and its own limit of 10.
             auto r = TaskStaticData::fromTaskList(
                 parseJson(numbered("job", sent, "id", R"("id":"1","name":"n","description":"d",)").c_str()));
             std::vector<int> ids;
             for (const auto& j : r->jobs) ids.push_back(j->getID());
             return ids;
         }},
    };
    for (const auto& c : cases) {
        // The counts surround the limit. For a capacity of 4 the reader is sent 3, 4, 5 and 7
        // children.
        for (int sent : {c.capacity - 1, c.capacity, c.capacity + 1, c.capacity + 3}) {
            std::vector<int> expected;
            // The first children are the ones kept. Five sent to a list of 4 leave 1, 2, 3, 4, so
            // a surplus child must neither replace an earlier one nor push it out.
            for (int i = 1; i <= std::min(sent, c.capacity); ++i) expected.push_back(i);
            EXPECT_EQ(c.kept(sent), expected) << c.list << " with " << sent << " sent";
        }
    }
}

TEST(RecordChildLists, ASignInDayWithThreeItemsKeepsTwoAndItsDay) {
    auto items = parseJson(R"([{"p_type":"8","item_id":"0","quantity":"100"},{"p_type":"9","item_id":"0","quantity":"1"},
                               {"p_type":"1","item_id":"3","quantity":"2"}])");
    // The day number comes from the argument, since the reply is a bare list of items without one.
    auto day = SignInRewardStaticData::fromRewardDay(items, 5);
    EXPECT_EQ(day->getDay(), 5);
    ASSERT_EQ(day->rewards.count(), 2);
    EXPECT_EQ(day->rewards.at(0)->quantity, 100);
    EXPECT_EQ(day->rewards.at(1)->type, 9);
    EXPECT_EQ(day->rewards.at(2), nullptr) << "no third item to reach";

    // An object in place of the list still gives a day, with no rewards. The other record readers
    // return null for the wrong JSON type, so callers cannot use null here to detect a malformed
    // day.
    auto notAList = SignInRewardStaticData::fromRewardDay(parseJson(R"({"p_type":"8"})"), 6);
    EXPECT_EQ(notAList->getDay(), 6);
    EXPECT_TRUE(notAList->rewards.empty());
}

TEST(RecordChildLists, APartnerGroupHoldsThirtyItems) {
    CouponPartnerGroupStaticData group;
    // Items 31 and 32 go beyond the limit. The last slot, index 29, must then still hold item 30.
    for (int id = 1; id <= 32; ++id) {
        auto item = std::make_shared<CouponPartnerItemStaticData>();
        item->id = id;
        group.addPartnerItem(item);
    }
    ASSERT_EQ(group.items.count(), 30);
    EXPECT_EQ(group.items.at(29)->id, 30);
    // A group that was given no id reports 0, whereas a recipe put back to its defaults reports
    // -1.
    EXPECT_EQ(group.getId(), 0);
}

TEST(RecordDefaults, InitDataPutsEveryFieldAndChildListBack) {
    // The recipe is first filled with values that all differ from the defaults, so each check
    // below fails if initData skips its field.
    auto recipe = FactoryProductionOutComeStaticData::fromRecipe(
        parseJson(R"({"p_id":"4","p_craft_time":"60","p_name":"麵包","recipe":[{"pr_i_id":"1","pr_i_type":"2"}]})"));
    ASSERT_TRUE(recipe);
    recipe->initData();
    EXPECT_EQ(recipe->getId(), -1);
    EXPECT_EQ(recipe->name, "未知");
    EXPECT_EQ(recipe->craftTime, 0);
    EXPECT_TRUE(recipe->criteria.empty());

    UserData user;
    user.coin = 5;
    // This flag defaults to true, so it has to be turned off first for the reset to show.
    user.promoCodeEnabled = false;
    user.releaseData();
    EXPECT_EQ(user.coin, 5) << "releaseData leaves the record as it is";
    user.initData();
    EXPECT_EQ(user.coin, 0);
    EXPECT_EQ(user.id, -1);
    EXPECT_TRUE(user.promoCodeEnabled);
}

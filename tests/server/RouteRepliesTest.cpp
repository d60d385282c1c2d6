// Every route of the client answers with the members and JSON types the client reads, over real
// HTTP: one table of the reads and one of the actions, one row per operation, run in order as one
// player's session would.
#include "rig/ScratchDatabase.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/JsonShape.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <map>

namespace farmserver::testing {
namespace {

// Short names keep the tables below readable. The client expects many numbers as strings of digits
// (S) and others as real JSON numbers (I), so swapping the two is a change it would notice.
constexpr auto S = JsonKind::Digits;
constexpr auto SN = JsonKind::DigitsOrNull;
constexpr auto I = JsonKind::Integer;
constexpr auto T = JsonKind::Text;
constexpr auto TN = JsonKind::TextOrNull;
constexpr auto B = JsonKind::Flag;
constexpr auto O = JsonKind::Object;

// A plain aggregate, so the table rows can be written as brace lists. `capture` comes last with a
// default because few rows need it.
struct RouteCase {
    const char* path;
    std::string body;  // {name} is replaced from the session context
    // A dot steps into an object and "[]" into the elements of an array, so
    // "data[].levels[].reqs[].category" goes through three nested lists.
    std::vector<JsonMember> members;
    // The member has to be a string directly under data, since it is read there with GetString.
    const char* capture = nullptr;  // keeps data.<capture> in the context under the same name
};

// The profile part that several replies share. A reply that sends one of these members with
// another type has to list them itself, as User/addGold does with its numeric coins and diamonds.
const std::vector<JsonMember> kProfile = {
    {"data.u_id", S},         {"data.u_nickname", T},       {"data.u_head_portrait_path", S}, {"data.u_grade", S},
    {"data.u_experience", S}, {"data.u_DiamondsNumber", S}, {"data.u_goldNumber", S}};

// Takes the first list by value and adds to that copy, so kProfile stays as it is for the other
// rows.
std::vector<JsonMember> with(std::vector<JsonMember> members, const std::vector<JsonMember>& more) {
    members.insert(members.end(), more.begin(), more.end());
    return members;
}

// Shared by the four stock kinds, which are expected to answer with the same row shape.
const std::vector<JsonMember> kWarehouseRows = {{"data[].w_id", S},
                                                {"data[].w_itemsID", S},
                                                {"data[].w_itemsNumber", S},
                                                {"data[].itemSellPrice", S},
                                                {"data[].itemName", T}};

// The rows form one session and depend on their order, so a row can't be moved without checking
// what it uses. It is a function because some bodies are put together at run time, with digests
// and the shared session fields.
std::vector<RouteCase> routeCases() {
    // For routes that need nothing but the session. The braces are left in place here and filled
    // in just before sending, when the context holds the newest values.
    const std::string player = "user_id={uid}&sess_key={sess_key}&pky={pky}";
    // The login comes first, while the old name and password still hold, and its session key
    // replaces the one from registration. The two rows that create other accounts capture no key,
    // so the session stays with the first player. The token row must precede flashregister and the
    // SMS row its confirmation. The message list is read before the welcome message is marked
    // deleted, and tasks are started before their progress is read.
    return {
        {"User/login",
         "username={user}&password={pass}&pky={pky}",
         {{"message", I},
          {"data.user.id", S},
          {"data.user.nickname", T},
          {"data.user.avatar", S},
          {"data.user.grade", S},
          {"data.user.experience", S},
          {"data.user.diamond", S},
          {"data.user.gold", S},
          {"data.user.is_first_sign_in_today", S},
          {"data.user.consecutive_sign_in_day", S},
          {"data.user.ame_point", S},
          {"data.user.claimed_sign_in_reward", S},
          {"data.sess_key", T}},
         "sess_key"},
        {"Status/getServerVersion",
         "pky={pky}",
         {{"message", I},
          {"data.APIVersion", T},
          {"data.minGameVersion", S},
          {"data.suspended", B},
          {"data.terminated", B},
          {"data.promocodeenable", B}}},
        {"User/register", "userName=route_tester&password=" + crypto::md5Hex("secret"),
         with(kProfile,
              {{"message", I}, {"data.sess_key", T}, {"data.consecutive_sign_in_day", S}, {"data.u_isSign_today", S}})},
        {"User/view_s",
         "user_id={uid}&pky={pky}&sess_key={sess_key}",
         {{"message", I},
          {"data.userInfo.u_id", S},
          {"data.userInfo.u_nickname", T},
          {"data.userInfo.u_head_portrait_path", S},
          {"data.userInfo.u_grade", S},
          {"data.userInfo.u_experience", S},
          {"data.userInfo.u_DiamondsNumber", S},
          {"data.userInfo.u_goldNumber", S},
          {"data.userInfo.claimed_sign_in_reward", S},
          {"data.userInfo.consecutive_sign_in_day", S},
          {"data.userInfo.ame_point", S}}},
        {"User/addUserNickname", "uid={uid}&nickname=%E5%B0%8F%E8%BE%B2&pky={pky}&user_id={uid}&sess_key={sess_key}",
         kProfile},
        {"User/updataHeader", "uid={uid}&Hid=3&pky={pky}&user_id={uid}&sess_key={sess_key}", kProfile},
        {"user/requestRegisterToken", "pky={pky}", {{"data.token", T}}, "token"},
        {"user/flashregister", "pky={pky}&token={token}",
         with(kProfile, {{"message", I},
                         {"data.sess_key", T},
                         {"data.consecutive_sign_in_day", S},
                         {"data.username_binded", S},
                         {"data.sms_verified", S},
                         {"data.u_username", T},
                         {"data.pre_password", T},
                         {"data.claimed_sign_in_reward", S}})},
        {"user/allocateUsernamePW_s",
         "user_id={uid}&sess_key={sess_key}&pky={pky}&oldUsername ="
         "{user}&oldPassword={pass}&newUsername =farmer_bound"
         "&newPassword=" +
             crypto::md5Hex("new secret"),
         {{"data", O}}},
        {"user/fireSMSVeriCode_s",
         "user_id={uid}&sess_key={sess_key}&pky={pky}&countrycode =&phoneno=0912345678",
         {{"data.codeHandle", T}},
         "codeHandle"},
        {"user/confirmSMSVeriCode_s",
         "user_id={uid}&sess_key={sess_key}&pky={pky}&codeHandle ="
         "{codeHandle}&code={code}",
         {{"data", O}}},
        {"Crops/get_item_list",
         "item_type=1&pky={pky}",
         {{"data[].id", S},
          {"data[].price", S},
          {"data[].name", T},
          {"data[].description", TN},
          {"data[].ripe_time", S},
          {"data[].exp", S},
          {"data[].sell_price", S},
          {"data[].is_sellable", S},
          {"data[].is_storeable", S}}},
        {"Crops/get_item_list",
         "item_type=5&pky={pky}",
         {{"data[].id", S},
          {"data[].price", S},
          {"data[].name", T},
          {"data[].type", S},
          {"data[].description", TN},
          {"data[].sell_price", S},
          {"data[].price_type", S},
          {"data[].is_sellable", S},
          {"data[].is_storeable", S}}},
        {"Crops/get_item_list",
         "item_type=2&pky={pky}",
         {{"data[].id", S},
          {"data[].unit_price", S},
          {"data[].name", T},
          {"data[].description", TN},
          {"data[].is_sellable", S},
          {"data[].is_storeable", S}}},
        {"Crops/get_item_list",
         "item_type=4&pky={pky}",
         {{"data[].id", S},
          {"data[].sell_price", S},
          {"data[].name", T},
          {"data[].c_description", TN},
          {"data[].is_sellable", S},
          {"data[].is_storeable", S}}},
        {"seed/getSeedList_s",
         player,
         {{"data[].l_id", S}, {"data[].l_state", S}, {"data[].l_plantNumber", S}, {"data[].l_p", S}}},
        {"Plant/getcrop",
         "user_id={uid}&pky={pky}&sess_key={sess_key}",
         {{"message", I},
          {"data[].p_id", S},
          {"data[].l_id", S},
          {"data[].s_id", S},
          {"data[].stage", I},
          {"data[].surplusTime", I},
          {"data[].P_state", I},
          {"data[].plantEpoch", S},
          {"data[].matureEpoch", S}}},
        {"Crops/getwarehouseList_s", "user_id={uid}&type=1&sess_key={sess_key}&pky={pky}", kWarehouseRows},
        {"Crops/getwarehouseList_s", "user_id={uid}&type=2&sess_key={sess_key}&pky={pky}", kWarehouseRows},
        {"Crops/getwarehouseList_s", "user_id={uid}&type=5&sess_key={sess_key}&pky={pky}", kWarehouseRows},
        {"Crops/getwarehouseList_s", "user_id={uid}&type=4&sess_key={sess_key}&pky={pky}", kWarehouseRows},
        {"Make/get_all_product_recipe_list",
         "is_enabled=1&pky={pky}",
         {{"data[].p_id", S},
          {"data[].p_craft_time", S},
          {"data[].p_name", T},
          {"data[].p_craft_exp", S},
          {"data[].recipe[].pr_i_id", S},
          {"data[].recipe[].pr_i_type", S},
          {"data[].recipe[].pr_i_quantity", S}}},
        {"Make/get_existing_process_s",
         "user_id={uid}&is_claimed=0&is_enabled=1&sess_key={sess_key}&pky={pky}",
         {{"message", I}, {"data[].pp_id", S}, {"data[].p_id", S}, {"data[].time_remaining", I}, {"data[].state", I}}},
        {"Research/get_research_list",
         "pky={pky}",
         {{"data[].id", S},
          {"data[].name", T},
          {"data[].description", T},
          {"data[].levels[].level", S},
          {"data[].levels[].name", T},
          {"data[].levels[].description", T},
          {"data[].levels[].reqs[].category", T},
          {"data[].levels[].reqs[].quantity", S}}},
        {"Research/get_user_research_info_s", player, {{"data[].research_id", S}, {"data[].level", S}}},
        {"task/get_task_list",
         "pky={pky}",
         {{"data[].id", S},
          {"data[].name", T},
          {"data[].description", T},
          {"data[].category", T},
          {"data[].prev_task", SN},
          {"data[].next_task", SN},
          {"data[].reward[].category", T},
          {"data[].reward[].name", T},
          {"data[].reward[].id", S},
          {"data[].reward[].quantity", S},
          {"data[].job[].category", T},
          {"data[].job[].name", T},
          {"data[].job[].quantity", S},
          {"data[].job[].id", S}}},
        {"task/auto_start_task_s", player, {{"data", O}}},
        {"task/get_user_task_progress_s",
         player,
         {{"data[].task_id", S},
          {"data[].progress[].current_quantity", S},
          {"data[].progress[].target_quantity", S},
          {"data[].progress[].id", S},
          {"data[].claim_time", SN}}},
        {"user/get_sign_in_reward_list",
         "pky={pky}",
         {{"data[][].item_id", S}, {"data[][].p_type", S}, {"data[][].quantity", S}}},
        {"Config/grade_config", "pky={pky}", {{"data[].grade", S}, {"data[].require_exp", S}}},
        {"Message/get_exchange_message_s",
         "user_id={uid}&is_deleted=false&sess_key={sess_key}&pky={pky}",
         {{"data[].message_id", S},
          {"data[].company_id", S},
          {"data[].item_id", S},
          {"data[].record_id", S},
          {"data[].message", T},
          {"data[].sponsor_code_id", SN},
          {"data[].post_read_action", S},
          {"data[].is_read", S},
          {"data[].is_deleted", S},
          {"data[].expire_time", S},
          {"data[].company_name", T},
          {"data[].item_category", TN},
          {"data[].sponsor_code", TN}}},
        {"Ame/get_item_list",
         "pky={pky}",
         {{"data[].id", S},
          {"data[].name", T},
          {"data[].description", T},
          {"data[].category_description", T},
          {"data[].company_id", S},
          {"data[].criteria[].id", S},
          {"data[].criteria[].type", S},
          {"data[].criteria[].quantity", S}}},
        {"ame/getCompanysInfo", "pky={pky}", {{"data[].id", S}, {"data[].opened", S}}},
        {"Prize/getPriceList",
         "pky={pky}",
         {{"data[].p_id", S},
          {"data[].p_name", T},
          {"data[].p_number", S},
          {"data[].p_type", S},
          {"data[].p_itemID", SN}}},
        {"Research/upgrade_research",
         "user_id={uid}&research_id=2&pky={pky}&sess_key={sess_key}",
         {{"data.user_id", S}, {"data.research_id", S}, {"data.level", I}, {"data.gold", S}, {"data.diamond", S}}},
        {"task/claim_task_s", "user_id={uid}&task_id=21&sess_key={sess_key}&pky={pky}", {{"data", O}}},
        {"user/claimsigninreward_s", player, {{"data", O}}},
        {"Message/mark_exchange_message_deleted_status",
         "message_id={message_id}&is_deleted=1&pky={pky}&user_id={uid}&sess_key={sess_key}",
         {{"data", O}}},
        {"Message/mark_exchange_message_read_status",
         "message_id={message_id}&is_read=1&pky={pky}&user_id={uid}&sess_key={sess_key}",
         {{"data", O}}},
        {"Ame/exchange_item_s",
         "user_id={uid}&item_id=2&quantity=1&sess_key={sess_key}&pky={pky}",
         {{"data.id", S}, {"data.ame_point", S}}},
        {"promotion/claim_promotion_code_s",
         "user_id={uid}&sess_key={sess_key}&code=ZKTRQB7&pky={pky}",
         {{"data.type", T}}},
        {"Prize/getPrice_s",
         player,
         {{"message", I},
          {"data.p_id", S},
          {"data.p_type", S},
          {"data.p_number", S},
          {"data.p_itemID", SN},
          {"data.p_remain_diamond", S}}},
    };
}

// Replaces each mark whose name is in the context: with uid 7, "uid={uid}&user_id={uid}" becomes
// "uid=7&user_id=7". A name the context lacks stays in its braces. Values go in as they are, so
// they must already be fit for a form body.
std::string fill(std::string text, const std::map<std::string, std::string>& context) {
    for (const auto& [name, value] : context) {
        const std::string mark = "{" + name + "}";
        // The search goes on behind the value just put in, so a value that contained its own mark
        // could not make the loop run forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

// Rows the new account does not have yet: a growing crop, a production, harvest and factory stock.
// Answers the id of the player's welcome message.
std::int64_t addPlayerState(const std::string& databasePath, std::int64_t playerId, std::int64_t now) {
    // A connection of its own to the database the server is already using. The rows are written
    // directly because reaching the same state through the routes would take several actions and a
    // moving clock.
    Database database(databasePath);
    // One transaction, so the server sees the added rows together or not at all. The lambda's
    // result, the message id, is handed on as the function's own.
    return database.transaction([&](Transaction& tx) {
        // The plot is set to state 5 together with its planting, so the two tables agree that
        // field 1 is in use.
        tx.prepare("UPDATE plots SET state = 5 WHERE account_id = ?1 AND field = 1").bind(1, playerId).run();
        // Matures 120 seconds after `now`, and nothing here advances the clock, so Plant/getcrop
        // has a growing crop to report.
        tx.prepare(
              "INSERT INTO plantings (account_id, plot_id, seed_id, fertiliser_id, planted_at, mature_at) "
              "SELECT ?1, id, 3, 1, ?2, ?2 + 120 FROM plots WHERE account_id = ?1 AND field = 1")
            .bind(1, playerId)
            .bind(2, now)
            .run();
        // Still running for 60 seconds and without a claim time, so the list of existing
        // productions has a row whose members can be checked.
        tx.prepare("INSERT INTO productions (account_id, recipe_id, started_at, finish_at) VALUES (?1, 2, ?2, ?2 + 60)")
            .bind(1, playerId)
            .bind(2, now)
            .run();
        // Kinds 2 and 4 are the harvest and the factory stock. Without a row in them the warehouse
        // routes for these types would have no elements whose members could be checked.
        for (const int kind : {2, 4}) {
            tx.prepare("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, ?2, 1, 4)")
                .bind(1, playerId)
                .bind(2, static_cast<std::int64_t>(kind))
                .run();
        }
        // The lowest id is the oldest message, which for a player who has just registered is the
        // welcome message.
        Statement welcome = tx.prepare("SELECT MIN(id) FROM messages WHERE account_id = ?1");
        welcome.bind(1, playerId);
        // An aggregate without GROUP BY yields one row even when it covers nothing, so the 0 is
        // only a fallback for a query that gives no row.
        return welcome.step() ? welcome.integer(0) : std::int64_t{0};
    });
}

// Sends each route in order and checks its reply's members; captured members join the context.
void expectRouteShapes(TestServer& server, const std::vector<RouteCase>& routes,
                       std::map<std::string, std::string>& context) {
    for (const RouteCase& route : routes) {
        // Names the row in the failure output. The body is shown with its marks unfilled, which
        // keeps the text the same from run to run.
        SCOPED_TRACE(std::string(route.path) + " " + route.body);
        // Filled here and not when the table is built, so values captured from earlier replies are
        // already in the context.
        const auto reply = server.api(route.path, fill(route.body, context));
        // A failed ASSERT leaves this function, so the remaining rows are not run. That suits a
        // session in which later rows build on earlier ones. The type checks also have to come
        // before GetInt, which asserts on anything but an int.
        ASSERT_TRUE(reply.IsObject() && reply.HasMember("code") && reply["code"].IsInt());
        // The reply's message is added to the failure only when it is a string, because several
        // successful replies carry a number in that member.
        ASSERT_EQ(reply["code"].GetInt(), 0)
            << (reply.HasMember("message") && reply["message"].IsString() ? reply["message"].GetString() : "");
        // Each mismatch is a failure of its own that does not stop the loop, so one run shows what
        // is wrong with all the members of a reply.
        for (const std::string& problem : JsonShape::mismatches(reply, route.members)) ADD_FAILURE() << problem;
        // Overwrites an earlier value of the same name; this is how the key from the login takes
        // the place of the one the session began with.
        if (route.capture) context[route.capture] = reply["data"][route.capture].GetString();
        // The SMS code is not in a reply, so it is taken from what the test server recorded as
        // sent. Doing this after each route means {code} is ready for the confirmation row right
        // after the row that sends it.
        if (!server.sentCodes().empty()) context["code"] = server.sentCodes().back();
    }
}

TEST(RouteReplies, EveryRouteAnswersWithTheMembersAndTypesTheClientReads) {
    // Declared before the server so that it outlives it; the location is also needed for writing
    // rows beside the server.
    ScratchDatabase scratch;
    TestServer server(scratch.location());
    const TestPlayer player = server.quickRegister();
    // The state has to be in place before the first row runs, and it uses the server's clock so
    // that the crop and the production are still under way.
    const std::int64_t welcomeMessage = addPlayerState(scratch.location(), player.id, server.now());
    // The starting values the bodies refer to. The token, the code handle and the SMS code are
    // missing on purpose, since they come from replies and sent messages during the run.
    std::map<std::string, std::string> context = {{"pky", TestServer::kAccessKey},
                                                  {"uid", std::to_string(player.id)},
                                                  {"sess_key", player.sessKey},
                                                  {"user", player.username},
                                                  {"pass", player.password},
                                                  {"message_id", std::to_string(welcomeMessage)}};

    expectRouteShapes(server, routeCases(), context);
}

// The player's actions, each on state that lets it succeed (see addActionState); the claim comes
// before the start, whose queue it frees.
std::vector<RouteCase> actionCases() {
    // The pest tool is used before the harvest, because both rows name the same crop and the
    // harvest takes it away. The Plant/Pyrethrum and User/addGold rows send no pky, and addGold
    // expects coins and diamonds as JSON numbers, unlike the shared profile. Adding a row may mean
    // adding stock or state for it in addActionState.
    return {
        {"Plant/plants",
         "landID={plantable_plot}&seedID=1&fid=1&pky={pky}&user_id={uid}&sess_key={sess_key}",
         {{"message", I},
          {"data.p_id", S},
          {"data.stage", I},
          {"data.surplusTime", I},
          {"data.s_id", S},
          {"data.l_id", S},
          {"data.fid", I},
          {"data.plantEpoch", S},
          {"data.matureEpoch", S}}},
        {"Seed/ReclaimedLand",
         "lid={plot_to_reclaim}&pky={pky}&user_id={uid}&sess_key={sess_key}",
         {{"data.l_id", S}, {"data.l_plantNumber", I}, {"data.l_State", I}}},
        {"Plant/Pyrethrum",
         "pid={mature_crop}&tid=4&user_id={uid}&sess_key={sess_key}",
         {{"data.p_id", S}, {"data.stage", I}, {"data.surplusTime", I}, {"data.isPest_state", S}}},
        {"Plant/harvestCrops",
         "pid={mature_crop}&pky={pky}&user_id={uid}&sess_key={sess_key}",
         {{"data.w_id", S},
          {"data.w_itemsID", S},
          {"data.w_itemsNumber", S},
          {"data.lid", S},
          {"data.sid", I},
          {"data.cellPrice", S}}},
        {"Crops/buyitems_s",
         "user_id={uid}&i_type=1&itemID=2&itemN=3&sess_key={sess_key}&pky={pky}",
         {{"data.w_id", S}, {"data.w_itemsID", S}, {"data.w_itemsNumber", S}, {"data.w_type", S},
          {"data.itemSellPrice", S}}},
        {"Crops/sellCrops_s",
         "user_id={uid}&type=2&cid=1&cNumber=2&sess_key={sess_key}&pky={pky}",
         {{"data.type", S}, {"data.cid", S}, {"data.cNumber", S}}},
        {"User/addGold", "uid={uid}&glodN=320&user_id={uid}&sess_key={sess_key}",
         {{"data.u_id", S},
          {"data.u_nickname", T},
          {"data.u_head_portrait_path", S},
          {"data.u_grade", S},
          {"data.u_experience", S},
          {"data.u_DiamondsNumber", I},
          {"data.u_goldNumber", I}}},
        {"Make/claim_done_process",
         "process_id={finished_production}&pky={pky}&user_id={uid}&sess_key={sess_key}",
         {{"data.process_id", S}, {"data.info", O}}},
        {"Make/start_product_process_s",
         "user_id={uid}&product_id=2&sess_key={sess_key}&pky={pky}",
         {{"message", I}, {"data.p_id", S}, {"data.time_remaining", I}, {"data.pp_id", S}}},
    };
}

// A mature crop with pests on field 3, a finished production, a pest tool, carrots to sell and
// tomatoes for ketchup; their ids (and those of plots 2 and 7) go into the context.
void addActionState(const std::string& databasePath, std::int64_t playerId, std::int64_t now,
                    std::map<std::string, std::string>& context) {
    Database database(databasePath);
    // The rows and the lookups of their ids share one transaction, so the ids read at the end
    // belong to the rows just written.
    database.transaction([&](Transaction& tx) {
        // Field 3 gets the crop, which leaves field 2 free for the planting row and field 7
        // untouched for the reclaiming one.
        tx.prepare("UPDATE plots SET state = 5 WHERE account_id = ?1 AND field = 3").bind(1, playerId).run();
        // Planted 60 seconds ago and ripe for 30, with the pest flag set: the one crop serves both
        // the pest tool and the harvest without moving the clock.
        tx.prepare(
              "INSERT INTO plantings (account_id, plot_id, seed_id, fertiliser_id, planted_at, mature_at, pest_state) "
              "SELECT ?1, id, 1, 1, ?2 - 60, ?2 - 30, 1 FROM plots WHERE account_id = ?1 AND field = 3")
            .bind(1, playerId)
            .bind(2, now)
            .run();
        // Started 200 seconds ago and finished 80 seconds ago, so it can be claimed at once.
        tx.prepare(
              "INSERT INTO productions (account_id, recipe_id, started_at, finish_at) VALUES (?1, 3, ?2 - 200, ?2 - 80)")
            .bind(1, playerId)
            .bind(2, now)
            .run();
        // Each row matches an action: one tool (kind 5, item 4) for tid=4, two carrots (kind 2,
        // item 1) for selling cNumber=2, and four tomatoes (kind 2, item 2) for starting product
        // 2.
        tx.prepare("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 5, 4, 1), (?1, 2, 1, 2), "
                   "(?1, 2, 2, 4)")
            .bind(1, playerId)
            .run();
        // Stores the first column of the query's first row under `name`, the same name the bodies
        // use in braces. The queries passed in have to find a row; those below do, as registration
        // makes the plots and the statements above add the rest.
        const auto idOf = [&](const std::string& name, const char* sql) {
            Statement query = tx.prepare(sql);
            query.bind(1, playerId);
            query.step();
            context[name] = query.text(0);
        };
        idOf("plantable_plot", "SELECT id FROM plots WHERE account_id = ?1 AND field = 2");
        idOf("plot_to_reclaim", "SELECT id FROM plots WHERE account_id = ?1 AND field = 7");
        // The highest id is the planting inserted above, the only one this new player has. The
        // production is found in the same way.
        idOf("mature_crop", "SELECT MAX(id) FROM plantings WHERE account_id = ?1");
        idOf("finished_production", "SELECT MAX(id) FROM productions WHERE account_id = ?1");
    });
}

TEST(RouteReplies, EveryActionAnswersWithTheMembersAndTypesTheClientReads) {
    ScratchDatabase scratch;
    TestServer server(scratch.location());
    const TestPlayer player = server.quickRegister();
    // Needs no username, password or message id, since no action row refers to them. The four ids
    // the rows do refer to are added by the next call.
    std::map<std::string, std::string> context = {
        {"pky", TestServer::kAccessKey}, {"uid", std::to_string(player.id)}, {"sess_key", player.sessKey}};
    addActionState(scratch.location(), player.id, server.now(), context);

    expectRouteShapes(server, actionCases(), context);
}

TEST(RouteReplies, TheGameNoticeIsItsOwnDocumentOutsideTheApi) {
    TestServer server;
    // Sent by its full path, because this document lies outside the API's path prefix.
    const auto result =
        server.send("POST", "/webadmin/announce/current.php", std::string("pky=") + TestServer::kAccessKey);
    // Both checks stop the test at once: the result is dereferenced on the next line, and a body
    // that came with another status would not be worth parsing.
    ASSERT_TRUE(result);
    ASSERT_EQ(result->status, 200);
    rapidjson::Document notice;
    notice.Parse(result->body.c_str());
    // API replies carry a code at the top level; the client reads this document without that
    // envelope, so the member must be absent.
    EXPECT_FALSE(notice.HasMember("code"));
    // Here "message" is a list of texts, hence the "[]" at the end of its path.
    const auto problems = JsonShape::mismatches(
        notice, {{"announcements[].title", T}, {"announcements[].subtitle", T}, {"announcements[].message[]", T}});
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(RouteReplies, PathsAreCaseSensitiveAndUnknownOnesAreRefusedInTheEnvelope) {
    TestServer server;
    // The first three differ from a served path only in the case of one letter. "Seed/" is a real
    // prefix, as in Seed/ReclaimedLand, but the seed list is served under "seed/", so the whole
    // path has to match and not just its parts.
    for (const char* path : {"status/getServerVersion", "User/Login", "Seed/getSeedList_s", "nothing/here"}) {
        SCOPED_TRACE(path);
        const auto reply = server.api(path, std::string("pky=") + TestServer::kAccessKey);
        ASSERT_TRUE(reply.HasMember("code"));
        // Inside the API an unknown path still gets the JSON envelope, with a non-zero code and a
        // message in text, so the client can read the refusal like any other.
        EXPECT_NE(reply["code"].GetInt(), 0);
        EXPECT_TRUE(reply["message"].IsString());
    }
    // Outside the API's prefix there is no envelope to rely on, only the HTTP status.
    const auto outside = server.send("POST", "/index.html", "");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
}

TEST(RouteReplies, TheBodyIsReadAsAFormWhateverTheContentTypeSays) {
    TestServer server;
    // The body is the same form each time and only the header changes. The multipart type is the
    // hardest case: a parser that went by the header would look for the boundary "xyz", find none
    // and miss the key.
    for (const char* type : {"application/x-www-form-urlencoded", "text/plain", "application/octet-stream",
                             "multipart/form-data; boundary=xyz", ""}) {
        SCOPED_TRACE(type);
        const auto result = server.send("POST", "/v3/www/index.php/api/Status/getServerVersion",
                                        std::string("pky=") + TestServer::kAccessKey, type);
        ASSERT_TRUE(result);
        rapidjson::Document reply;
        reply.Parse(result->body.c_str());
        ASSERT_TRUE(reply.IsObject());
        // Code 0 with data present shows that the key was found in the body, so the form was read
        // under each of the types.
        EXPECT_EQ(reply["code"].GetInt(), 0);
        EXPECT_TRUE(reply.HasMember("data"));
    }
}

}  // namespace
}  // namespace farmserver::testing

// The request bodies are the client's, fields in its order, with the session fields it appends.
#include "rig/PlayerClient.h"

#include <chrono>
#include <cstdlib>

namespace farmserver::testing {
namespace {

// Plays one player against a server through a single HTTP client: form bodies are joined by hand,
// posted, and the JSON answers read for a few fields. The named requests go through call(), which
// sits on post(): post() times and parses the exchange, call() turns a bad outcome into a counted
// failure and an empty object. That is why callers test for "data" before they read deeper.
// Registration fills the account and login renews its session key; later requests take id and key
// from it, so one of these, or an account passed in with its key, must come first.
const std::string kKey = std::string("pky=") + PlayerClient::kAccessKey;

}  // namespace

PlayerClient::PlayerClient(int port) : PlayerClient(port, Account{}) {}

PlayerClient::PlayerClient(int port, Account account, const std::string& source)
    : client_("127.0.0.1", port), account_(std::move(account)) {
    if (!source.empty()) client_.set_interface(source);
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
    // The server may stay silent for a minute before the answer counts as missing, so a slow
    // server shows in the latencies first.
    client_.set_read_timeout(60, 0);
}

void PlayerClient::fail(const std::string& what) {
    // The post-increment is zero for the first failure only; later ones raise the count and leave
    // its text alone.
    if (failures_++ == 0) firstFailure_ = what;
}

std::optional<rapidjson::Document> PlayerClient::post(const std::string& path, const std::string& body) {
    const auto started = std::chrono::steady_clock::now();
    const auto result =
        client_.Post(("/v3/www/index.php/api/" + path).c_str(), body, "application/x-www-form-urlencoded");
    // Recorded before the result is examined, so failed requests are among the latencies too,
    // while parsing the reply is not timed.
    latencies_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    lastStatus_ = result ? result->status : 0;
    if (!result || result->status != 200) return std::nullopt;
    rapidjson::Document reply;
    // The order matters: RapidJSON allows a member lookup only on an object, so an array or a bare
    // number has to be turned away first.
    if (reply.Parse(result->body.c_str()).HasParseError() || !reply.IsObject() || !reply.HasMember("code")) {
        return std::nullopt;
    }
    return reply;
}

rapidjson::Document PlayerClient::call(const std::string& path, const std::string& body) {
    auto reply = post(path, body);
    if (!reply) {
        // An HTTP 200 with an unusable body also ends here: an HTML page from user/x is reported
        // as "user/x: HTTP 200".
        fail(path + (lastStatus_ == 0 ? ": no answer" : ": HTTP " + std::to_string(lastStatus_)));
    } else if ((*reply)["code"].GetInt() != 0) {
        fail(path + ": code " + std::to_string((*reply)["code"].GetInt()));
    } else {
        // RapidJSON documents can be moved but not copied.
        return std::move(*reply);
    }
    rapidjson::Document empty;
    empty.SetObject();
    return empty;
}

std::string PlayerClient::sessionOnly() const {
    return "user_id=" + std::to_string(account_.id) + "&sess_key=" + account_.sessKey;
}

std::string PlayerClient::sessionFields() const { return sessionOnly() + "&" + kKey; }

bool PlayerClient::quickRegister() {
    const auto token = call("user/requestRegisterToken", kKey);
    // Without a token the second request is not sent, so one failure is counted and the account
    // stays as it was.
    if (!token.HasMember("data")) return false;
    const auto reply = call("user/flashregister", kKey + "&token=" + token["data"]["token"].GetString());
    if (!reply.HasMember("data")) return false;
    const auto& data = reply["data"];
    // Copies the strings out, since the reply that owns them ends with this method. The id arrives
    // as a JSON string, hence the conversion.
    account_ = {std::atoll(data["u_id"].GetString()), data["u_username"].GetString(),
                data["pre_password"].GetString(), data["sess_key"].GetString()};
    return true;
}

bool PlayerClient::login() {
    const auto reply =
        call("User/login", "username=" + account_.username + "&password=" + account_.password + "&" + kKey);
    if (!reply.HasMember("data")) return false;
    account_.sessKey = reply["data"]["sess_key"].GetString();
    return true;
}

PlayerClient::Loaded PlayerClient::loaderReads() {
    // A failed read does not stop the sequence; it is counted, and the result keeps its empty list
    // or zero id.
    Loaded loaded;
    const std::string id = std::to_string(account_.id);
    const std::string& key = account_.sessKey;
    const auto plots = call("seed/getSeedList_s", sessionFields());
    if (plots.HasMember("data")) {
        for (const auto& plot : plots["data"].GetArray()) loaded.plotIds.emplace_back(plot["l_id"].GetString());
    }
    call("Plant/getcrop", "user_id=" + id + "&" + kKey + "&sess_key=" + key);
    call("Status/getServerVersion", kKey);
    for (const char* kind : {"1", "5", "2", "4"}) {
        call("Crops/get_item_list", std::string("item_type=") + kind + "&" + kKey);
    }
    for (const char* kind : {"1", "2", "5", "4"}) {
        call("Crops/getwarehouseList_s", "user_id=" + id + "&type=" + kind + "&sess_key=" + key + "&" + kKey);
    }
    call("Make/get_all_product_recipe_list", "is_enabled=1&" + kKey);
    call("Make/get_existing_process_s", "user_id=" + id + "&is_claimed=0&is_enabled=1&sess_key=" + key + "&" + kKey);
    call("Ame/get_item_list", kKey);
    call("ame/getCompanysInfo", kKey);
    call("Research/get_research_list", kKey);
    call("Research/get_user_research_info_s", sessionFields());
    call("Prize/getPriceList", kKey);
    call("Message/get_exchange_message_s", "user_id=" + id + "&is_deleted=false&sess_key=" + key + "&" + kKey);
    call("Config/grade_config", kKey);
    call("task/get_task_list", kKey);
    call("task/auto_start_task_s", sessionFields());
    call("user/get_sign_in_reward_list", kKey);
    const auto refresh = call("User/view_s", "user_id=" + id + "&" + kKey + "&sess_key=" + key);
    if (refresh.HasMember("data")) loaded.refreshedId = std::atoll(refresh["data"]["userInfo"]["u_id"].GetString());
    return loaded;
}

// The nickname goes into the body as given, so the caller must have form-encoded it already.
bool PlayerClient::changeNickname(const std::string& nickname) {
    const auto reply = call("User/addUserNickname", "uid=" + std::to_string(account_.id) + "&nickname=" + nickname +
                                                        "&" + kKey + "&sess_key=" + account_.sessKey);
    return reply.HasMember("data");
}

// Planting and harvesting carry no session fields of their own: the client appends them.
std::optional<std::string> PlayerClient::plant(const std::string& plotId, int seedId, int fertiliserId) {
    const auto reply = call("Plant/plants", "landID=" + plotId + "&seedID=" + std::to_string(seedId) +
                                                "&fid=" + std::to_string(fertiliserId) + "&" + kKey + "&" + sessionOnly());
    if (!reply.HasMember("data")) return std::nullopt;
    return std::string(reply["data"]["p_id"].GetString());
}

bool PlayerClient::harvest(const std::string& cropId) {
    return call("Plant/harvestCrops", "pid=" + cropId + "&" + kKey + "&" + sessionOnly()).HasMember("data");
}

}  // namespace farmserver::testing

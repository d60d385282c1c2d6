// Fifty players logging in and running the loader's reads at the same time, each on its own
// connection: every request is answered, and every player sees only their own data. Bounded in
// requests; the speed figures are the benchmark's business.
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;
constexpr int kPlayers = 50;
constexpr int kRounds = 2;

struct Failures {
    std::atomic<int> count{0};
    std::mutex mutex;
    std::string first;
    void add(const std::string& what) {
        if (count++ == 0) {
            std::lock_guard<std::mutex> lock(mutex);
            first = what;
        }
    }
};

class PlayerSession {
public:
    PlayerSession(int port, TestPlayer player, Failures& failures)
        : client_("127.0.0.1", port), player_(std::move(player)), failures_(failures) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        client_.set_read_timeout(60, 0);
    }

    void loginAndLoad() {
        const auto login =
            call("User/login", "username=" + player_.username + "&password=" + player_.password + "&" + kKey);
        if (!login.HasMember("data")) return;
        player_.sessKey = login["data"]["sess_key"].GetString();
        expectOwnId(login["data"]["user"]["id"], "login");
        const std::string session = "user_id=" + std::to_string(player_.id) + "&sess_key=" + player_.sessKey;
        expectOwnPlots(call("seed/getSeedList_s", session + "&" + kKey));
        call("Plant/getcrop", "user_id=" + std::to_string(player_.id) + "&" + kKey + "&sess_key=" + player_.sessKey);
        call("Status/getServerVersion", kKey);
        for (const char* kind : {"1", "5", "2", "4"}) {
            call("Crops/get_item_list", std::string("item_type=") + kind + "&" + kKey);
            call("Crops/getwarehouseList_s", "user_id=" + std::to_string(player_.id) + "&type=" + kind +
                                                 "&sess_key=" + player_.sessKey + "&" + kKey);
        }
        call("Make/get_all_product_recipe_list", "is_enabled=1&" + kKey);
        call("Make/get_existing_process_s", "user_id=" + std::to_string(player_.id) +
                                                "&is_claimed=0&is_enabled=1&sess_key=" + player_.sessKey + "&" + kKey);
        for (const char* path :
             {"Ame/get_item_list", "ame/getCompanysInfo", "Research/get_research_list", "Prize/getPriceList",
              "Config/grade_config", "task/get_task_list", "user/get_sign_in_reward_list"}) {
            call(path, kKey);
        }
        call("Research/get_user_research_info_s", session + "&" + kKey);
        call("Message/get_exchange_message_s",
             "user_id=" + std::to_string(player_.id) + "&is_deleted=false&sess_key=" + player_.sessKey + "&" + kKey);
        call("task/auto_start_task_s", session + "&" + kKey);
        const auto view =
            call("User/view_s", "user_id=" + std::to_string(player_.id) + "&" + kKey + "&sess_key=" + player_.sessKey);
        if (view.HasMember("data")) expectOwnId(view["data"]["userInfo"]["u_id"], "refresh");
    }

    const std::vector<std::string>& plotIds() const { return plotIds_; }

private:
    rapidjson::Document call(const std::string& path, const std::string& body) {
        rapidjson::Document reply;
        const auto result =
            client_.Post(("/v3/www/index.php/api/" + path).c_str(), body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) {
            failures_.add(path + ": no answer");
            reply.SetObject();
            return reply;
        }
        reply.Parse(result->body.c_str());
        if (reply.HasParseError() || !reply.HasMember("code") || reply["code"].GetInt() != 0) {
            failures_.add(path + ": " + result->body);
            reply.SetObject();
        }
        return reply;
    }
    void expectOwnId(const rapidjson::Value& id, const char* where) {
        if (std::atoll(id.GetString()) != player_.id) failures_.add(std::string(where) + " answered another player");
    }
    void expectOwnPlots(const rapidjson::Document& plots) {
        if (!plots.HasMember("data")) return;
        std::vector<std::string> ids;
        for (const auto& plot : plots["data"].GetArray()) ids.emplace_back(plot["l_id"].GetString());
        if (!plotIds_.empty() && ids != plotIds_) failures_.add("plots changed between logins");
        plotIds_ = ids;
    }

    httplib::Client client_;
    TestPlayer player_;
    Failures& failures_;
    std::vector<std::string> plotIds_;
};

TEST(ConcurrentPlayers, FiftyPlayersLoadingAtOnceEachGetTheirOwnData) {
    // All fifty register from this one address.
    TestServer server(":memory:", [](ServerConfig& config) { config.attempts.quickRegistrationsPerAddress = kPlayers; });
    std::vector<TestPlayer> players;
    for (int i = 0; i < kPlayers; ++i) players.push_back(server.quickRegister());

    Failures failures;
    std::vector<std::unique_ptr<PlayerSession>> sessions;
    for (const TestPlayer& player : players) {
        sessions.push_back(std::make_unique<PlayerSession>(server.port(), player, failures));
    }
    std::vector<std::thread> threads;
    for (auto& session : sessions) {
        threads.emplace_back([&session] {
            for (int round = 0; round < kRounds; ++round) session->loginAndLoad();
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(failures.count.load(), 0) << failures.first;
    std::set<std::string> allPlots;
    for (const auto& session : sessions) {
        EXPECT_EQ(session->plotIds().size(), 15u);
        allPlots.insert(session->plotIds().begin(), session->plotIds().end());
    }
    EXPECT_EQ(allPlots.size(), static_cast<std::size_t>(15 * kPlayers)) << "no plot is shared between players";
}

}  // namespace
}  // namespace farmserver::testing

// Load benchmark of the reference game server on loopback: 50 concurrent players logging in
// (with the production password-hash cost), running the staged loader's reads, and planting and
// harvesting their whole farms. Reports requests per second and the 50th and 99th percentile
// latencies. Each runs twice: alone (attack:0), and while a crowd from other addresses holds 1,000
// idle connections and 64 slow ones sending a byte every two seconds (attack:1). Bounded in
// requests.
#include "loopback/LoopbackCrowd.h"
#include "server/Database.h"
#include "server/GameServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace {

constexpr int kClients = 50;
constexpr int kLoginsPerClient = 4;
constexpr int kLoaderRoundsPerClient = 20;
constexpr int kFarmRoundsPerClient = 3;  // each round plants and harvests all 15 plots
const std::string kKey = "pky=QWZKPLVBNXJYTCD";
// Below the server's 64 connections per address, so that all of the crowd gets in.
const loopback::CrowdShape kAttack{1000, 64, 60, 2, std::chrono::milliseconds(2000)};

struct Account {
    std::int64_t id = 0;
    std::string username, password, sessKey;
    std::vector<std::string> plotIds;  // filled when the farms are prepared
};

using Clock = std::chrono::steady_clock;

// One client connection that times every request it sends.
class TimedClient {
public:
    explicit TimedClient(int port) : client_("127.0.0.1", port) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        client_.set_read_timeout(120, 0);
    }

    rapidjson::Document post(const std::string& path, const std::string& body) {
        const auto started = Clock::now();
        const auto result =
            client_.Post(("/v3/www/index.php/api/" + path).c_str(), body, "application/x-www-form-urlencoded");
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
        rapidjson::Document reply;
        if (!result || result->status != 200 || reply.Parse(result->body.c_str()).HasParseError() ||
            !reply.HasMember("code") || reply["code"].GetInt() != 0) {
            ++failures;
            reply.SetObject();
        }
        return reply;
    }

    std::vector<double> latencies;
    int failures = 0;

private:
    httplib::Client client_;
};

void login(TimedClient& client, Account& account) {
    const auto reply =
        client.post("User/login", "username=" + account.username + "&password=" + account.password + "&" + kKey);
    if (reply.HasMember("data")) account.sessKey = reply["data"]["sess_key"].GetString();
}

// The reads of the loader's steps 1 to 10, in the client's order.
void loaderReads(TimedClient& client, const Account& account) {
    const std::string id = std::to_string(account.id);
    const std::string session = "user_id=" + id + "&sess_key=" + account.sessKey + "&" + kKey;
    client.post("seed/getSeedList_s", session);
    client.post("Plant/getcrop", "user_id=" + id + "&" + kKey + "&sess_key=" + account.sessKey);
    client.post("Status/getServerVersion", kKey);
    for (const char* kind : {"1", "5", "2", "4"}) {
        client.post("Crops/get_item_list", std::string("item_type=") + kind + "&" + kKey);
    }
    for (const char* kind : {"1", "2", "5", "4"}) {
        client.post("Crops/getwarehouseList_s",
                    "user_id=" + id + "&type=" + kind + "&sess_key=" + account.sessKey + "&" + kKey);
    }
    client.post("Make/get_all_product_recipe_list", "is_enabled=1&" + kKey);
    client.post("Make/get_existing_process_s",
                "user_id=" + id + "&is_claimed=0&is_enabled=1&sess_key=" + account.sessKey + "&" + kKey);
    client.post("Ame/get_item_list", kKey);
    client.post("ame/getCompanysInfo", kKey);
    client.post("Research/get_research_list", kKey);
    client.post("Research/get_user_research_info_s", session);
    client.post("Prize/getPriceList", kKey);
    client.post("Message/get_exchange_message_s",
                "user_id=" + id + "&is_deleted=false&sess_key=" + account.sessKey + "&" + kKey);
    client.post("Config/grade_config", kKey);
    client.post("task/get_task_list", kKey);
    client.post("task/auto_start_task_s", session);
    client.post("user/get_sign_in_reward_list", kKey);
    client.post("User/view_s", "user_id=" + id + "&" + kKey + "&sess_key=" + account.sessKey);
}

// The server and its players, made once for all benchmarks.
class LoadRig {
public:
    static LoadRig& instance() {
        static LoadRig rig;
        return rig;
    }

    int port() const { return server_->port(); }
    std::vector<Account>& accounts() { return accounts_; }
    // Crops ripen when the server's clock moves on, not while the benchmark waits.
    void advanceClock(std::int64_t seconds) { clockOffset_ += seconds; }

    // Every plot plantable with plantings to spare and plenty of carrot seeds and basic
    // fertiliser, so that the farm rounds measure planting and harvesting only. Done once.
    void prepareFarms() {
        if (farmsPrepared_) return;
        farmsPrepared_ = true;
        {
            farmserver::Database database(databasePath_);
            database.transaction([](farmserver::Transaction& tx) {
                tx.execute("UPDATE plots SET state = 4, plantings_left = 1000000");
                tx.execute("UPDATE warehouse SET quantity = 1000000 WHERE kind IN (1, 5) AND item_id = 1");
            });
        }
        for (Account& account : accounts_) {
            httplib::Client client("127.0.0.1", port());
            const auto result = client.Post("/v3/www/index.php/api/seed/getSeedList_s",
                                            "user_id=" + std::to_string(account.id) +
                                                "&sess_key=" + account.sessKey + "&" + kKey,
                                            "application/x-www-form-urlencoded");
            rapidjson::Document plots;
            if (!result || plots.Parse(result->body.c_str()).HasParseError() || !plots["data"].IsArray()) std::abort();
            for (const auto& plot : plots["data"].GetArray()) account.plotIds.emplace_back(plot["l_id"].GetString());
        }
    }

private:
    LoadRig() {
        folder_ = std::filesystem::temp_directory_path() / ("farm-server-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        databasePath_ = (folder_ / "bench.db").string();
        farmserver::ServerConfig config;
        config.databasePath = databasePath_;
        config.log = [](std::string_view) {};
        config.attempts.quickRegistrationsPerAddress = kClients;  // all of them register from here
        config.clock = [this] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            return std::chrono::duration_cast<std::chrono::seconds>(now).count() + clockOffset_.load();
        };
        server_ = std::make_unique<farmserver::GameServer>(config);
        if (!server_->start()) std::abort();
        accounts_.resize(kClients);
        std::vector<std::thread> threads;
        for (Account& account : accounts_) {
            threads.emplace_back([this, &account] {
                TimedClient client(port());
                const auto token = client.post("user/requestRegisterToken", kKey);
                const auto reply =
                    client.post("user/flashregister", kKey + "&token=" + token["data"]["token"].GetString());
                const auto& data = reply["data"];
                account = {std::atoll(data["u_id"].GetString()), data["u_username"].GetString(),
                           data["pre_password"].GetString(), data["sess_key"].GetString(), {}};
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
    ~LoadRig() {
        server_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
    std::string databasePath_;
    std::atomic<std::int64_t> clockOffset_{0};
    bool farmsPrepared_ = false;
    std::unique_ptr<farmserver::GameServer> server_;
    std::vector<Account> accounts_;
};

double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// Runs `work` on every player's own connection at once, with the crowd when the benchmark's
// argument says so, and reports the figures.
template <class Work>
void runConcurrently(benchmark::State& state, Work work) {
    LoadRig& rig = LoadRig::instance();
    for (auto _ : state) {
        std::optional<loopback::LoopbackCrowd> crowd;
        if (state.range(0) != 0) crowd.emplace(rig.port(), kAttack);
        std::vector<std::unique_ptr<TimedClient>> clients;
        for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<TimedClient>(rig.port()));
        const auto started = Clock::now();
        std::vector<std::thread> threads;
        for (int i = 0; i < kClients; ++i) {
            threads.emplace_back([&, i] { work(*clients[i], rig.accounts()[i]); });
        }
        for (std::thread& thread : threads) thread.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        state.SetIterationTime(seconds);

        std::vector<double> latencies;
        int failures = 0;
        for (const auto& client : clients) {
            latencies.insert(latencies.end(), client->latencies.begin(), client->latencies.end());
            failures += client->failures;
        }
        state.counters["requests"] = static_cast<double>(latencies.size());
        state.counters["requests_per_s"] = static_cast<double>(latencies.size()) / seconds;
        state.counters["p50_ms"] = percentile(latencies, 0.50);
        state.counters["p99_ms"] = percentile(latencies, 0.99);
        state.counters["failures"] = failures;
        if (crowd) {
            state.counters["crowd_open"] = crowd->openedAtStart();
            state.counters["crowd_closed_by_server"] = crowd->closedByServer();
        }
    }
}

void BM_Logins(benchmark::State& state) {
    runConcurrently(state, [](TimedClient& client, Account& account) {
        for (int i = 0; i < kLoginsPerClient; ++i) login(client, account);
    });
}

void BM_LoaderReads(benchmark::State& state) {
    runConcurrently(state, [](TimedClient& client, Account& account) {
        for (int round = 0; round < kLoaderRoundsPerClient; ++round) loaderReads(client, account);
    });
}

void BM_LoginThenLoader(benchmark::State& state) {
    runConcurrently(state, [](TimedClient& client, Account& account) {
        login(client, account);
        loaderReads(client, account);
    });
}

// Every player plants carrots on all 15 plots, the clock moves past their growing time once all
// have planted, then every player harvests them; three rounds. Only the plant and harvest
// requests are sent and timed.
void BM_PlantAndHarvest(benchmark::State& state) {
    LoadRig& rig = LoadRig::instance();
    rig.prepareFarms();
    std::barrier allPlanted(kClients, [&rig]() noexcept { rig.advanceClock(60); });
    runConcurrently(state, [&allPlanted](TimedClient& client, Account& account) {
        const std::string session = "&user_id=" + std::to_string(account.id) + "&sess_key=" + account.sessKey;
        std::vector<std::string> crops;
        for (int round = 0; round < kFarmRoundsPerClient; ++round) {
            crops.clear();
            for (const std::string& plot : account.plotIds) {
                const auto reply = client.post("Plant/plants", "landID=" + plot + "&seedID=1&fid=1&" + kKey + session);
                if (reply.HasMember("data")) crops.emplace_back(reply["data"]["p_id"].GetString());
            }
            allPlanted.arrive_and_wait();
            for (const std::string& crop : crops) client.post("Plant/harvestCrops", "pid=" + crop + "&" + kKey + session);
            allPlanted.arrive_and_wait();  // nobody plants the next round before every harvest is in
        }
    });
}

}  // namespace

// Each alone and under attack.
void withAndWithoutAttack(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("attack")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Logins)->Apply(withAndWithoutAttack)->Iterations(1);
BENCHMARK(BM_LoaderReads)->Apply(withAndWithoutAttack)->Iterations(3);
BENCHMARK(BM_LoginThenLoader)->Apply(withAndWithoutAttack)->Iterations(1);
BENCHMARK(BM_PlantAndHarvest)->Apply(withAndWithoutAttack)->Iterations(3);

BENCHMARK_MAIN();

// Load benchmark of the reference game server on loopback: 50 concurrent players, each on its own
// keep-alive connection, logging in (with the production password-hash cost), running the staged
// loader's reads, and planting and harvesting their whole farms (the write actions). Side by side
// on SQLite in one process, PostgreSQL in one process, and PostgreSQL with three processes behind
// HAProxy; the PostgreSQL ones need a scratch server:
//   scripts/with-postgres build/release/bench/server_load_bench
// Reports requests per second and the 50th and 99th percentile latencies. Each runs twice: alone
// (attack:0), and while a crowd from other addresses holds 1,000 idle connections and 64 slow ones
// sending a byte every two seconds (attack:1). Bounded in requests.
#include "loopback/LoopbackCrowd.h"
#include "rig/PlayerClient.h"
#include "rig/ScratchDatabase.h"
#include "rig/ServerCluster.h"
#include "server/Database.h"
#include "server/GameServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace {

using farmserver::DatabaseKind;
using farmserver::testing::PlayerClient;
using farmserver::testing::ScratchDatabase;
using farmserver::testing::ServerCluster;

constexpr int kClients = 50;
constexpr int kLoginsPerClient = 4;
constexpr int kLoaderRoundsPerClient = 20;
constexpr int kFarmRoundsPerClient = 3;  // each round plants and harvests all 15 plots
constexpr int kClusterProcesses = 3;
// Below the server's 64 connections per address, so that all of the crowd gets in. The crowd
// comes from 127.0.0.2 and up, the players each from an address of their own in 127.0.1.0/24, as
// players come from their own hosts: the per-address limits see each player alone.
const loopback::CrowdShape kAttack{1000, 64, 60, 2, std::chrono::milliseconds(2000)};

std::string playerAddress(int client) { return "127.0.1." + std::to_string(client + 1); }

enum class Deployment { SqliteOneProcess, PostgresOneProcess, PostgresBehindHaproxy };

// A server of one deployment and its players, made once and kept for every benchmark of it.
class LoadRig {
public:
    static LoadRig& of(Deployment deployment) {
        static std::map<Deployment, std::unique_ptr<LoadRig>> rigs;
        auto& rig = rigs[deployment];
        if (!rig) rig.reset(new LoadRig(deployment));
        return *rig;
    }

    bool ready() const { return port_ > 0 && accounts_.size() == kClients; }
    int port() const { return port_; }
    const PlayerClient::Account& account(int client) const { return accounts_[static_cast<std::size_t>(client)]; }
    const std::vector<std::string>& plots(int client) const { return plots_[static_cast<std::size_t>(client)]; }

    // Every plot plantable with plantings to spare, and plenty of carrot seeds and basic
    // fertiliser, so that the farm rounds measure planting and harvesting only. Done once.
    void prepareFarms() {
        if (!plots_.empty()) return;
        farmserver::Database(database_->location()).transaction([](farmserver::Transaction& tx) {
            tx.execute("UPDATE plots SET state = 4, plantings_left = 1000000");
            tx.execute("UPDATE warehouse SET quantity = 1000000 WHERE kind IN (1, 5) AND item_id = 1");
        });
        for (int i = 0; i < kClients; ++i) plots_.push_back(PlayerClient(port_, account(i)).loaderReads().plotIds);
    }
    // Crops ripen when the database says they do, not while the benchmark waits; the processes
    // behind HAProxy run on the real clock.
    void ripenCrops() {
        farmserver::Database(database_->location()).transaction([](farmserver::Transaction& tx) {
            tx.execute("UPDATE plantings SET mature_at = planted_at WHERE harvested_at IS NULL");
        });
    }

private:
    explicit LoadRig(Deployment deployment) {
        const DatabaseKind kind =
            deployment == Deployment::SqliteOneProcess ? DatabaseKind::Sqlite : DatabaseKind::Postgres;
        if (kind == DatabaseKind::Postgres && ScratchDatabase::scratchServer().empty()) return;
        database_ = std::make_unique<ScratchDatabase>(kind);
        if (deployment == Deployment::PostgresBehindHaproxy) {
            cluster_ = std::make_unique<ServerCluster>(kClusterProcesses, database_->location(),
                                                       std::vector<std::string>{});
            if (cluster_->started()) port_ = cluster_->proxyPort();
        } else {
            farmserver::ServerConfig config;
            config.databasePath = database_->location();
            config.log = [](std::string_view) {};
            server_ = std::make_unique<farmserver::GameServer>(config);
            if (server_->start()) port_ = server_->port();
        }
        if (port_ > 0) registerPlayers();
    }

    void registerPlayers() {
        std::vector<PlayerClient::Account> accounts(kClients);
        std::vector<std::thread> threads;
        for (int i = 0; i < kClients; ++i) {
            threads.emplace_back([this, i, &accounts] {
                PlayerClient client(port_, {}, playerAddress(i));
                if (client.quickRegister()) accounts[static_cast<std::size_t>(i)] = client.account();
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (const PlayerClient::Account& account : accounts) {
            if (account.id > 0) accounts_.push_back(account);
        }
    }

    // Declared so that the server stops before its database goes.
    std::unique_ptr<ScratchDatabase> database_;
    std::unique_ptr<farmserver::GameServer> server_;
    std::unique_ptr<ServerCluster> cluster_;
    int port_ = 0;
    std::vector<PlayerClient::Account> accounts_;
    std::vector<std::vector<std::string>> plots_;  // each player's plot ids, once the farms are prepared
};

double percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// One player's part of a workload: their client and their index among the players.
using Work = std::function<void(LoadRig& rig, PlayerClient& client, int index)>;

// Runs `work` on every player's own connection at once, with the crowd when the benchmark's
// argument says so, and reports the figures.
void runConcurrently(benchmark::State& state, Deployment deployment, const Work& work) {
    LoadRig& rig = LoadRig::of(deployment);
    if (!rig.ready()) {
        state.SkipWithError("no server: the PostgreSQL deployments need scripts/with-postgres");
        return;
    }
    for (auto _ : state) {
        std::optional<loopback::LoopbackCrowd> crowd;
        if (state.range(0) != 0) crowd.emplace(rig.port(), kAttack);
        std::vector<std::unique_ptr<PlayerClient>> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.push_back(std::make_unique<PlayerClient>(rig.port(), rig.account(i), playerAddress(i)));
        }
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int i = 0; i < kClients; ++i) {
            threads.emplace_back([&, i] { work(rig, *clients[static_cast<std::size_t>(i)], i); });
        }
        for (std::thread& thread : threads) thread.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        state.SetIterationTime(seconds);

        std::vector<double> latencies;
        int failures = 0;
        for (const auto& client : clients) {
            latencies.insert(latencies.end(), client->latencies().begin(), client->latencies().end());
            failures += client->failures();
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

void logins(LoadRig&, PlayerClient& client, int) {
    for (int i = 0; i < kLoginsPerClient; ++i) client.login();
}

// A session key comes with the account; the loader's reads use it as it is.
void loaderReads(LoadRig&, PlayerClient& client, int) {
    for (int round = 0; round < kLoaderRoundsPerClient; ++round) client.loaderReads();
}

void loginThenLoader(LoadRig&, PlayerClient& client, int) {
    client.login();
    client.loaderReads();
}

// Every player plants carrots on all 15 plots; once all have planted the crops ripen, then every
// player harvests them; three rounds. Only the plant and harvest requests are sent and timed.
void plantAndHarvest(benchmark::State& state, Deployment deployment) {
    LoadRig& rig = LoadRig::of(deployment);
    if (rig.ready()) rig.prepareFarms();
    std::barrier allPlanted(kClients, [&rig]() noexcept { rig.ripenCrops(); });
    std::barrier allHarvested(kClients);
    runConcurrently(state, deployment, [&](LoadRig& rig, PlayerClient& client, int index) {
        for (int round = 0; round < kFarmRoundsPerClient; ++round) {
            std::vector<std::string> crops;
            for (const std::string& plot : rig.plots(index)) {
                if (auto crop = client.plant(plot, 1, 1)) crops.push_back(*crop);
            }
            allPlanted.arrive_and_wait();
            for (const std::string& crop : crops) client.harvest(crop);
            allHarvested.arrive_and_wait();  // nobody plants the next round before every harvest is in
        }
    });
}

void registerAll() {
    const std::pair<Deployment, const char*> deployments[] = {
        {Deployment::SqliteOneProcess, "sqlite_1_process"},
        {Deployment::PostgresOneProcess, "postgresql_1_process"},
        {Deployment::PostgresBehindHaproxy, "postgresql_3_processes_haproxy"},
    };
    using Benchmark = std::function<void(benchmark::State&, Deployment)>;
    const std::pair<const char*, Benchmark> workloads[] = {
        {"LoaderReads", [](benchmark::State& state, Deployment d) { runConcurrently(state, d, loaderReads); }},
        {"PlantAndHarvest", plantAndHarvest},
        {"Logins", [](benchmark::State& state, Deployment d) { runConcurrently(state, d, logins); }},
        {"LoginThenLoader", [](benchmark::State& state, Deployment d) { runConcurrently(state, d, loginThenLoader); }},
    };
    const auto once = [](const std::string& workload) { return workload == "Logins" || workload == "LoginThenLoader"; };
    for (const auto& [workload, run] : workloads) {
        for (const auto& [deployment, name] : deployments) {
            benchmark::RegisterBenchmark((std::string(workload) + "/" + name).c_str(),
                                         [deployment = deployment, run = run](benchmark::State& state) {
                                             run(state, deployment);
                                         })
                ->ArgName("attack")
                ->Arg(0)
                ->Arg(1)
                ->Iterations(once(workload) ? 1 : 3)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

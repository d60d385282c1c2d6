// One player's keep-alive connection to a game server, sending what the client sends: quick
// registration, login, the staged loader's reads, the nickname change, planting and harvesting.
// Counts every request not answered with code 0 and keeps each request's latency, for the load
// tests and the benchmark.
#pragma once

#include <httplib.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace farmserver::testing {

class PlayerClient {
public:
    static constexpr const char* kAccessKey = "QWZKPLVBNXJYTCD";

    struct Account {
        std::int64_t id = 0;
        std::string username;
        std::string password;  // what the client stores and sends at login
        std::string sessKey;
    };

    // What the loader showed that tells one player from another.
    struct Loaded {
        std::vector<std::string> plotIds;
        std::int64_t refreshedId = 0;  // the player record's id in the last refresh
    };

    // `source`: the loopback address the connection comes from (127.0.0.2, …), as another host's
    // would; the system's choice when empty.
    explicit PlayerClient(int port);
    PlayerClient(int port, Account account, const std::string& source = {});

    // The reply of an API path, or nothing when there was no HTTP 200 answer with a JSON body.
    std::optional<rapidjson::Document> post(const std::string& path, const std::string& body);
    // As post(), counting a missing answer or a non-zero code as a failure; an empty object then.
    rapidjson::Document call(const std::string& path, const std::string& body);

    bool quickRegister();
    bool login();
    Loaded loaderReads();
    bool changeNickname(const std::string& nickname);
    // The new crop's id, or nothing when the planting was refused.
    std::optional<std::string> plant(const std::string& plotId, int seedId, int fertiliserId);
    bool harvest(const std::string& cropId);

    // "user_id=…&sess_key=…&pky=…"
    std::string sessionFields() const;
    const Account& account() const { return account_; }
    int failures() const { return failures_; }
    const std::string& firstFailure() const { return firstFailure_; }
    const std::vector<double>& latencies() const { return latencies_; }

private:
    void fail(const std::string& what);
    std::string sessionOnly() const;  // "user_id=…&sess_key=…"

    httplib::Client client_;
    Account account_;
    int lastStatus_ = 0;  // 0: no HTTP answer at all
    int failures_ = 0;
    std::string firstFailure_;
    std::vector<double> latencies_;  // milliseconds
};

}  // namespace farmserver::testing

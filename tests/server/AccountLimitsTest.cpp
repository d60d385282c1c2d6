// What stands between a guesser and the accounts: a login for a name without an account costs the
// same password check as one with, failed logins are limited per account (and per unknown name)
// and per address, and quick registrations per address; expired tokens and counters are found by
// an index, not by reading every row.
#include "rig/ScratchDatabase.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/PasswordHasher.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;
const std::string kWrong = crypto::md5Hex("a guess");
const AttemptLimits kLimits;

int codeOf(const rapidjson::Document& reply) { return reply.HasMember("code") ? reply["code"].GetInt() : -1; }
std::string messageOf(const rapidjson::Document& reply) {
    return reply.HasMember("message") && reply["message"].IsString() ? reply["message"].GetString() : "";
}

std::string loginBody(const std::string& name, const std::string& password) {
    return "username=" + name + "&password=" + password + "&" + kKey;
}

TEST(LoginCost, ANameWithoutAnAccountCostsOnePasswordCheckAsAnyOtherLogin) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no such name", loginBody("nobody_here", kWrong)},
        {"a wrong password", loginBody(player.username, kWrong)},
        {"the right password", loginBody(player.username, player.password)},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        const std::uint64_t before = PasswordHasher::checksRun();
        server.api("User/login", body);
        EXPECT_EQ(PasswordHasher::checksRun() - before, 1u);
    }
}

TEST(LoginLimits, AnAccountRefusesEvenItsPasswordAfterTooManyFailuresUntilTheWindowPasses) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    const TestPlayer other = server.quickRegister();
    // A name without an account is limited alike, so the refusal tells nothing about it.
    for (const std::string& name : {player.username, std::string("nobody_here")}) {
        SCOPED_TRACE(name);
        for (int i = 0; i < kLimits.failedLoginsPerAccount; ++i) {
            EXPECT_EQ(messageOf(server.api("User/login", loginBody(name, kWrong))), "帳號或密碼錯誤");
        }
        const auto refused = server.api("User/login", loginBody(name, name == player.username ? player.password : kWrong));
        EXPECT_EQ(codeOf(refused), 7);
        EXPECT_EQ(messageOf(refused), "登入失敗次數過多，請 15 分鐘後再試");
    }
    EXPECT_EQ(codeOf(server.api("User/login", loginBody(other.username, other.password))), 0);

    server.advance(kLimits.failedLoginWindowSeconds);
    EXPECT_EQ(codeOf(server.api("User/login", loginBody(player.username, player.password))), 0);
}

// A name without an account is counted however long it is, up to the body limit: its count is
// kept by the name's digest.
TEST(LoginLimits, ALongNameWithoutAnAccountIsCountedLikeAnyOther) {
    TestServer server;
    std::string longName;
    for (int i = 0; longName.size() < 20000; ++i) longName += crypto::sha256Hex(std::to_string(i));
    for (int i = 0; i < kLimits.failedLoginsPerAccount; ++i) {
        EXPECT_EQ(messageOf(server.api("User/login", loginBody(longName, kWrong))), "帳號或密碼錯誤") << i;
    }
    EXPECT_EQ(codeOf(server.api("User/login", loginBody(longName, kWrong))), 7);
}

TEST(LoginLimits, ASuccessfulLoginStartsTheAccountsCountAgain) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kLimits.failedLoginsPerAccount - 1; ++i) server.api("User/login", loginBody(player.username, kWrong));
        EXPECT_EQ(codeOf(server.api("User/login", loginBody(player.username, player.password))), 0) << round;
    }
}

TEST(LoginLimits, AnAddressThatGuessesManyNamesIsRefusedWhileOthersLogIn) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    for (int i = 0; i < kLimits.failedLoginsPerAddress; ++i) {
        server.apiFrom("127.0.0.7", "User/login", loginBody("guess" + std::to_string(i), kWrong));
    }
    const auto refused = server.apiFrom("127.0.0.7", "User/login", loginBody(player.username, player.password));
    EXPECT_EQ(codeOf(refused), 7);
    EXPECT_EQ(messageOf(refused), "登入失敗次數過多，請 15 分鐘後再試");
    EXPECT_EQ(codeOf(server.apiFrom("127.0.0.8", "User/login", loginBody(player.username, player.password))), 0);
}

TEST(RegistrationLimits, AnAddressGetsOnlySoManyQuickRegistrationsAnHour) {
    TestServer server;
    for (int i = 0; i < kLimits.quickRegistrationsPerAddress; ++i) {
        EXPECT_EQ(codeOf(server.apiFrom("127.0.0.7", "user/requestRegisterToken", kKey)), 0) << i;
    }
    const auto refused = server.apiFrom("127.0.0.7", "user/requestRegisterToken", kKey);
    EXPECT_EQ(codeOf(refused), 7);
    EXPECT_EQ(messageOf(refused), "快速註冊次數過多，請 60 分鐘後再試");
    EXPECT_EQ(codeOf(server.apiFrom("127.0.0.8", "user/requestRegisterToken", kKey)), 0);

    server.advance(kLimits.quickRegistrationWindowSeconds);
    EXPECT_EQ(codeOf(server.apiFrom("127.0.0.7", "user/requestRegisterToken", kKey)), 0);
}

// Several server processes may take one address's requests at the same moment: each is counted
// before the count is read, so none of them slips in under a count another is about to raise.
TEST(RegistrationLimits, RequestsSentAtOnceFromOneAddressGetNoMoreThanTheLimit) {
    TestServer server;
    const auto replies = server.apiInParallel("user/requestRegisterToken", kKey, 3 * kLimits.quickRegistrationsPerAddress);
    const auto issued = std::count_if(replies.begin(), replies.end(),
                                      [](const rapidjson::Document& reply) { return codeOf(reply) == 0; });
    EXPECT_EQ(issued, kLimits.quickRegistrationsPerAddress);
}

// The query plan of the clean-up of expired rows, in each database's own words. PostgreSQL is told
// to avoid a full scan where it can, since on a table this small a scan costs it least: only an
// index on the expiry lets it.
std::string expiredRowsPlan(Database& database, const std::string& table) {
    const std::string cleanUp = "DELETE FROM " + table + " WHERE expires_at <= 0";
    return database.transaction([&](Transaction& tx) {
        const bool postgres = tx.databaseKind() == DatabaseKind::Postgres;
        if (postgres) tx.execute("SET LOCAL enable_seqscan = off");
        Statement query = tx.prepare((postgres ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + cleanUp);
        std::string plan;
        while (query.step()) plan += query.text(postgres ? 0 : 3) + "\n";
        return plan;
    });
}

TEST(ExpiredRows, RegistrationTokensAndAttemptCountersAreFoundByIndex) {
    ScratchDatabase scratch;
    Database database(scratch.location());
    for (const std::string table : {"registration_tokens", "attempt_counters"}) {
        const std::string plan = expiredRowsPlan(database, table);
        const std::string index = table + "_by_expiry";
        EXPECT_NE(plan.find(index), std::string::npos) << table << ":\n" << plan;
    }
}

}  // namespace
}  // namespace farmserver::testing

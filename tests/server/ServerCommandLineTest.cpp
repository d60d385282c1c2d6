// farm-server's options.
#include "server/ServerCommandLine.h"

#include <gtest/gtest.h>

namespace farmserver {
namespace {

// Mixes the two spellings, a name followed by its value as the next argument and a name joined to
// its value by an equals sign, so the parser has to handle both in one command line. The proxy
// option is given twice, once each way; its values add up in the order given, while every other
// field here holds one value.
TEST(ServerCommandLine, ReadsEveryOptionInBothSpellings) {
    const CommandLine parsed = ServerCommandLine::parse(
        {"--host", "0.0.0.0", "--port=9000", "--database", "postgresql://farm@db.internal/farm", "--connections=16",
         "--data=game.json", "--access-key", "ABCDEFGHIJKLMNO", "--pictures", "pics", "--password-iterations=1000",
         "--trusted-proxy", "127.0.0.1", "--trusted-proxy=::1"});
    // Stops here on a parse error and prints its text, since the config checks below would only
    // add noise.
    ASSERT_EQ(parsed.action, CommandLine::Action::Run) << parsed.error;
    EXPECT_EQ(parsed.config.host, "0.0.0.0");
    EXPECT_EQ(parsed.config.port, 9000);
    EXPECT_EQ(parsed.config.databasePath, "postgresql://farm@db.internal/farm");
    EXPECT_EQ(parsed.config.databaseConnections, 16);
    EXPECT_EQ(parsed.config.dataFilePath, "game.json");
    EXPECT_EQ(parsed.config.accessKey, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(parsed.config.picturesDir, "pics");
    EXPECT_EQ(parsed.config.passwordIterations, 1000);
    EXPECT_EQ(parsed.config.trustedProxies, (std::vector<std::string>{"127.0.0.1", "::1"}));
}

TEST(ServerCommandLine, DefaultsMatchTheClientsDefaults) {
    const CommandLine parsed = ServerCommandLine::parse({});
    ASSERT_EQ(parsed.action, CommandLine::Action::Run);
    EXPECT_EQ(parsed.config.host, "127.0.0.1");
    EXPECT_EQ(parsed.config.port, ServerCommandLine::kDefaultPort);
    EXPECT_EQ(parsed.config.accessKey, "QWZKPLVBNXJYTCD");
    EXPECT_EQ(parsed.config.passwordIterations, 600000);
    EXPECT_EQ(ServerCommandLine::parse({"--help"}).action, CommandLine::Action::Help);
    EXPECT_NE(ServerCommandLine::helpText().find("--database"), std::string::npos);
}

// Each inner list is a command line of its own. 70000 is above 65535, the highest port; the others
// are a word for a number, a missing value, zero counts, an empty key, an unknown option, a stray
// word and a host name where a proxy address belongs.
TEST(ServerCommandLine, RefusesWhatItCannotUse) {
    const std::vector<std::vector<std::string>> refused = {
        {"--port", "70000"}, {"--port", "eighty"}, {"--port"},   {"--password-iterations", "0"},
        {"--connections=0"}, {"--access-key="},    {"--verbose"}, {"stray"},
        {"--trusted-proxy", "proxy.local"},
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(arguments.front());
        const CommandLine parsed = ServerCommandLine::parse(arguments);
        EXPECT_EQ(parsed.action, CommandLine::Action::Error);
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
}  // namespace farmserver

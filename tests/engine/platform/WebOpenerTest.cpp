// Web opener: only http and https, the address as one argument without a shell, never waited for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/platform/WebOpener.h"

using engine::WebOpener;

// Checks which addresses are accepted and how the browser program is started. The rule and the
// exact argument list are tested through launchArguments, which starts nothing. Opening is tried
// only with refused addresses, a missing program, or a script that stands in for the browser and
// records what it was given.
TEST(WebOpenerTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    } cases[] = {
        {"http://127.0.0.1:8080/store", true},
        {"https://www.example.com/farm?id=3", true},
        {"HTTPS://Example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:farmer@example.com", false},
        {"http:", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {" https://example.com", false},
        {"-https://example.com", false},
        {"", false},
    };
    WebOpener opener;
    for (const auto& c : cases) {
        LogCapture log;
        auto arguments = opener.launchArguments(c.url);
        EXPECT_EQ(arguments.has_value(), c.opened) << c.url;
        EXPECT_EQ(log.lines().empty(), c.opened) << c.url << ": a refusal writes one log line";
        // Only refused addresses go to open(), as an accepted one would start a real browser.
        if (!c.opened) {
            EXPECT_FALSE(opener.open(c.url)) << c.url;
        }
    }
}

TEST(WebOpenerTest, TheAddressIsOneArgumentWhateverItHolds) {
    // Spaces, quotes, a newline and shell characters must arrive unchanged: the address is neither
    // split nor escaped.
    const std::string url = "https://example.com/a b?q=1;rm -rf ~&x=`id`$(id)|cat>'out'\"\n";
    auto arguments = WebOpener().launchArguments(url);
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, (std::vector<std::string>{"xdg-open", url}));
}

TEST(WebOpenerTest, TheRefusalLogNamesTheSchemeButNotTheAddress) {
    LogCapture log;
    WebOpener().launchArguments("javascript:steal('token-123')");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("javascript"), std::string::npos);
    EXPECT_EQ(log.lines()[0].find("token-123"), std::string::npos);
}

TEST(WebOpenerTest, TheProgramStartsWithoutAShellAndOpenReturnsAtOnce) {
    TempFolder tmp;
    const std::string script = tmp / "fake-browser";
    // The script writes to a ".part" file and renames it, so once this name exists the record is
    // complete.
    const std::string record = tmp / "arguments";
    const std::string go = tmp / "go";
    // The browser records its arguments only once the test lets it (or after 20 s), so open()
    // returning first shows that nobody waits for the browser, however slow the machine.
    std::ofstream(script) << "#!/bin/sh\nfor i in $(seq 2000); do [ -e '" << go << "' ] && break; sleep 0.01; done\n"
                          << "printf '%s|%s' \"$#\" \"$1\" > '" << record << ".part'\nmv '" << record << ".part' '"
                          << record << "'\n";
    ::chmod(script.c_str(), 0755);
    // A shell would run the touch command and replace $(id); the last two checks would show
    // either.
    const std::string url = "https://example.com/?a=1;touch " + tmp.path() + "/pwned&b=$(id)";

    WebOpener opener(script);
    ASSERT_TRUE(opener.open(url));
    EXPECT_FALSE(std::filesystem::exists(record));
    std::ofstream{go};
    // Waits up to 400 times 50 ms, which is 20 s, and stops as soon as the record appears.
    for (int i = 0; i < 400 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(record);
    std::ostringstream seen;
    seen << in.rdbuf();
    // The script prints its argument count and then the first argument, so "1|" means the address
    // came as one piece.
    EXPECT_EQ(seen.str(), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists(tmp / "pwned"));
}

TEST(WebOpenerTest, AMissingProgramFailsWithALogLine) {
    LogCapture log;
    WebOpener opener("/nonexistent/browser-starter");
    // A program that cannot be started is reported to the caller, even though a running one is not
    // waited for.
    EXPECT_FALSE(opener.open("https://example.com"));
    EXPECT_TRUE(log.contains("/nonexistent/browser-starter"));
}

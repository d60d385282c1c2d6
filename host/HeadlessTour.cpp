// The tour is a driver script kept here: the same commands a test script uses, each screenshot
// numbered in the order a player meets the views.
#include "host/HeadlessTour.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

namespace host {

namespace {

// A new player's first minutes: the title, the terms, the loader, the story, the game's tutorial, the
// day's sign-in reward and the notice, the farm, a carrot sown through the seed pane and the fertiliser
// panel, grown by moving the clock and harvested, seeds bought in the shop, the harvest in the warehouse.
constexpr const char* kGameTour = R"(wait 3.5
screenshot 01-title.png
tap Button_Register
wait 1
drag 568 150 568 600 20
drag 568 150 568 600 20
drag 568 150 568 600 20
tap picture=studio/UI/GameEmailLayer/farm/email/can12.png
screenshot 02-terms.png
tap picture=studio/UI/Tutorial/farm/logAndRegister/confirm.png
wait 0.1
screenshot 03-loading.png
wait 3
screenshot 04-story.png
tap Button_sure
wait 1
screenshot 05-tutorial.png
tap Button_Right
tap Button_Right
tap Button_Right
tap Button_Right
tap Button_confirm
wait 1
screenshot 06-signin.png
tap Button_signin
wait 1
screenshot 07-signin-award.png
tap Button_get
wait 1
screenshot 08-notice.png
tap ButtonClose
wait 0.5
screenshot 09-farm.png
tap Field_1
wait 0.5
screenshot 10-seeds.png
tap text=紅蘿蔔
wait 0.5
screenshot 11-fertiliser.png
tap Button_saw
wait 1
screenshot 12-sown.png
clock +30
wait 1
screenshot 13-ripe.png
tap Field_1
wait 0.5
screenshot 14-harvest.png
wait 2
tap Button_shangdian
wait 0.5
tap text=番茄
tap Button_add
tap Button_add
screenshot 15-shop.png
tap Button_buy
wait 0.5
tap Button_close
wait 0.5
tap Button_cangku
wait 0.5
tap CheckBox_outcome
wait 0.3
tap picture=studio/UI/AmeLayer/farm/shop/quan1.png
tap Button_all
wait 0.3
screenshot 16-warehouse.png
tap Button_sell
wait 0.5
tap Button_close
wait 0.5
screenshot 17-farm.png
)";

constexpr const char* kDemoTour = R"(wait 1
screenshot demo.png
)";

// The tour names its screenshots; they go into the tour's folder.
constexpr const char* kScreenshotCommand = "screenshot ";

}  // namespace

std::optional<std::string> HeadlessTour::makeScratchFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return std::nullopt;
    std::string pattern = (base / "farm-tour-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) return std::nullopt;
    return std::string(name.data());
}

HeadlessTour::HeadlessTour(std::string folder, bool demo) : folder_(std::move(folder)), demo_(demo) {}

bool HeadlessTour::run(ScriptDriver& driver) const {
    std::istringstream steps(demo_ ? kDemoTour : kGameTour);
    std::string line;
    while (std::getline(steps, line)) {
        const std::string command(kScreenshotCommand);
        if (line.rfind(command, 0) == 0)
            line = command + ScriptDriver::quoted(folder_ + "/" + line.substr(command.size()));
        std::string answer = driver.execute(line);
        if (!driver.lastSucceeded()) {
            std::cerr << "farm: the tour stopped at \"" << line << "\": " << answer << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace host

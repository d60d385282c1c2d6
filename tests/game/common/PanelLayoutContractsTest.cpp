// Every widget name the game's panels look up, as declared in their layout contracts, exists in the
// app's layout file with the kind the code expects.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/LayoutReader.h"

TEST(PanelLayoutContractsTest, EveryDeclaredNameIsInTheAppsLayout) {
    engine::FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    engine::ui::LayoutReader::clearCache();
    std::vector<const engine::ui::LayoutContract*> contracts = engine::ui::LayoutContract::all();
    ASSERT_FALSE(contracts.empty()) << "the alert declares its names";
    for (const engine::ui::LayoutContract* contract : contracts)
        for (const std::string& problem : contract->check()) ADD_FAILURE() << problem;
}

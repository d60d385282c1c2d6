// Layout contracts: each panel's table of looked-up names, registered with its layout path and
// checked against the file; the demo layout's own table is checked with every other one registered.
#include <algorithm>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Checks tables of widget names and kinds against the layout files they belong to. A
// LayoutContract joins a registry when it is built and leaves it when destroyed, so this one is
// listed during all the tests, while those built inside a test come and go. check() returns a text
// for each mismatch, and find() looks a widget up in a loaded tree and logs a name the table
// lacks. A name may be a path, with slashes between parent and child.
const LayoutContract kDemoLayout{"studio/UI/Demo/Demo.json",
                                 {{"Panel_content", "Panel"},
                                  {"Panel_content/Button_close", "Button"},
                                  {"Button_buy", "Button"},
                                  {"CheckBox_seed", "CheckBox"},
                                  {"TextField_Password", "TextField"},
                                  {"Slider_music", "Slider"},
                                  {"ProgressBar_load", "LoadingBar"},
                                  {"AtlasLabel_coin", "TextAtlas"},
                                  {"ScrollView_crops", "ScrollView"},
                                  {"PageView_weather", "PageView"},
                                  {"Image_title", "ImageView"},
                                  {"Label_auto", "Text"}}};

using LayoutContractTest = UiTest;

TEST_F(LayoutContractTest, EveryRegisteredContractMatchesItsLayout) {
    std::vector<const LayoutContract*> contracts = LayoutContract::all();
    // The registry holds the addresses of the contracts themselves. This also makes sure that the
    // loop below has at least one contract to check.
    EXPECT_NE(std::find(contracts.begin(), contracts.end(), &kDemoLayout), contracts.end());
    for (const LayoutContract* contract : contracts) {
        std::vector<std::string> problems = contract->check();
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << contract->layoutPath() << ": " << problems.front();
    }
}

TEST_F(LayoutContractTest, ACheckReportsMissingNamesWrongKindsAndUnreadableLayouts) {
    writeFile("layouts/Small.json", R"({"format": "farm-layout", "version": 1, "root": {"kind": "Panel",
        "children": [{"kind": "Panel", "name": "Panel_confirm", "children": [{"kind": "Text", "name": "Button_sure"}]}]}})");
    // The first entry names no kind, so being there is enough. The second finds a Text where a
    // Button is declared and the third finds nothing: two problems, in the table's order. The
    // contract leaves the registry when the test ends, so its mismatches do not reach the test of
    // all contracts.
    LayoutContract contract{"layouts/Small.json",
                            {{"Panel_confirm"}, {"Panel_confirm/Button_sure", "Button"}, {"Panel_confirm/Button_close"}}};
    std::vector<std::string> problems = contract.check();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("\"Panel_confirm/Button_sure\" is a Text, not a Button"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("no widget \"Panel_confirm/Button_close\""), std::string::npos) << problems[1];

    LayoutContract missing{"layouts/Gone.json", {{"Button_close"}}};
    problems = missing.check();
    // A file that cannot be read gives a problem with its path and the reason, not a complaint
    // about the widget.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("layouts/Gone.json: file not found"), std::string::npos) << problems[0];
}

TEST_F(LayoutContractTest, ContractsLeaveTheRegistryWithTheirPanel) {
    // Compared with a count taken first, since the number of contracts registered elsewhere in the
    // program is not fixed here.
    size_t before = LayoutContract::all().size();
    {
        LayoutContract passing{"layouts/Any.json", {}};
        EXPECT_EQ(LayoutContract::all().size(), before + 1);
    }
    EXPECT_EQ(LayoutContract::all().size(), before);
}

TEST_F(LayoutContractTest, LookingUpAnUndeclaredNameWorksButIsLogged) {
    Ptr<Widget> tree = LayoutReader::load(kDemoLayout.layoutPath());
    ASSERT_TRUE(tree);
    EXPECT_NE(kDemoLayout.find<Button>(tree, "Button_buy"), nullptr);
    // The declared name comes first, to show that an ordinary lookup logs nothing about
    // declarations.
    EXPECT_EQ(logLinesContaining("not declared"), 0);
    // This button is in the layout but not in the table. The caller still gets it, and the log
    // line tells that the table has fallen behind.
    EXPECT_NE(kDemoLayout.find<Button>(tree, "Button_sell"), nullptr);
    EXPECT_EQ(logLinesContaining("\"Button_sell\" is looked up but not declared"), 1);
}

}  // namespace

// The table of feature panels: one row a kind, and a kind whose panel is not built (or not in the
// table at all) answers with "即將推出！" and opens nothing, while a panel that opens by itself stays away.
#include <set>

#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"

namespace {

std::vector<std::string> alertTexts(const engine::Scene& scene) {
    std::vector<std::string> texts;
    for (const auto& child : scene.getChildren())
        if (auto* alert = engine::nodeCast<GameAlert>(child.get())) texts.push_back(alert->shownText());
    return texts;
}

using FeaturePanelsTest = ShellTest;

}  // namespace

TEST_F(FeaturePanelsTest, EveryKindHasOneRowAtAPanelsZOrder) {
    std::set<int> kinds;
    for (const FeaturePanels::Row& row : FeaturePanels::rows()) {
        EXPECT_TRUE(kinds.insert(row.kind).second) << "kind " << row.kind << " has two rows";
        EXPECT_TRUE(row.zOrder == kPanelZOrder || row.zOrder == kAlertZOrder) << "kind " << row.kind;
    }
}

// The start screen's layout is never a feature panel.
constexpr MenuTypeEnum kNotInTheTable = MenuLogin;

TEST_F(FeaturePanelsTest, APanelNotBuiltYetShowsComingSoonAndNothingElse) {
    std::vector<MenuTypeEnum> kinds{kNotInTheTable};
    for (const FeaturePanels::Row& row : FeaturePanels::rows())
        if (!row.create) kinds.push_back(row.kind);
    for (MenuTypeEnum kind : kinds) {
        SCOPED_TRACE(kind);
        scene->removeAllChildren();
        EXPECT_EQ(FeaturePanels::open(kind, 3), nullptr);
        EXPECT_EQ(alertTexts(*scene), std::vector<std::string>{FeaturePanels::kComingSoon});
        EXPECT_EQ(scene->getChildren().size(), 1u) << "only the alert";
    }
}

TEST_F(FeaturePanelsTest, APanelThatOpensByItselfStaysAwayWhileItIsNotBuilt) {
    EXPECT_EQ(FeaturePanels::openIfBuilt(kNotInTheTable), nullptr);
    EXPECT_TRUE(scene->getChildren().empty());
}

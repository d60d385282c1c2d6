// The tutorial pages: a partner's two pages and the game's five, the arrows and the confirm button on
// each page, and the welcome code claimed once when a new player closes the game tutorial.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "fixtures/PartnerFixture.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/partner/Tutorial.h"

namespace {

using Strings = std::vector<std::string>;

class TutorialTest : public PartnerTest {
protected:
    // The company id selects the set of pages, so it is set before the panel is shown.
    // Tutorial::kGameTutorial stands in the same place as a partner's id.
    engine::Ptr<Tutorial> openTutorial(int companyId) {
        engine::Ptr<Tutorial> pages = Tutorial::create();
        pages->setCompanyID(companyId);
        return show(pages);
    }
    // The current page is read from the picture's path, which ends in company and page number,
    // such as 3_1.png.
    std::string page() const { return findAs<engine::ui::ImageView>("tutorialImg")->getPicture(); }
    // Which of the left arrow, right arrow and confirm button show.
    std::vector<bool> buttons() const {
        return {find("Button_Left")->isVisible(), find("Button_Right")->isVisible(), find("Button_confirm")->isVisible()};
    }
};

}  // namespace

TEST_F(TutorialTest, ThePagesTurnWithTheArrowsAndTheConfirmButtonShowsOnTheLastOnly) {
    struct Case {
        int companyId;
        const char* title;
        int lastPage;
    } cases[] = {{3, "兌換教學", 2}, {Tutorial::kGameTutorial, "遊戲教學", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companyId);
        settle();
        engine::Ptr<Tutorial> pages = openTutorial(c.companyId);
        EXPECT_EQ(pages->getLastPage(), c.lastPage);
        EXPECT_EQ(engine::nodeCast<engine::Label>(find("titleHolder")->getChildren().at(0).get())->getString(), c.title);
        const std::string prefix = "picture/tutorial/" + std::to_string(c.companyId) + "_";
        EXPECT_EQ(page(), prefix + "1.png");
        EXPECT_EQ(buttons(), (std::vector<bool>{false, true, false}));
        // The panel starts on page 1, so the loop taps lastPage - 1 times: once for a partner's
        // two pages, four times for the game's five.
        for (int turn = 2; turn <= c.lastPage; ++turn) tapNamed("Button_Right");
        EXPECT_EQ(page(), prefix + std::to_string(c.lastPage) + ".png");
        EXPECT_EQ(buttons(), (std::vector<bool>{true, false, true}));
        tapNamed("Button_Left");
        EXPECT_EQ(pages->getPage(), c.lastPage - 1);
        // One step back from the last page hides the confirm button again. With two pages this
        // lands on page 1, where the left arrow is hidden too; with five it lands on page 4, where
        // both arrows show.
        EXPECT_EQ(buttons(), (std::vector<bool>{c.lastPage - 1 != 1, true, false}));
        EXPECT_EQ(audio().lastEffect, "music/2.wav");
    }
}

TEST_F(TutorialTest, ANewPlayerClosingTheGameTutorialClaimsTheWelcomeCodeOnce) {
    std::shared_ptr<UserData> player = filePlayer();
    // The flag is set once for all cases, which run in order on the same player. The partner's
    // tutorial must leave it set, or the game tutorial after it would claim nothing.
    player->isNewPlayer = true;
    struct Case {
        const char* row;
        int companyId;
        Strings sent;
    } cases[] = {
        {"a partner's tutorial", 4, {}},
        {"the game tutorial", Tutorial::kGameTutorial, {"promotion/claim_promotion_code_s"}},
        {"the game tutorial again", Tutorial::kGameTutorial, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        settle();
        engine::Ptr<Tutorial> pages = openTutorial(c.companyId);
        // The confirm button shows on the last page only, so each tutorial is paged through to its
        // end first.
        for (int turn = 2; turn <= pages->getLastPage(); ++turn) tapNamed("Button_Right");
        const size_t before = sentCount();
        // Both taps come before a frame has run, so the second one reaches a panel that is already
        // closing. It must not send a second claim.
        tapNamed("Button_confirm");
        tapNamed("Button_confirm");
        // The panel is off the scene after this frame at the latest.
        frames(1);
        EXPECT_EQ(pages->getParent(), nullptr);
        EXPECT_EQ(pathsSince(before), c.sent);
        if (!c.sent.empty()) {
            EXPECT_EQ(bodyOf(before), "user_id=7&sess_key=s3ss10n&code=ZKTRQB7&pky=QWZKPLVBNXJYTCD");
        }
    }
    // The claim clears the flag, and this is what keeps the third case from sending anything.
    EXPECT_FALSE(player->isNewPlayer);
}

TEST_F(TutorialTest, TheFarmsOwnOpeningShowsTheGameTutorialAtThePanelsZOrder) {
    // No company id is passed here, so the opening itself must choose the game tutorial. The
    // result is a plain node and is cast before its pages are asked for.
    engine::Node* opened = FeaturePanels::openIfBuilt(MenuTutorial);
    ASSERT_NE(opened, nullptr);
    auto* pages = engine::nodeCast<Tutorial>(opened);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getCompanyId(), Tutorial::kGameTutorial);
    EXPECT_EQ(pages->getLastPage(), Tutorial::kGamePages);
    EXPECT_EQ(pages->getLocalZOrder(), kPanelZOrder);
}

// The avatar chooser: the player's avatar ticked, a choice sent to the server, the tick following the
// stored avatar after the answer, and the player's own box that a second tap cannot untick.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/ui/CheckBox.h"
#include "game/ui/profile/UserHeadChangeLayer.h"

namespace {

class UserHeadChangeLayerTest : public NetTest {
protected:
    // Avatars are numbered from 1 and boxes are tagged from 0, so avatar n belongs to box n - 1
    // and the stored avatar 3 is box 2. It is set before the chooser is created, so the first tick
    // can be drawn from it.
    void SetUp() override {
        NetTest::SetUp();
        player = filePlayer();
        player->avatar = 3;
        chooser = UserHeadChangeLayer::create();
        scene->addChild(chooser, kPanelZOrder);
        ASSERT_NE(chooser->getTree(), nullptr);
    }

    // The box is looked up in the grid by its tag on each call. Callers use the result directly,
    // so the tag must lie between 0 and kAvatarCount - 1.
    engine::ui::CheckBox* box(int tag) const {
        engine::Node* grid = engine::ui::Widget::seekByName(chooser->getTree(), "Panel_head");
        return dynamic_cast<engine::ui::CheckBox*>(grid->getChildByTag(tag));
    }
    // The tags of the ticked boxes.
    std::vector<int> ticked() const {
        // All ticked boxes are returned, not just the first, so a comparison with one tag also
        // proves that no other box kept its tick.
        std::vector<int> tags;
        for (int tag = 0; tag < UserHeadChangeLayer::kAvatarCount; ++tag)
            if (box(tag)->isSelected()) tags.push_back(tag);
        return tags;
    }

    std::shared_ptr<UserData> player;
    engine::Ptr<UserHeadChangeLayer> chooser;
};

}  // namespace

TEST_F(UserHeadChangeLayerTest, ChoosingAnAvatarAsksTheServerAndTheTickFollowsItsAnswer) {
    EXPECT_EQ(ticked(), std::vector<int>{2});
    tap(*box(5));
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(pathOf(0), "User/updataHeader");
    // Box 5 is sent as avatar 6, one more than its tag.
    EXPECT_EQ(bodyOf(0), "uid=7&Hid=6&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n");

    // The avatar comes back as the text "6" and is stored as a number. The tick then moves to box
    // 6 - 1 = 5.
    replyLast(success(R"({"u_id":"7","u_nickname":"農夫","u_head_portrait_path":"6","u_grade":"1","u_experience":"0",
                         "u_DiamondsNumber":"0","u_goldNumber":"0"})"));
    EXPECT_EQ(player->avatar, 6);
    EXPECT_EQ(ticked(), std::vector<int>{5});
    EXPECT_EQ(chooser->getBoxIndex(), 5);
}

TEST_F(UserHeadChangeLayerTest, ARefusedChoiceLeavesThePlayersAvatarTickedAfterTheRefresh) {
    tap(*box(0));
    replyLast(refusal(1, "更換失敗"));
    // A refusal is followed by a request for the player's data. The tick is checked after that
    // second answer, which still names avatar 3 and so puts the tick back on box 2.
    ASSERT_EQ(pathOf(sentCount() - 1), "User/view_s");
    replyLast(success(R"({"userInfo":{"u_id":"7","u_nickname":"農夫","u_head_portrait_path":"3","u_grade":"1",
                         "u_experience":"0","u_DiamondsNumber":"0","u_goldNumber":"0","claimed_sign_in_reward":"0",
                         "consecutive_sign_in_day":"0"}})"));
    EXPECT_EQ(ticked(), std::vector<int>{2});
}

// A tap on a ticked check box would normally clear it. Here the tick must stay, since the player
// would otherwise be left with no avatar marked, and no request goes out for an avatar already
// worn.
TEST_F(UserHeadChangeLayerTest, ThePlayersOwnBoxCannotBeUntickedAndSendsNothing) {
    tap(*box(2));
    EXPECT_EQ(ticked(), std::vector<int>{2});
    EXPECT_EQ(sentCount(), 0u);
}

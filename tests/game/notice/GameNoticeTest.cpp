// The game notice from the announcement address: one panel per reply with the title, a card per
// announcement stacked from the top with its texts where the cards put them, and the replies that
// open an empty notice or none at all.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "game/app/GameScene.h"
#include "game/ui/notice/GameNotice.h"

namespace {

using Strings = std::vector<std::string>;

// Opens the announcement panel through the link and reads the nodes it builds. `noticeFor` sends
// the request, answers it and hands back the last notice in the running scene; from there `viewOf`
// finds the scroll view, `cardsOf` the cards in it and `textsOf` the labels on a card. Notices and
// alerts stay in the scene until they are closed or cleared, so tests that try several replies
// clear it in between. The last test does not look at the panel: it starts the game scene and
// counts the requests sent to this address.
constexpr const char* kAnnounceUrl = "https://api.test/webadmin/announce/current.php";

// The helpers return plain pointers into the scene's nodes and own nothing, so a result should not
// be used once its notice has been closed or the scene cleared.
class GameNoticeTest : public NetTest {
protected:
    // The cast picks the notices out from among the scene's other children. `noticeFor` takes the
    // last one as the newest, so it relies on the order in which `sortedChildren` gives notices of
    // the same z-order.
    std::vector<GameNotice*> notices() const {
        std::vector<GameNotice*> found;
        for (engine::Node* child : runningScene()->sortedChildren())
            if (auto* notice = dynamic_cast<GameNotice*>(child)) found.push_back(notice);
        return found;
    }

    // Asks for the notice and answers with `body`; the notice that opened, or null.
    GameNotice* noticeFor(const std::string& body) {
        link().onHttpGameNoticeRequest();
        // Answers the latest request, so nothing else may be sent between the ask and this line.
        replyLast(body);
        std::vector<GameNotice*> open = notices();
        // Null means that no notice is open at all. With an older one still in the scene, a reply
        // that opens nothing would hand back that one.
        return open.empty() ? nullptr : open.back();
    }

    // The result goes on unchecked and `cardsOf` uses it at once, so the tree has to hold a scroll
    // view named `NoticePanel`.
    static engine::ui::ScrollView* viewOf(GameNotice* notice) {
        return engine::ui::Widget::seek<engine::ui::ScrollView>(notice->getTree(), "NoticePanel");
    }
    static std::vector<engine::Sprite*> cardsOf(GameNotice* notice) {
        std::vector<engine::Sprite*> cards;
        for (const auto& child : viewOf(notice)->getChildren())
            if (auto* card = engine::nodeCast<engine::Sprite>(child.get())) cards.push_back(card);
        return cards;
    }
    // Looks at the direct children only, in child order; the tests count on the title first, the
    // subtitle second and the message lines after them.
    static std::vector<engine::Label*> textsOf(engine::Node* card) {
        std::vector<engine::Label*> texts;
        for (const auto& child : card->getChildren())
            if (auto* label = engine::nodeCast<engine::Label>(child.get())) texts.push_back(label);
        return texts;
    }
};

}  // namespace

// No player is filed here: the request needs neither a user id nor a session key.
TEST_F(GameNoticeTest, TheRequestGoesToTheAnnouncementAddressWithTheAccessKey) {
    link().onHttpGameNoticeRequest();
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(http.requests()[0].url, kAnnounceUrl);
    EXPECT_EQ(bodyOf(0), "pky=QWZKPLVBNXJYTCD");
    EXPECT_FALSE(waitOverlayShown());
}

TEST_F(GameNoticeTest, ThreeAnnouncementsStackFromTheTopWithTheirTextsOnTheirCards) {
    GameNotice* notice = noticeFor(R"({"announcements":[
        {"title":"春季活動","subtitle":"播種季開始","message":["第一行","第二行","第三行","第四行"]},
        {"title":"維護公告","subtitle":"週三凌晨","message":["暫停服務"]},
        {"title":"新作物","subtitle":"向日葵","message":[]}]})");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getLocalZOrder(), kPanelZOrder);
    std::vector<engine::Sprite*> cards = cardsOf(notice);
    ASSERT_EQ(cards.size(), 3u);
    float height = cards[0]->getContentSize().height;
    float centreX = viewOf(notice)->getContentSize().width / 2;
    // With three cards of height h the positions are 3h - 75, 2h - 75 and h - 75, so the first
    // announcement is on top and each later one lies a card's height lower.
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->getPicturePath(), GameNotice::kCardPicture);
        EXPECT_FLOAT_EQ(cards[i]->getPosition().x, centreX);
        EXPECT_FLOAT_EQ(cards[i]->getPosition().y, static_cast<float>(3 - i) * height - 75) << "card " << i;
    }
    EXPECT_FLOAT_EQ(viewOf(notice)->getInnerContainerSize().height, 468);

    std::vector<engine::Label*> first = textsOf(cards[0]);
    ASSERT_EQ(first.size(), 6u);
    // The positions are relative to the card. The message lines start at 70 and go down by 18
    // each, to 52, 34 and 16; a fifth would land at -2.
    struct Expected {
        std::string text;
        float size;
        float y;
        engine::Color3 colour;
    } expected[] = {{"春季活動", 20, 125, {255, 255, 255}}, {"播種季開始", 20, 95, {0, 0, 0}},
                    {"第一行", 16, 70, {0, 0, 0}},           {"第二行", 16, 52, {0, 0, 0}},
                    {"第三行", 16, 34, {0, 0, 0}},           {"第四行", 16, 16, {0, 0, 0}}};
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(first[i]->getString(), expected[i].text);
        EXPECT_EQ(first[i]->getFontName(), "font/wa_hong.TTF");
        EXPECT_FLOAT_EQ(first[i]->getFontSize(), expected[i].size);
        EXPECT_FLOAT_EQ(first[i]->getPosition().x, cards[0]->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(first[i]->getPosition().y, expected[i].y);
        EXPECT_EQ(first[i]->getColor(), expected[i].colour);
    }
}

TEST_F(GameNoticeTest, WhatAnAnnouncementLacksShowsAsEmptyText) {
    // The first record has no title, a number for its subtitle and a text for its message; the
    // second is no object at all. Neither is dropped: each gets a card, and the 7 is not turned
    // into text.
    GameNotice* notice = noticeFor(R"({"announcements":[{"subtitle":7,"message":"not a list"}, "not an object"]})");
    ASSERT_NE(notice, nullptr);
    std::vector<engine::Sprite*> cards = cardsOf(notice);
    ASSERT_EQ(cards.size(), 2u);
    for (engine::Sprite* card : cards) {
        std::vector<engine::Label*> texts = textsOf(card);
        ASSERT_EQ(texts.size(), 2u) << "a title and a subtitle, no lines";
        EXPECT_EQ(texts[0]->getString(), "");
        EXPECT_EQ(texts[1]->getString(), "");
    }
}

TEST_F(GameNoticeTest, WithoutAnnouncementsTheNoticeHasItsTitleAlone) {
    // An empty list, a value of the wrong type and a missing member all count as no announcements.
    // Each is readable JSON, which is enough for the panel to open.
    for (const char* body : {R"({"announcements":[]})", R"({"announcements":"none"})", R"({"code":0})"}) {
        SCOPED_TRACE(body);
        // Removes the notice of the body before, which `noticeFor` would hand back if this body
        // opened none.
        scene->removeAllChildren();
        GameNotice* notice = noticeFor(body);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(cardsOf(notice).empty());
        engine::Node* holder = engine::ui::Widget::seekByName(notice->getTree(), "titleHolder");
        ASSERT_EQ(holder->getChildren().size(), 1u);
        auto* title = engine::nodeCast<engine::Label>(holder->getChildren().front().get());
        EXPECT_EQ(title->getString(), GameNotice::kTitleText);
        EXPECT_FLOAT_EQ(title->getFontSize(), 40);
        EXPECT_EQ(title->getPosition(), (engine::Vec2{125, 25}));
        EXPECT_EQ(title->getColor(), (engine::Color3{247, 249, 189}));
    }
}

TEST_F(GameNoticeTest, AFailedTransferOrABodyThatIsNoJsonAlertsAndOpensNothing) {
    link().onHttpGameNoticeRequest();
    failTransfer(0);
    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(sentCount(), 1u) << "no refresh after a network error";

    // Takes the first alert away, or the last check would find two texts.
    scene->removeAllChildren();
    EXPECT_EQ(noticeFor("<html>503</html>"), nullptr);
    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"}) << "an unreadable body is a failed exchange";
}

TEST_F(GameNoticeTest, EachReplyOpensItsOwnNoticeAndClosingOneLeavesTheOther) {
    GameNotice* first = noticeFor(R"({"announcements":[]})");
    GameNotice* second = noticeFor(R"({"announcements":[]})");
    ASSERT_EQ(notices().size(), 2u);
    EXPECT_NE(first->getTree(), second->getTree()) << "the notice's tree is not kept";
    // The button is looked up in the second notice's own tree, since both trees hold one of that
    // name.
    tap(*engine::ui::Widget::seekByName(second->getTree(), "ButtonClose"));
    // The panel may go a little after the tap, so two frames pass before the scene is looked at.
    frames(2);
    EXPECT_EQ(notices(), std::vector<GameNotice*>{first});
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
}

TEST_F(GameNoticeTest, TheGameSceneAsksForTheNoticeOnlyWhenTodaysRewardIsClaimed) {
    struct Case {
        int claimed;
        size_t requests;
    } cases[] = {{1, 1}, {0, 0}};
    std::shared_ptr<UserData> player = filePlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        size_t sent = sentCount();
        // Set before the scene is created, so it holds whether the scene reads it on creation or
        // on entry. `player` is the filed record itself, and writing to it changes what the scene
        // sees.
        player->claimedSignInReward = c.claimed;
        engine::Ptr<GameScene> game = GameScene::create();
        engine::Director::getInstance()->replaceScene(game);
        engine::Director::getInstance()->applyPendingScene();
        size_t asked = 0;
        // A starting scene may send other requests too, so only those to the notice's address
        // count, and only from `sent` on, which leaves out the row before. Each comparison adds 1
        // or 0.
        for (size_t i = sent; i < sentCount(); ++i) asked += http.requests()[i].url == kAnnounceUrl;
        EXPECT_EQ(asked, c.requests);
    }
}

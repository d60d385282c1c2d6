// The terms of service on the notice layout: its title, the confirm row, the three parts stacked by
// their measured heights without covering each other, and the confirm button with and without the
// box ticked.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/Global.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/start/TermLayer.h"
#include "game/ui/start/TermsOfServiceText.h"

namespace {

using Strings = std::vector<std::string>;

// Hangs a TermLayer in the scene for each test and reads its layout back through the node tree.
// The helpers search the content afresh on every call, so they report what is there at that
// moment. `terms` owns the layer, which lets a test ask for its parent after it has left the
// scene, while `view` is a plain pointer into its tree.
class TermLayerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        terms = TermLayer::create();
        scene->addChild(terms, kPanelZOrder);
        // The cast gives null when the layout has no scroll view of that name. The helpers below
        // use `view` unchecked, so they rely on this lookup having succeeded.
        view = dynamic_cast<engine::ui::ScrollView*>(named("NoticePanel"));
    }

    engine::Node* named(const char* name) const { return engine::ui::Widget::seekByName(terms->getTree(), name); }

    template <class T>
    std::vector<T*> contentOf() const {
        std::vector<T*> found;
        // The children come in the order they were added and are picked by dynamic type, so
        // subclasses of T are found as well.
        for (const auto& child : view->getChildren())
            if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
        return found;
    }

    engine::ui::Button* confirmButton() const {
        std::vector<engine::ui::Button*> buttons = contentOf<engine::ui::Button>();
        // Null stands for a content without buttons. Tests that tap the result dereference it
        // directly.
        return buttons.empty() ? nullptr : buttons.front();
    }

    // The terms parts: the labels of the content wrapped at their width.
    std::vector<engine::Label*> paragraphs() const {
        std::vector<engine::Label*> found;
        for (engine::Label* label : contentOf<engine::Label>())
            if (label->getDimensions().width > 0) found.push_back(label);
        return found;
    }

    // The player reads to the end of the terms, where the confirm row is.
    void scrollToTheEnd() {
        // Needed before any tap on the box or the confirm button: at the opening position the row
        // is scrolled out of the view and takes no touch.
        view->jumpToPercentVertical(100);
        frames(30);
    }

    static float bottomOf(const engine::Node& node) {
        // The anchor is a fraction of the height, so a node 200 high, anchored at 0.5 and placed
        // at y 160, reaches from 60 to 260. Scale is not taken into account.
        return node.getPosition().y - node.getAnchorPoint().y * node.getContentSize().height;
    }
    static float topOf(const engine::Node& node) { return bottomOf(node) + node.getContentSize().height; }

    engine::Ptr<TermLayer> terms;
    engine::ui::ScrollView* view = nullptr;
};

}  // namespace

TEST_F(TermLayerTest, ShowsItsTitleAndTheConfirmRowOnTheNoticeLayout) {
    ASSERT_NE(terms->getTree(), nullptr);
    ASSERT_NE(view, nullptr);
    // The parts are wrapped at a fixed width, so a narrower view would cut their lines off.
    ASSERT_GE(view->getContentSize().width, TermLayer::kParagraphWidth);
    float width = view->getContentSize().width;

    auto* dim = engine::nodeCast<engine::LayerColor>(terms->getChildren().front().get());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), PanelLayer::kDimOpacity);
    // The layout's own close button stays hidden, which leaves the confirm button as the way out
    // of the terms.
    EXPECT_FALSE(named("ButtonClose")->isVisible());

    engine::Node* holder = named("titleHolder");
    ASSERT_EQ(holder->getChildren().size(), 1u);
    auto* title = engine::nodeCast<engine::Label>(holder->getChildren().front().get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "服務條款");
    EXPECT_EQ(title->getFontName(), "font/wa_hong.TTF");
    EXPECT_FLOAT_EQ(title->getFontSize(), 40);
    EXPECT_FLOAT_EQ(title->getPosition().x, 125);
    EXPECT_FLOAT_EQ(title->getPosition().y, 25);
    EXPECT_EQ(title->getColor(), (engine::Color3{247, 249, 189}));

    engine::ui::Button* confirm = confirmButton();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getNormalPicture(), "studio/UI/Tutorial/farm/logAndRegister/confirm.png");
    EXPECT_GT(confirm->getContentSize().width, 0);
    // Anchored at its right edge and placed at x = width, the button ends flush with the view
    // whatever the size of its picture.
    EXPECT_FLOAT_EQ(confirm->getAnchorPoint().x, 1.0f);
    EXPECT_FLOAT_EQ(confirm->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(confirm->getPosition().x, width);
    EXPECT_FLOAT_EQ(confirm->getPosition().y, 30);

    engine::ui::CheckBox* box = terms->getTermsAccepted();
    ASSERT_NE(box, nullptr);
    // As a child of the inner container the box scrolls along with the text instead of floating
    // above it.
    EXPECT_EQ(box->getParent(), view->getInnerContainer());
    EXPECT_EQ(box->getBackgroundPicture(), "studio/UI/GameEmailLayer/farm/email/can12.png");
    EXPECT_FALSE(box->isSelected());
    EXPECT_FLOAT_EQ(box->getPosition().x, width / 5 * 3);
    EXPECT_FLOAT_EQ(box->getPosition().y, 30);

    engine::Label* read = nullptr;
    // Looked up by its text, because paragraphs() leaves out labels without a wrapping width.
    for (engine::Label* label : contentOf<engine::Label>())
        if (label->getString() == "我己詳細閱讀服務條款") read = label;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(read->getFontSize(), 25);
    EXPECT_FLOAT_EQ(read->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(read->getPosition().x, 10);
    EXPECT_FLOAT_EQ(read->getPosition().y, 30);
    EXPECT_EQ(read->getColor(), engine::colors::kBlack);
    // Half the width is taken off because the box's position is its middle; the sentence is
    // anchored at its left, so its full width is added.
    EXPECT_LT(read->getPosition().x + read->getContentSize().width, box->getPosition().x - box->getContentSize().width / 2)
        << "the sentence ends before the box";
}

TEST_F(TermLayerTest, TheThreePartsAreStackedByTheirHeightsWithTheOpeningOnTop) {
    std::vector<engine::Label*> parts = paragraphs();
    ASSERT_EQ(parts.size(), 3u);
    float width = view->getContentSize().width;
    // The stack is checked from the bottom up: part 0 rests on the confirm row, and each top
    // becomes the bottom expected of the next part.
    float expectedBottom = TermLayer::kConfirmRowHeight;
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i + 1));
        const engine::Label& part = *parts[i];
        EXPECT_EQ(part.getString(), kTermsOfServiceParts[i]);
        EXPECT_EQ(part.getFontName(), "Arial");
        EXPECT_FLOAT_EQ(part.getFontSize(), 14);
        EXPECT_FLOAT_EQ(part.getContentSize().width, 625);
        EXPECT_EQ(part.getHorizontalAlignment(), engine::TextHAlignment::Left);
        EXPECT_EQ(part.getColor(), engine::colors::kBlack);
        EXPECT_FLOAT_EQ(part.getPosition().x, width / 2);
        EXPECT_GT(part.getLines().size(), 5u) << "long lines wrap without spaces";
        // The positions are sums of measured heights in floating point, so a small tolerance is
        // allowed.
        EXPECT_NEAR(bottomOf(part), expectedBottom, 0.01f) << "each part starts where the one below ends";
        expectedBottom = topOf(part);
    }
    // A search from the end limited to position 0 can only match at the start, so a result of 0
    // means the text begins with these characters.
    EXPECT_EQ(std::string(kTermsOfServiceParts[0]).rfind("\n\n", 0), 0u) << "the last part opens with two empty lines";
    // After the loop expectedBottom is the top edge of the opening part, so only the margin is
    // left to add.
    const float innerHeight = expectedBottom + TermLayer::kTopMargin;
    EXPECT_NEAR(view->getInnerContainerSize().height, innerHeight, 0.01f) << "room above the opening";
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, width);
    // A content taller than the view must hang below it to show its top. With a view 400 high and
    // a content of 1500, y is 400 - 1500 = -1100.
    EXPECT_NEAR(view->getInnerContainerPosition().y, view->getContentSize().height - innerHeight, 0.01f)
        << "the terms open on their first lines";
}

TEST_F(TermLayerTest, TheTermsCoverWhatAPlayerAgreesTo) {
    std::string all;
    // Joined first, so a subject counts wherever it stands among the three parts.
    for (const char* part : kTermsOfServiceParts) all += part;
    const char* const subjects[] = {"一、帳號", "不具任何現金價值", "合作商家優惠券", "遊戲行為規範", "個人資料與隱私",
                                    "服務的變更與終止", "條款的修改"};
    for (const char* subject : subjects) EXPECT_NE(all.find(subject), std::string::npos) << subject;
    EXPECT_EQ(std::string(kTermsOfServiceParts[2]).rfind("「山腳小農場」服務條款", 0), 0u) << "the opening is on top";
}

TEST_F(TermLayerTest, ConfirmingWithoutTheTickSaysTheTermsMustBeAccepted) {
    scrollToTheEnd();
    tap(*confirmButton());
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
    EXPECT_EQ(alertTexts(), Strings{"你必須確認服務條款方可進行遊戲"});
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->getLocalZOrder(), kAlertZOrder);
    EXPECT_EQ(terms->getParent(), scene.get());
    // The registration must go no further: nothing is called on the start screen and nothing is
    // sent to the server.
    EXPECT_TRUE(startScreen.calls.empty());
    EXPECT_EQ(sentCount(), 0u);
}

TEST_F(TermLayerTest, ConfirmingWithTheTickClosesTheTermsAndContinuesTheRegistration) {
    scrollToTheEnd();
    tap(*terms->getTermsAccepted());
    ASSERT_TRUE(terms->getTermsAccepted()->isSelected());
    // Holding the label keeps it alive after the terms drop it, so its parent can still be read
    // below.
    engine::Ptr<engine::Label> title(engine::nodeCast<engine::Label>(named("titleHolder")->getChildren().front().get()));
    tap(*confirmButton());

    EXPECT_EQ(audio().lastEffect, "music/2.wav");
    EXPECT_EQ(terms->getParent(), nullptr) << "gone at once";
    EXPECT_EQ(title->getParent(), nullptr) << "the title left with the terms";
    EXPECT_EQ(startScreen.calls, Strings{"ContinueRegister"});
    EXPECT_TRUE(alerts().empty());
}

TEST_F(TermLayerTest, AcceptedTermsWithoutAStartScreenJustClose) {
    // With no start screen to carry on the registration, accepting must still close the terms and
    // must not call through the null pointer.
    Global::getInstance()->startLayer = nullptr;
    scrollToTheEnd();
    tap(*terms->getTermsAccepted());
    tap(*confirmButton());
    EXPECT_EQ(terms->getParent(), nullptr);
    EXPECT_EQ(sentCount(), 0u);
}

TEST_F(TermLayerTest, TheConfirmRowIsReachedOnlyAtTheEndOfTheTerms) {
    frames(30);
    engine::ui::CheckBox* box = terms->getTermsAccepted();
    // The same tap succeeds after scrolling, which shows that the box's position, not the box
    // itself, makes this one miss.
    tap(*box);
    EXPECT_FALSE(box->isSelected()) << "scrolled out of the view, the box takes no touch";
    scrollToTheEnd();
    tap(*box);
    EXPECT_TRUE(box->isSelected());
}

TEST_F(TermLayerTest, SetAlertContentWritesTheAlertLine) {
    terms->setAlertContent("請先閱讀服務條款");
    auto* label = dynamic_cast<engine::ui::Text*>(named("Label_Alert"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "請先閱讀服務條款");
}

// Scroll views: container sizing shows the top, dragging clamps at both ends, taps still reach
// children while drags are taken from them, and content outside the view takes nothing.
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Scrolls a 200x300 view over content 900 high, by drags, taps and direct calls. The view puts its
// children into an inner container and moves that: y is -600 with the top showing and 0 with the
// bottom showing. Touches reach a child first, and the view takes them over once the finger has
// moved far enough, so the tests compare the events the card heard with the container's position.
class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("s/card.png", 100, 60);
        view = ScrollView::create();
        view->setPosition(100, 100);
        view->setContentSize({200, 300});
        view->setInnerContainerSize({200, 900});
        scene->addChild(view);
    }

    // A card at the top of the content (content y 850), seen at world (200, 350) while the top shows.
    Ptr<Button> addCard() {
        Ptr<Button> card = Button::create("s/card.png");
        card->setPosition(100, 850);
        card->setTag(7);
        // Events are kept as numbers: 0 for the press, 1 for a move, 2 for the release and 3 for a
        // cancel.
        card->addTouchEventListener([this](Widget*, TouchEventType e) { cardEvents.push_back(static_cast<int>(e)); });
        view->addChild(card, 10);
        return card;
    }

    Ptr<ScrollView> view;
    std::vector<int> cardEvents;
};

TEST_F(ScrollViewTest, TheContainerIsAtLeastTheViewAndShowsItsTop) {
    struct Case {
        Size requested;
        Size expected;
        Vec2 position;
    };
    // Width and height are raised to the view's size separately, so {500, 100} becomes {500, 300}.
    // The y that shows the top is the view height less the content height: 300 - 900 = -600.
    const Case cases[] = {
        {{200, 900}, {200, 900}, {0, -600}},
        {{100, 50}, {200, 300}, {0, 0}},
        {{500, 100}, {500, 300}, {0, 0}},
    };
    for (const Case& c : cases) {
        view->setInnerContainerSize(c.requested);
        EXPECT_EQ(view->getInnerContainerSize(), c.expected);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position);
    }
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAlongItsAxisAndClampsAtTheEnds) {
    // Only the vertical 100 counts, so -600 becomes -500; the sideways 30 is dropped.
    drag({200, 250}, {230, 350});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -500));
    drag({200, 150}, {200, 390}, 20);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -260));
    // Two drags of 280 from -260 would pass 0, so the container stops there. Three drags back, 840
    // in all, are more than the whole range of 600.
    drag({200, 110}, {200, 390}, 20);
    drag({200, 110}, {200, 390}, 20);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
    drag({200, 390}, {200, 110}, 20);
    drag({200, 390}, {200, 110}, 20);
    drag({200, 390}, {200, 110}, 20);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, ATapOnAChildReachesIt) {
    addCard();
    tapAt({200, 350});
    EXPECT_EQ(cardEvents, (std::vector<int>{0, 2}));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, ADragStartingOnAChildCancelsItAndScrollsTheWholeWay) {
    addCard();
    // Eight moves of 5 each. The card hears the first; the second, 10 from the start, cancels it.
    // The expected 40 shows that the travel before the takeover is not lost.
    drag({200, 350}, {200, 390}, 8);
    EXPECT_EQ(cardEvents, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600 + 40));
}

TEST_F(ScrollViewTest, ASmallWobbleOnAChildIsStillATap) {
    addCard();
    // The finger ends 5 from its start, too little for the view to take over, so the card gets its
    // release.
    drag({200, 350}, {203, 354}, 2);
    EXPECT_EQ(cardEvents, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(ScrollViewTest, ContentScrolledOutOfTheViewTakesNoTouch) {
    addCard();
    // The card's centre now sits at world y 530, above the view's top edge (400).
    view->setInnerContainerPosition({0, -420});
    tapAt({200, 530});
    EXPECT_TRUE(cardEvents.empty());
    Node* card = view->getChildByTag(7);
    ASSERT_NE(card, nullptr);
    // The card refuses even its own centre when asked directly, so the clipping is part of the hit
    // test itself.
    EXPECT_FALSE(static_cast<Widget*>(card)->hitsPoint(centreOf(*card)));
}

TEST_F(ScrollViewTest, ContentCallsActOnTheInnerContainer) {
    addCard();
    Node* inner = view->getInnerContainer();
    EXPECT_EQ(view->getChildByTag(7)->getParent(), inner);
    // The inner container is not counted among the view's children.
    EXPECT_EQ(view->getChildren().size(), 1u);
    view->removeChild(view->getChildByTag(7));
    EXPECT_TRUE(view->getChildren().empty());
    addCard();
    // Called through the base type, this must still clear only the content; removing the inner
    // container would leave the view with nowhere to put later children.
    static_cast<Node*>(view.get())->removeAllChildren();
    EXPECT_TRUE(view->getChildren().empty());
    EXPECT_EQ(view->getInnerContainer(), inner);
    EXPECT_EQ(inner->getParent(), view.get());

    // The same calls made through a plain node reach the content too.
    Node* asNode = view.get();
    asNode->addChild(Button::create("s/card.png"), 10, 8);
    EXPECT_EQ(asNode->getChildByTag(8)->getParent(), inner);
    asNode->removeChildByTag(8);
    EXPECT_EQ(asNode->getChildByTag(8), nullptr);
    EXPECT_EQ(inner->getParent(), view.get());
}

TEST_F(ScrollViewTest, JumpsToAVerticalPercent) {
    // 0 is the top and 100 the bottom, so y is -600 + 6 x percent, with percentages outside that
    // range clamped first.
    const std::pair<float, float> cases[] = {{0, -600}, {50, -300}, {100, 0}, {-20, -600}, {400, 0}};
    for (auto [percent, y] : cases) {
        view->jumpToPercentVertical(percent);
        EXPECT_EQ(view->getInnerContainerPosition().y, y) << percent;
    }
}

TEST_F(ScrollViewTest, ItsOwnListenerHearsTouchesOnContentThatTakesNone) {
    Ptr<Button> row = addCard();
    // With its touch off, the card lets the tap through to the view behind it.
    row->setTouchEnabled(false);
    std::vector<int> heard;
    view->addTouchEventListener([&heard](Widget*, TouchEventType e) { heard.push_back(static_cast<int>(e)); });
    tapAt({200, 350});
    EXPECT_EQ(heard, (std::vector<int>{0, 2}));
    EXPECT_EQ(view->getTouchBeganPosition(), Vec2(200, 350));
    EXPECT_EQ(view->getTouchEndPosition(), Vec2(200, 350));
}

TEST_F(ScrollViewTest, AHorizontalViewIgnoresVerticalDrags) {
    view->setDirection(ScrollDirection::Horizontal);
    view->setInnerContainerSize({600, 300});
    // The finger moves 100 left and 80 up, and only the 100 counts.
    drag({250, 200}, {150, 280});
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(-100, 0));
}

}  // namespace

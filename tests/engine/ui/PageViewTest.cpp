// Page views: pages take the view's size side by side; scrolling moves one page and clamps at the
// ends; a swipe turns one page, a short one springs back.
#include "UiTest.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Drives a three-page view of 400x200 by code, by drags and by frames. The page index changes as
// soon as a scroll is asked for, while the container slides to -400 times that index over later
// frames, so tests call settle before they compare shown.
class PageViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        pages = PageView::create();
        pages->setContentSize({400, 200});
        pages->setPosition(100, 100);
        for (int i = 0; i < 3; ++i) pages->addPage(Panel::create());
        scene->addChild(pages);
    }

    // The cast drops part of a frame; the two extra frames make up for it.
    void settle() { frames(static_cast<int>(PageView::kSlideSeconds * 60) + 2); }
    float shown() const { return pages->getInnerContainerPosition().x; }

    Ptr<PageView> pages;
};

TEST_F(PageViewTest, PagesTakeTheViewSizeSideBySide) {
    ASSERT_EQ(pages->getPageCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->getChildren()[i]->getContentSize(), Size(400, 200));
        EXPECT_EQ(pages->getChildren()[i]->getPosition(), Vec2(400.0f * i, 0));
    }
    EXPECT_EQ(pages->getInnerContainerSize(), Size(1200, 200));
}

TEST_F(PageViewTest, ScrollingMovesOnePageAndClampsAtTheEnds) {
    struct Step {
        int asked;
        int index;
    };
    // Each step starts where the last one ended: 3 stays on page 2, and -1 then goes back to page
    // 0.
    const Step steps[] = {{1, 1}, {2, 2}, {3, 2}, {-1, 0}};
    for (const Step& s : steps) {
        pages->scrollToPage(s.asked);
        EXPECT_EQ(pages->getCurrentPageIndex(), s.index) << s.asked;
        settle();
        EXPECT_FLOAT_EQ(shown(), -400.0f * s.index) << s.asked;
    }
}

TEST_F(PageViewTest, TheSlideTakesItsTime) {
    pages->scrollToPage(1);
    frames(3);
    EXPECT_LT(shown(), 0);
    EXPECT_GT(shown(), -400);
}

TEST_F(PageViewTest, ASwipeTurnsOnePageAndAShortOneSpringsBack) {
    // The finger travels 200, half a page, and the page turns; the later 40 is too short.
    drag({400, 200}, {200, 200});
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(shown(), -400);
    drag({300, 200}, {340, 200});
    settle();
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(shown(), -400);
}

TEST_F(PageViewTest, AKeptViewRemovedMidSlideComesBackOnItsPage) {
    pages->scrollToPage(2);
    frames(3);
    pages->removeFromParent(true);
    scene->addChild(pages);
    // No frame runs after the view is added again, so it must already stand at 2 x -400.
    EXPECT_FLOAT_EQ(shown(), -800);
}

}  // namespace

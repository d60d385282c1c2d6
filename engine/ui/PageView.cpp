// Page view: page layout, the slide to a page, and the snap after a swipe.
#include "engine/ui/PageView.h"

#include <algorithm>

#include "engine/core/EaseActions.h"
#include "engine/core/IntervalActions.h"

namespace engine::ui {

namespace {
// A swipe longer than this share of the page width turns the page.
constexpr float kSwipeShare = 0.2f;
}  // namespace

Ptr<PageView> PageView::create() { return Ptr<PageView>(new PageView()); }

PageView::PageView() { setDirection(ScrollDirection::Horizontal); }

void PageView::addPage(Ptr<Widget> page) {
    if (!page) return;
    ScrollView::addChild(std::move(page));
    layOutPages();
}

void PageView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    layOutPages();
}

void PageView::layOutPages() {
    Size view = getContentSize();
    const std::vector<Ptr<Node>>& pages = getChildren();
    for (size_t i = 0; i < pages.size(); ++i) {
        Node* page = pages[i].get();
        page->setContentSize(view);
        Vec2 anchor = page->getAnchorPoint();
        // Adding the anchor puts the page's lower left corner on its slot: with a view 400 wide,
        // page 2 and anchor 0.5, x is 400 * 2.5 = 1000.
        page->setPosition(view.width * (static_cast<float>(i) + anchor.x), view.height * anchor.y);
    }
    setInnerContainerSize(Size(view.width * static_cast<float>(pages.size()), view.height));
    // The count becomes an int before the subtraction, since an unsigned 0 - 1 would wrap. Without
    // pages the index is 0.
    current_ = std::clamp(current_, 0, std::max(static_cast<int>(pages.size()) - 1, 0));
    // Must come last: sizing the container has just moved it back to its start.
    setInnerContainerPosition(positionOfPage(current_));
}

Vec2 PageView::positionOfPage(int index) const {
    return {-getContentSize().width * static_cast<float>(index), 0};
}

void PageView::stopSliding() {
    if (slide_) getInnerContainer()->stopAction(slide_.get());
    slide_.reset();
}

void PageView::scrollToPage(int index) {
    if (getPageCount() == 0) return;
    // The index changes at once, so it names the target page while the slide is still running.
    current_ = std::clamp(index, 0, static_cast<int>(getPageCount()) - 1);
    stopSliding();
    slide_ = EaseSineOut::create(MoveTo::create(kSlideSeconds, positionOfPage(current_)));
    getInnerContainer()->runAction(slide_);
}

void PageView::onEnter() {
    // A removal with cleanup may have stopped a slide half way.
    stopSliding();
    setInnerContainerPosition(positionOfPage(current_));
    ScrollView::onEnter();
}

void PageView::onPressed(const Touch& touch) {
    // A running slide would pull the container against the finger.
    stopSliding();
    ScrollView::onPressed(touch);
}

void PageView::onReleased(const Touch& touch, bool inside) {
    float swipe = convertToNodeSpace(touch.location).x - convertToNodeSpace(touch.startLocation).x;
    // With a width of 400, 80 units are needed: -100 goes to the next page, 50 stays.
    float needed = getContentSize().width * kSwipeShare;
    int target = current_;
    if (swipe <= -needed) target = current_ + 1;
    else if (swipe >= needed) target = current_ - 1;
    // Called even for an unchanged target, to bring the page back after a short drag or a press
    // that stopped a slide. A target of -1 or past the last page is clamped there.
    scrollToPage(target);
}

}  // namespace engine::ui

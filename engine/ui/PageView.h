// A horizontal row of pages, each the view's size, shown one at a time. Scrolling to a page slides
// there; a swipe moves one page. Page indexes outside the pages are clamped.
#pragma once

#include "engine/core/Action.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class PageView : public ScrollView {
public:
    static constexpr float kSlideSeconds = 0.3f;

    static Ptr<PageView> create();

    const char* className() const override { return "PageView"; }

    // The page takes the view's size and the place after the last page.
    void addPage(Ptr<Widget> page);
    size_t getPageCount() const { return getChildren().size(); }
    int getCurrentPageIndex() const { return current_; }
    // Clamped to the pages there are; nothing without pages.
    void scrollToPage(int index);

    void setContentSize(Size size) override;
    void onEnter() override;

protected:
    PageView();
    void onPressed(const Touch& touch) override;
    void onReleased(const Touch& touch, bool inside) override;

private:
    void layOutPages();
    void stopSliding();
    Vec2 positionOfPage(int index) const;

    int current_ = 0;
    Ptr<Action> slide_;
};

}  // namespace engine::ui

// The pages are the layout's: the code only shows one of them at a time.
#include "game/ui/partner/BusinessInfoLayer.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/LayoutContract.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kAreaPage = "Panel_one";
constexpr const char* kShopPage = "Panel_Two";
constexpr const char* kShopInfoPage = "Panel_There";
constexpr const char* kLeaveButton = "Button_back";
constexpr const char* kBackButton = "Button_go_back";
// Each name is a path from the page to its button, so pageButton(kAreaPage, 3) gives
// "Panel_one/Button_info_3". The page has to be in the path because the same button numbers return
// on the other pages.
std::string pageButton(const char* page, int number) { return std::string(page) + "/Button_info_" + std::to_string(number); }

// Lists the nodes the code expects in the layout, with their types: five fixed names, then six
// area buttons and two for each of the two shop pages, fifteen in all. The loop counts from 1 to
// match the numbering in the button names.
std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{{kAreaPage, "Panel"}, {kShopPage, "Panel"}, {kShopInfoPage, "Panel"},
                                              {kLeaveButton, "Button"}, {kBackButton, "Button"}};
    const std::pair<const char*, int> pages[] = {{kAreaPage, BusinessInfoLayer::kAreaButtons},
                                                 {kShopPage, BusinessInfoLayer::kShopButtons},
                                                 {kShopInfoPage, BusinessInfoLayer::kShopButtons}};
    for (auto [page, count] : pages)
        for (int i = 1; i <= count; ++i) names.emplace_back(pageButton(page, i), "Button");
    return names;
}

const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuBusinessInfo), layoutNames()};

}  // namespace

engine::Ptr<BusinessInfoLayer> BusinessInfoLayer::create() {
    return initialised(engine::Ptr<BusinessInfoLayer>(new BusinessInfoLayer()));
}

BusinessInfoLayer::BusinessInfoLayer() : PanelLayer(MenuBusinessInfo, {.dimmed = false}) {}

// The base class goes first because the tree is asked for after it; without a tree nothing is
// bound or shown. The level returns to 1 together with the visibility set by the three init
// methods, so a panel entered again starts on the areas whatever page it was left on.
void BusinessInfoLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    infoLevel = 1;
    initAreaPanel();
    initShopPanel();
    initShopInfoPanel();
    bindTouch(kLeaveButton, &BusinessInfoLayer::close);
    bindTouch(kBackButton, &BusinessInfoLayer::goBack);
}

void BusinessInfoLayer::initAreaPanel() {
    show(kAreaPage, true);
    for (int i = 1; i <= kAreaButtons; ++i)
        bindTouch(pageButton(kAreaPage, i), &BusinessInfoLayer::intoShopPanel);
}

void BusinessInfoLayer::initShopPanel() {
    show(kShopPage, false);
    for (int i = 1; i <= kShopButtons; ++i)
        bindTouch(pageButton(kShopPage, i), &BusinessInfoLayer::intoShopInfoPanel);
}

void BusinessInfoLayer::initShopInfoPanel() { show(kShopInfoPage, false); }

// The three pages lie in one layout, so a step forward hides the old page as well as showing the
// new one. infoLevel has to change along with them, since goBack chooses its step from it and not
// from what is visible.
void BusinessInfoLayer::intoShopPanel(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    infoLevel = 2;
    show(kAreaPage, false);
    show(kShopPage, true);
}

void BusinessInfoLayer::intoShopInfoPanel(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    infoLevel = 3;
    show(kShopPage, false);
    show(kShopInfoPage, true);
}

// Goes back a single page per tap: from level 3 the first tap gives 2 and the shops, the second
// gives 1 and the areas. Level 1 matches neither branch, so a further tap changes nothing.
void BusinessInfoLayer::goBack(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    if (infoLevel == 2) {
        infoLevel = 1;
        show(kAreaPage, true);
        show(kShopPage, false);
    } else if (infoLevel == 3) {
        infoLevel = 2;
        show(kShopPage, true);
        show(kShopInfoPage, false);
    }
}

// The isClosing test keeps a second tap from starting the close sequence again while the first is
// still under way.
void BusinessInfoLayer::close(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended || isClosing()) return;
    closeAtNextFrame();
}

// A page that the layout lacks is passed over, so the callers need no test of their own.
void BusinessInfoLayer::show(const char* page, bool shown) {
    if (engine::Node* node = kLayout.findNode(getTree(), page)) node->setVisible(shown);
}

// Finding widgets: by name depth first in child order (first match wins, scoped searches), by kind,
// and by tag among the direct children.
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/Panel.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds small trees of panels by hand and looks widgets up in them by name, kind and tag. No
// scene or director is set up, because a lookup walks just the tree it is given. Several nodes
// share a name on purpose, and the name checks compare pointers, so finding the wrong namesake
// fails the test.
Ptr<Panel> named(const std::string& name, int tag = kNoTag) {
    Ptr<Panel> panel = Panel::create();
    panel->setName(name);
    panel->setTag(tag);
    return panel;
}

TEST(WidgetLookupTest, NamesAreFoundDepthFirstInChildOrder) {
    // root
    //   Panel_a
    //     Button_close (inner)
    //   Button_close (outer)
    //   Panel_confirm_delete
    //     Button_close (confirm)
    Ptr<Panel> root = named("root");
    Ptr<Panel> a = named("Panel_a");
    Ptr<Panel> inner = named("Button_close", 1);
    Ptr<Panel> outer = named("Button_close", 2);
    Ptr<Panel> confirm = named("Panel_confirm_delete");
    Ptr<Panel> confirmClose = named("Button_close", 3);
    a->addChild(inner);
    root->addChild(a, 5);  // z does not change the search order
    root->addChild(outer);
    confirm->addChild(confirmClose);
    root->addChild(confirm);

    // Panel_a is searched to its bottom before its siblings. A search level by level, or one in z
    // order, would reach `outer` first.
    EXPECT_EQ(Widget::seekByName(root, "Button_close"), inner.get());
    // The search includes the node it starts from.
    EXPECT_EQ(Widget::seekByName(root, "root"), root.get());
    EXPECT_EQ(Widget::seekByName(confirm, "Button_close"), confirmClose.get());
    // The path first picks the panel, so `inner` does not win here although it comes earlier in
    // the tree.
    EXPECT_EQ(LayoutContract::resolve(root, "Panel_confirm_delete/Button_close"), confirmClose.get());
    // A missing last step gives null, not the panel found on the way.
    EXPECT_EQ(LayoutContract::resolve(root, "Panel_confirm_delete/Button_gone"), nullptr);
    EXPECT_EQ(Widget::seekByName(root, "nothing"), nullptr);
    EXPECT_EQ(Widget::seekByName(nullptr, "root"), nullptr);
}

TEST(WidgetLookupTest, AKindedLookupOfAnotherKindFindsNothing) {
    Ptr<Panel> root = named("root");
    root->addChild(named("Button_close"));
    EXPECT_EQ(Widget::seek<Button>(root, "Button_close"), nullptr);
    // The same name is found when the kind fits, so the null above is due to the kind.
    EXPECT_NE(Widget::seek<Panel>(root, "Button_close"), nullptr);
}

TEST(WidgetLookupTest, TagsAreFoundAmongTheDirectChildrenOnly) {
    Ptr<Panel> head = named("Panel_head");
    Ptr<Panel> deep = named("deep");
    // Tag 9 exists only two levels below `head`, so the null expected for it at the end shows that
    // the lookup does not go deeper.
    deep->addChild(named("box", 9));
    head->addChild(deep);
    for (int tag = 0; tag < 8; ++tag) head->addChild(named("box" + std::to_string(tag), tag));
    EXPECT_EQ(head->getChildByTag(0)->getName(), "box0");
    EXPECT_EQ(head->getChildByTag(7)->getName(), "box7");
    EXPECT_EQ(head->getChildByTag(9), nullptr);
}

}  // namespace

// Check boxes: taps toggle and report, code selection is silent, a tab that re-selects itself from
// its own handler stays selected, and removing its children keeps its pictures.
#include "UiTest.h"
#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Taps a check box and compares its selection with the events it sends, 0 for selected and 1 for
// unselected. The fixture puts a 60 x 40 box at (200, 200) in the scene, with a listener that
// appends each event to events. A tap changes the state and then reports it, while setSelected
// changes the state silently; the tests rest on that difference.
class CheckBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("c/back.png", 60, 40);
        writePicture("c/tick.png", 60, 40);
        box = CheckBox::create({"c/back.png", "", "c/tick.png", "", ""});
        box->setPosition(200, 200);
        box->addEventListener([this](CheckBox*, CheckBoxEventType e) { events.push_back(static_cast<int>(e)); });
        scene->addChild(box);
    }

    Ptr<CheckBox> box;
    std::vector<int> events;
};

TEST_F(CheckBoxTest, TapsToggleAndSendSelectedThenUnselected) {
    EXPECT_EQ(box->getContentSize(), Size(60, 40));
    tapAt({200, 200});
    EXPECT_TRUE(box->isSelected());
    tapAt({200, 200});
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
}

TEST_F(CheckBoxTest, SelectionFromCodeSendsNothing) {
    box->setSelected(true);
    box->setSelected(false);
    box->setSelected(true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(box->isSelected());
}

TEST_F(CheckBoxTest, ReleaseOutsideLeavesTheSelectionAlone) {
    press({200, 200});
    moveTo({400, 400});
    release({400, 400});
    EXPECT_FALSE(box->isSelected());
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckBoxTest, ATabThatSelectsItselfAgainFromItsUnselectedHandlerStaysSelected) {
    box->setSelected(true);
    // Takes the place of the fixture's listener; with both in use, two taps would record four
    // events.
    box->addEventListener([this](CheckBox* sender, CheckBoxEventType e) {
        events.push_back(static_cast<int>(e));
        // The box is already unselected when this runs, and the tap must not overwrite the new
        // selection afterwards. As setSelected is silent, no 0 is recorded and the second tap
        // starts from selected again, which gives {1, 1}.
        if (e == CheckBoxEventType::Unselected) sender->setSelected(true);
    });
    tapAt({200, 200});
    EXPECT_TRUE(box->isSelected());
    tapAt({200, 200});
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(events, (std::vector<int>{1, 1}));
}

TEST_F(CheckBoxTest, RemovingAllChildrenKeepsItsOwnPictures) {
    box->addChild(Label::createWithSystemFont("加工列表", "Arial", 16));
    box->removeAllChildren();
    // The box's own pictures are not in its child list, so clearing the children cannot take them
    // away; the size and the tap below show that it still works.
    EXPECT_TRUE(box->getChildren().empty());
    EXPECT_EQ(box->getBackgroundPicture(), "c/back.png");
    EXPECT_EQ(box->getContentSize(), Size(60, 40));
    tapAt({200, 200});
    EXPECT_EQ(events, (std::vector<int>{0}));
}

}  // namespace

// The handbook over a small catalog: which items get entries and in what order, the selected entry
// and its data pane for a harvest product and a factory product, the tabs, and the reopened panel.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "game/data/FactoryItemExchangeCriterion.h"
#include "game/data/FactoryOutComeStaticData.h"
#include "game/data/FactoryProductionOutComeStaticData.h"
#include "game/data/GameDataManage.h"
#include "game/data/OutComeStaticData.h"
#include "game/data/SeedStaticData.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/handbook/HandbookLayer.h"

namespace {

GameDataManage& store() { return *GameDataManage::getInstance(); }

// The name and description carry the id, so a test can tell from the pane's text which product is
// shown. The storeable flag decides whether the product gets an entry.
void fileProduce(int id, int storeable, int price) {
    auto product = std::make_shared<OutComeStaticData>();
    product->id = id;
    product->name = "作物" + std::to_string(id);
    product->description = "說明" + std::to_string(id);
    product->unitPrice = price;
    product->isStoreable = storeable;
    store().setOutComeStaticData(product);
}

// The time is in seconds: 3600 is shown as 1 hour, 0 minutes, 0 seconds. Produce and seed are
// matched by sharing an id.
void fileSeed(int id, int ripeTime, int exp) {
    auto seed = std::make_shared<SeedStaticData>();
    seed->id = id;
    seed->ripeTime = ripeTime;
    seed->exp = exp;
    store().setSeedStaticData(seed);
}

// A factory product with its recipe of (kind, item, quantity) ingredients.
void fileRecipe(int id, int storeable, std::vector<std::array<int, 3>> ingredients) {
    // The product and its recipe are two records under one id: the first gives the price and the
    // storeable flag, the second the time, the experience and the ingredients. The 150 seconds are
    // shown as 2 minutes 30 seconds.
    auto product = std::make_shared<FactoryOutComeStaticData>();
    product->id = id;
    product->name = "加工品" + std::to_string(id);
    product->description = "加工說明";
    product->sellPrice = 300;
    product->isStoreable = storeable;
    store().setFactoryOutComeStaticData(product);
    auto recipe = std::make_shared<FactoryProductionOutComeStaticData>();
    recipe->id = id;
    recipe->name = product->name;
    recipe->craftTime = 150;
    recipe->craftExp = 20;
    // Kind and item together pick the picture: {2, 3, 2} appears as "2_3.png" with the label "2",
    // and {4, 1, 1} as "4_1.png".
    for (const auto& [kind, item, quantity] : ingredients) {
        auto criterion = std::make_shared<FactoryItemExchangeCriterion>();
        criterion->itemType = kind;
        criterion->itemId = item;
        criterion->quantity = quantity;
        recipe->addCriterion(criterion);
    }
    store().setFactoryStaticData(recipe);
}

class HandbookLayerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The ids are filed out of order to show that the list sorts them. Product 9 is not
        // storeable, and product 5 gets no seed, which a later test relies on.
        for (int id : {3, 7, 5}) fileProduce(id, 1, id * 10);
        fileProduce(9, 0, 90);
        fileSeed(3, 3600, 12);
        fileSeed(7, 59, 4);
        fileRecipe(2, 1, {{2, 3, 2}, {4, 1, 1}});
        fileRecipe(6, 0, {});
        // The panel opens last because its lists come from the records filed by then.
        open();
    }

    void open() {
        // Clearing the scene lets a test call this again after changing the data and look at the
        // new panel alone. A fatal failure here during SetUp keeps the test body from running.
        scene->removeAllChildren();
        book = dynamic_cast<HandbookLayer*>(FeaturePanels::open(MenuHandbook));
        ASSERT_NE(book, nullptr);
        ASSERT_NE(book->getTree(), nullptr);
    }
    engine::Node* named(const char* name) const { return engine::ui::Widget::seekByName(book->getTree(), name); }
    // An entry's tag is its index in the list, so the result gives positions, not item ids. A
    // vector rather than one number also shows when two entries are selected or none is.
    std::vector<int> selectedTags(const HandbookLayer::EntryList& list) const {
        std::vector<int> tags;
        for (const auto& entry : list.entries)
            if (entry->isSelected()) tags.push_back(entry->getTag());
        return tags;
    }
    int visibleIngredients() const {
        int shown = 0;
        // Each visible picture adds 1 and each hidden one 0.
        for (const auto& picture : book->getIngredientPictures()) shown += picture->isVisible();
        return shown;
    }

    HandbookLayer* book = nullptr;
};

}  // namespace

TEST_F(HandbookLayerTest, StoreableProduceIsListedFromTheHighestIdUpAndTheTopEntryIsSelected) {
    const HandbookLayer::EntryList& harvest = book->getHarvestList();
    EXPECT_EQ(harvest.ids, (std::vector<int>{7, 5, 3})) << "9 is not storeable";
    // Entry k sits at height 125 * k and heights grow upwards, so the last entry, id 3 at 250, is
    // the top one. That is why index 2 is the one selected on opening.
    for (size_t k = 0; k < harvest.entries.size(); ++k) {
        EXPECT_EQ(harvest.entries[k]->getPosition(), (engine::Vec2{5, 125.0f * static_cast<float>(k)}));
        EXPECT_EQ(harvest.entries[k]->getTag(), static_cast<int>(k));
        EXPECT_EQ(harvest.entries[k]->getBackgroundPicture(), "studio/UI/GameHandBook/farm/handBook/board6.png");
    }
    EXPECT_EQ(selectedTags(harvest), std::vector<int>{2});
    EXPECT_EQ(harvest.index, 2);
    auto* view = dynamic_cast<engine::ui::ScrollView*>(named("ScrollView_cropOutome"));
    // Three entries of 125 need 375, but the scrolled area is never smaller than the view itself.
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, std::max(375.0f, view->getContentSize().height));
    // The factory list is already filled on opening, although its view stays hidden until its tab
    // is chosen.
    EXPECT_EQ(book->getFactoryList().ids, std::vector<int>{2}) << "the product of recipe 6 is not storeable";
    EXPECT_FALSE(named("ScrollView_factoryOutCome")->isVisible());
}

TEST_F(HandbookLayerTest, TheDataPaneShowsTheSelectedProduceWithItsSeedsTimeAndExperience) {
    // Product 3 was filed with a price of 3 * 10, and its time and experience come from seed 3.
    EXPECT_EQ(book->getNameLabel()->getString(), "作物3");
    EXPECT_EQ(book->getDescriptionLabel()->getString(), "說明3");
    EXPECT_EQ(book->getPriceLabel()->getString(), "出售價格：30");
    EXPECT_EQ(book->getTimeLabel()->getString(), "所需時間：1 時 0 分 0 秒");
    EXPECT_EQ(book->getExperienceLabel()->getString(), "所得經驗：12");
    EXPECT_EQ(book->getItemPicture()->getPicturePath(), "picture/elements/2_3.png");
    EXPECT_TRUE(book->getItemPicture()->isVisible());
    EXPECT_EQ(visibleIngredients(), 0);

    // Entry 0 is id 7. Its 59 seconds show without hours or minutes, unlike the 3600 above, where
    // the zero parts are written out.
    tap(*book->getHarvestList().entries[0]);
    EXPECT_EQ(book->getNameLabel()->getString(), "作物7");
    EXPECT_EQ(book->getTimeLabel()->getString(), "所需時間：59 秒");
    EXPECT_EQ(selectedTags(book->getHarvestList()), std::vector<int>{0});

    // Entry 1 is id 5, which has no seed. The 59 seconds expected here are left from the tap on id
    // 7, so the order of these two taps matters.
    tap(*book->getHarvestList().entries[1]);
    EXPECT_EQ(book->getNameLabel()->getString(), "作物5");
    EXPECT_EQ(book->getTimeLabel()->getString(), "所需時間：59 秒") << "produce without a seed keeps the time shown";
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
}

TEST_F(HandbookLayerTest, TheSelectedEntryCannotBeUnticked) {
    // Entry 2 is selected from the opening on, so this tap is the one that would untick an
    // ordinary check box.
    tap(*book->getHarvestList().entries[2]);
    EXPECT_EQ(selectedTags(book->getHarvestList()), std::vector<int>{2});
    EXPECT_EQ(book->getNameLabel()->getString(), "作物3");
}

TEST_F(HandbookLayerTest, TheFactoryTabShowsTheRecipesIngredientsAndBackAgainTheLastProduce) {
    // Id 7 is chosen first so that the return to this tab can be told apart: it selects id 3
    // again, not the entry chosen before leaving.
    tap(*book->getHarvestList().entries[0]);
    tap(*named("CheckBox_factory"));
    EXPECT_EQ(book->getMode(), HandbookLayer::kFactoryMode);
    EXPECT_FALSE(dynamic_cast<engine::ui::CheckBox*>(named("CheckBox_outCome"))->isSelected());
    EXPECT_TRUE(named("ScrollView_factoryOutCome")->isVisible());
    EXPECT_FALSE(named("ScrollView_cropOutome")->isVisible());
    EXPECT_EQ(book->getNameLabel()->getString(), "加工品2");
    EXPECT_EQ(book->getPriceLabel()->getString(), "出售價格：300");
    // Time and experience come from the recipe here, not from a seed: 150 seconds and 20.
    EXPECT_EQ(book->getTimeLabel()->getString(), "所需時間：2 分 30 秒");
    EXPECT_EQ(book->getExperienceLabel()->getString(), "所得經驗：20");
    EXPECT_EQ(book->getItemPicture()->getPicturePath(), "picture/elements/4_2.png");
    ASSERT_EQ(visibleIngredients(), 2);
    EXPECT_EQ(book->getIngredientPictures()[0]->getPicturePath(), "picture/elements/2_3.png");
    EXPECT_EQ(book->getIngredientPictures()[1]->getPicturePath(), "picture/elements/4_1.png");
    EXPECT_EQ(book->getIngredientLabels()[0]->getString(), "2");
    // The recipe has two ingredients, so the third place must be hidden.
    EXPECT_FALSE(book->getIngredientLabels()[2]->isVisible());

    // A second tap on the chosen tab must leave it ticked, as one list is always on show.
    tap(*named("CheckBox_factory"));
    EXPECT_TRUE(dynamic_cast<engine::ui::CheckBox*>(named("CheckBox_factory"))->isSelected()) << "stays on its tab";

    tap(*named("CheckBox_outCome"));
    EXPECT_EQ(book->getMode(), HandbookLayer::kHarvestMode);
    EXPECT_EQ(selectedTags(book->getHarvestList()), std::vector<int>{2}) << "the last entry again";
    EXPECT_EQ(book->getNameLabel()->getString(), "作物3");
    // Produce has no recipe, so the two ingredient pictures from the factory tab must be hidden
    // again.
    EXPECT_EQ(visibleIngredients(), 0);
}

TEST_F(HandbookLayerTest, AReopenedHandbookIsBuiltAfreshOnTheKeptTree) {
    // The test holds the tree itself, so it can be looked into after the panel has closed.
    engine::Ptr<engine::Node> tree(book->getTree());
    tap(*book->getHarvestList().entries[0]);
    book->closePanel();
    // Closing must empty the data pane, the list and the title. The tree is used again, so
    // anything left here would show up beside the new content on reopening.
    EXPECT_TRUE(engine::ui::Widget::seekByName(tree, "dataHolder")->getChildren().empty());
    EXPECT_TRUE(dynamic_cast<engine::ui::ScrollView*>(engine::ui::Widget::seekByName(tree, "ScrollView_cropOutome"))
                    ->getChildren()
                    .empty());
    EXPECT_TRUE(engine::ui::Widget::seekByName(tree, "titleHolder")->getChildren().empty());
    open();
    // The same tree object returns with 3 entries and 1 title, not 6 and 2.
    EXPECT_EQ(book->getTree(), tree.get());
    EXPECT_EQ(book->getHarvestList().entries.size(), 3u);
    EXPECT_EQ(dynamic_cast<engine::ui::ScrollView*>(named("ScrollView_cropOutome"))->getChildren().size(), 3u);
    // The choice of id 7 does not outlive the panel; a new one starts on the top entry.
    EXPECT_EQ(book->getNameLabel()->getString(), "作物3");
    EXPECT_EQ(engine::ui::Widget::seekByName(tree, "titleHolder")->getChildren().size(), 1u);
}

TEST_F(HandbookLayerTest, AnEmptyCatalogListsNothingAndItsTabLeavesThePaneAlone) {
    // The catalog from SetUp is dropped and the panel opened again with one product and no
    // recipes.
    GameDataManage::clearData();
    fileProduce(1, 1, 10);
    open();
    EXPECT_TRUE(book->getFactoryList().entries.empty());
    // With no factory entry to select, the pane keeps the product it showed before the tab was
    // tapped.
    tap(*named("CheckBox_factory"));
    EXPECT_EQ(book->getNameLabel()->getString(), "作物1");
}

// The partner exchange: the item list built from the bottom with a short list at the top, the chosen
// item's lines and its first cost line against what the player holds, the exchange request, the
// points kept current, and the panels it opens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "fixtures/PartnerFixture.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "engine/core/NotificationCenter.h"
#include "game/ui/partner/AmeLayer.h"
#include "game/ui/partner/PartnerShop.h"
#include "game/ui/partner/Tutorial.h"

namespace {

// The helpers build on PartnerTest's show() and find(). Tests file the player and the items first
// and open the panel afterwards, so that it finds its data when it is shown.
class AmeLayerTest : public PartnerTest {
protected:
    // The company is set before show(), so the panel already knows whose items to list when it
    // reaches the scene. The returned pointer keeps the panel readable after it has closed, which
    // the closing test relies on when it asks for the parent.
    engine::Ptr<AmeLayer> openCompany(int companyId) {
        engine::Ptr<AmeLayer> panel = AmeLayer::create();
        panel->setCompanyID(companyId);
        return show(panel);
    }
    // The list is the child of tab view 0, and its rows come back in child order, so index 0 is
    // the bottom row and the first item filed. The pointers are borrowed from the list and must
    // not outlive it.
    std::vector<engine::Node*> rows(AmeLayer& panel) const {
        std::vector<engine::Node*> found;
        for (const auto& row : panel.getTabView(0)->getChildren()) found.push_back(row.get());
        return found;
    }
    // The field is looked up again on each call, so a test can call this before and after a tap
    // and compare what the panel shows at that moment.
    std::string shown(const char* name) const { return findAs<engine::ui::TextField>(name)->getString(); }
    engine::Color4 colourOf(const char* name) const { return findAs<engine::ui::TextField>(name)->getTextColor(); }

    // These are the four-part text colours of the text fields. The discount label in a row is a
    // Label with a three-part colour and a different red, 175, 21, 21.
    static constexpr engine::Color4 kRed{202, 2, 2, 255};
    static constexpr engine::Color4 kBlack{0, 0, 0, 255};
};

}  // namespace

TEST_F(AmeLayerTest, ItemsStandFromTheBottomAShortListAtTheTopAndTheTopItemIsShownFirst) {
    struct Case {
        int items;
        // Rows are 84 apart in a view 260 high, and a row's centre is 41 above its lower edge. Two
        // rows take 168, so they are raised by 260 - 168 = 92 and the first centre is at 133.
        // Three rows leave 8, which gives 49. Four rows need 336, more than the view, so nothing
        // is added and the first centre is at 41.
        float firstRowY;  // the centre of item 0's row
    } cases[] = {{2, 92 + 41}, {3, 8 + 41}, {4, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        settle();
        // Each case starts from empty data, otherwise the items of the case before would still be
        // listed and the row count would be wrong. The player is filed again after the clearing.
        GameDataManage::clearData();
        filePlayer();
        for (int i = 0; i < c.items; ++i) filePartnerItem(1, 11 + i, {.name = "券" + std::to_string(i)});
        engine::Ptr<AmeLayer> panel = openCompany(1);
        std::vector<engine::Node*> list = rows(*panel);
        ASSERT_EQ(list.size(), static_cast<size_t>(c.items));
        for (int i = 0; i < c.items; ++i) {
            EXPECT_EQ(list[i]->getTag(), i);
            // Item 0 is lowest and each later item is 84 higher: with two items the centres are
            // 133 and 217.
            EXPECT_EQ(list[i]->getPosition(), engine::Vec2(185, c.firstRowY + i * 84));
        }
        // The view keeps its size whatever the count, even with four rows, where the top centre is
        // at 41 + 3 * 84 = 293.
        EXPECT_EQ(panel->getTabView(0)->getContentSize(), engine::Size(380, 260));
        // The top row is the last item filed, so the selection starts at the highest index: with
        // four items that is index 3 and item id 14.
        EXPECT_EQ(panel->getSelectedIndex(), c.items - 1);
        EXPECT_EQ(panel->getSelectedItemId(), 11 + c.items - 1);
    }
}

TEST_F(AmeLayerTest, ARowShowsThePictureNameDiscountAndDescriptionTheFirstCompanysDiscountInRed) {
    // Company 1 is the one whose discount is red, and company 3 stands for the others, whose
    // discount is black.
    for (int company : {1, 3}) {
        SCOPED_TRACE(company);
        settle();
        filePlayer();
        const int item = company == 1 ? 1 : 7;  // pictures of the app's data
        filePartnerItem(company, item, {.name = "鮮蔬沙拉八折券", .discount = "鮮蔬輕食沙拉八折", .product = "爽脆白菜。"});
        engine::Ptr<AmeLayer> panel = openCompany(company);
        engine::Node* row = rows(*panel).at(0);
        // Only the labels are gathered, in child order, so the picture is skipped and the texts
        // must come as name, discount, description.
        std::vector<std::string> texts;
        for (const auto& child : row->getChildren())
            if (auto* label = engine::nodeCast<engine::Label>(child.get())) texts.push_back(label->getString());
        EXPECT_EQ(texts, (std::vector<std::string>{"鮮蔬沙拉八折券", "鮮蔬輕食沙拉八折", "爽脆白菜。"}));
        // This index counts all children of the row, the sprite at 0 included, so the discount is
        // child 2 although it is the second text.
        auto* discount = engine::nodeCast<engine::Label>(row->getChildren()[2].get());
        EXPECT_EQ(discount->getColor(), company == 1 ? (engine::Color3{175, 21, 21}) : engine::colors::kBlack);
        // The picture's file name is made of company and item, for example 1_1.png for company 1
        // and 3_7.png for company 3.
        EXPECT_EQ(engine::nodeCast<engine::Sprite>(row->getChildren()[0].get())->getPicturePath(),
                  "picture/exchangeItems/" + std::to_string(company) + "_" + std::to_string(item) + ".png");
    }
}

TEST_F(AmeLayerTest, TheFirstCostLineShowsWhatThePlayerHoldsAgainstWhatItAsks) {
    // The player holds the same in each row: 150 coins, 5 diamonds, 35 points and six of product
    // 2. Only the cost changes, so each row shows which of these holdings the cost type is
    // measured against.
    struct Case {
        const char* row;
        int type;
        int productId;
        int quantity;
        const char* title;
        const char* count;
        // A cost of nothing counts as met, so 150/0 is black. A kind the panel does not know has
        // no title and no count, yet its field is still red.
        bool enough;
        // For the known kinds the number after the underscore is the product id, such as 4_3 for
        // product 3 and 8_0 for coins, which have none. The unknown kind gets 1_1 whatever its id.
        const char* picture;
    } cases[] = {
        {"coins short", kPriceCoin, 0, 200, "金幣需求", "150/200", false, "picture/elements/8_0.png"},
        {"coins enough", kPriceCoin, 0, 100, "金幣需求", "150/100", true, "picture/elements/8_0.png"},
        {"no such product", kItemFactoryOutCome, 3, 5, "加工品需求", "0/5", false, "picture/elements/4_3.png"},
        {"products enough", kItemFactoryOutCome, 2, 4, "加工品需求", "6/4", true, "picture/elements/4_2.png"},
        {"essence", kPriceEssence, 0, 20, "植物精華需求", "35/20", true, "picture/elements/12_0.png"},
        {"diamonds", kPriceDiamond, 0, 8, "鑽石需求", "5/8", false, "picture/elements/9_0.png"},
        {"nothing asked", kPriceCoin, 0, 0, "金幣需求", "150/0", true, "picture/elements/8_0.png"},
        {"an unknown kind", 13, 0, 3, "", "", false, "picture/elements/1_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        settle();
        GameDataManage::clearData();
        std::shared_ptr<UserData> player = filePlayerWith(150, 5);
        // The points are set before the panel opens, so it reads 35 at once and no change
        // notification is needed.
        player->amePoint = 35;
        // Only product 2 is in stock. Asking for product 3 therefore reads as 0 held, not as an
        // error or a blank.
        fileStock(kItemFactoryOutCome, 2, 6);
        filePartnerItem(1, 11, {.criterionType = c.type, .criterionId = c.productId, .quantity = c.quantity});
        openCompany(1);
        EXPECT_EQ(shown("criteriaNumDes"), c.title);
        EXPECT_EQ(shown("exchangCriteriaNum"), c.count);
        EXPECT_EQ(colourOf("exchangCriteriaNum"), c.enough ? kBlack : kRed);
        EXPECT_EQ(findAs<engine::ui::ImageView>("criteria")->getPicture(), c.picture);
    }
}

TEST_F(AmeLayerTest, TheChosenItemsDiscountIsRedAndHiddenWhenThereIsNone) {
    filePlayer();
    filePartnerItem(1, 11, {.discount = "", .product = "只有說明"});
    // This item is filed last, so it is the top row and the one chosen when the panel opens.
    filePartnerItem(1, 12, {.discount = "全店八折", .product = ""});
    engine::Ptr<AmeLayer> panel = openCompany(1);
    EXPECT_EQ(shown("ame_product_discount_description"), "全店八折");
    EXPECT_EQ(colourOf("ame_product_discount_description"), kRed);
    EXPECT_TRUE(find("ame_product_discount_description")->isVisible());
    // An empty description gives an empty text here; it is the discount field whose visibility is
    // checked for both the filled and the empty case.
    EXPECT_EQ(shown("ame_product_description"), "");

    // Row 0 is the bottom row, item 11, which has no discount. The tap must refill both fields, so
    // the discount shown for item 12 may not stay behind.
    tap(*rows(*panel).at(0));
    EXPECT_EQ(panel->getSelectedItemId(), 11);
    EXPECT_FALSE(find("ame_product_discount_description")->isVisible());
    EXPECT_EQ(shown("ame_product_description"), "只有說明");
}

TEST_F(AmeLayerTest, TheExchangeButtonAsksForOneOfTheChosenItem) {
    filePlayer();
    filePartnerItem(1, 11);
    filePartnerItem(1, 12);
    engine::Ptr<AmeLayer> panel = openCompany(1);
    // Item 12 is chosen on opening. Tapping the other row first makes the request prove that it
    // follows the tap and not the starting choice.
    tap(*rows(*panel).at(0));
    // The count is taken after the row was tapped, so only what the exchange button sends is
    // compared.
    const size_t before = sentCount();
    tapNamed("button_exchange");
    ASSERT_EQ(pathsSince(before), std::vector<std::string>{"Ame/exchange_item_s"});
    // The body is compared as one string, so the order of its members matters as well as their
    // values. The item id is that of the tapped row and the quantity is 1.
    EXPECT_EQ(bodyOf(before), "user_id=7&item_id=11&quantity=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
    EXPECT_EQ(audio().lastEffect, "music/1.wav");
}

TEST_F(AmeLayerTest, ChangedPointsShowAtOnceWithTheCostLine) {
    // The test keeps the stored player's own record, so writing amePoint here changes what the
    // panel reads.
    std::shared_ptr<UserData> player = filePlayer();
    player->amePoint = 10;
    filePartnerItem(1, 11, {.criterionType = kPriceEssence, .quantity = 20});
    openCompany(1);
    EXPECT_EQ(findAs<engine::ui::TextAtlas>("Text_Ame_Point")->getString(), "10");
    EXPECT_FALSE(find("AmePt")->isVisible());
    player->amePoint = 25;
    // No frame runs between the notification and the checks, so the observer has to refresh both
    // the points and the cost line during the post. The line goes from 10 held, short of 20, to
    // 25/20 in black.
    engine::NotificationCenter::getInstance()->postNotification(kEssenceChangeNotify);
    EXPECT_EQ(findAs<engine::ui::TextAtlas>("Text_Ame_Point")->getString(), "25");
    EXPECT_EQ(shown("exchangCriteriaNum"), "25/20");
    EXPECT_EQ(colourOf("exchangCriteriaNum"), kBlack);
}

TEST_F(AmeLayerTest, TheCompanysNameLogoTutorialAndInformationAreItsOwn) {
    filePlayer();
    filePartnerItem(4, 13);
    engine::Ptr<AmeLayer> panel = openCompany(4);
    engine::Node* holder = find("titleHolder");
    // The title holder must hold exactly one label, since each opening adds its own.
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_EQ(engine::nodeCast<engine::Label>(holder->getChildren()[0].get())->getString(), "好味超市");
    EXPECT_EQ(findAs<engine::ui::Button>("externalButton")->getNormalPicture(), "picture/logo/4.png");
    EXPECT_FALSE(find("ame_slider")->isVisible());

    tapNamed("tutorial");
    ASSERT_EQ(onScene<Tutorial>().size(), 1u);
    EXPECT_EQ(onScene<Tutorial>()[0]->getCompanyId(), 4);
    EXPECT_EQ(onScene<Tutorial>()[0]->getLocalZOrder(), AmeLayer::kTutorialZOrder);
    // The tutorial is removed before the next button is tapped, so the panel is on its own again
    // for the second half.
    onScene<Tutorial>()[0]->removeFromParent();

    tapNamed("externalButton");
    ASSERT_EQ(onScene<PartnerShop>().size(), 1u);
    EXPECT_EQ(onScene<PartnerShop>()[0]->getShopId(), 4);
    EXPECT_EQ(onScene<PartnerShop>()[0]->getLocalZOrder(), AmeLayer::kPartnerShopZOrder);
}

TEST_F(AmeLayerTest, LeavingTakesTheListTabAndTitleOffTheKeptTreeAndClosingIsImmediate) {
    filePlayer();
    filePartnerItem(1, 11);
    engine::Ptr<AmeLayer> panel = openCompany(1);
    // The tree is read while the panel is open, so it can be searched after the panel has left the
    // scene and compared with the next panel's tree.
    engine::Node* tree = panel->getTree();
    tapNamed("Button_close");
    // No frame is run after the tap, so the panel has to detach itself within the button's own
    // handler.
    EXPECT_EQ(panel->getParent(), nullptr) << "at once";
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
    for (const char* holder : {"Panel_Ame", "tabHolder", "titleHolder"})
        EXPECT_TRUE(engine::ui::Widget::seekByName(tree, holder)->getChildren().empty()) << holder;

    // The second panel gets the same tree object. Anything the first had left in it would show up
    // here as a second list, tab or title.
    engine::Ptr<AmeLayer> again = openCompany(1);
    EXPECT_EQ(again->getTree(), tree);
    EXPECT_EQ(find("Panel_Ame")->getChildren().size(), 1u) << "one list";
}

// Buying and selling through the server link: the bodies the server parses, the stock and the player
// fetched again after a purchase or a sale, the fertiliser shop planting after its purchase, and
// nothing applied from a reply that lacks its members or is refused.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/net/ManureShopPanelPort.h"

using Strings = std::vector<std::string>;

namespace {

// Counts the calls the link makes to the shop panel. Tests put the address of a local instance
// into Global, so they must set manureShopLayer back to nullptr before that instance goes out of
// scope.
class CountingManureShop : public ManureShopPanelPort {
public:
    void buySucess() override { ++purchases; }
    int purchases = 0;
};

constexpr const char* kBuyPath = "Crops/buyitems_s";
constexpr const char* kSellPath = "Crops/sellCrops_s";
constexpr const char* kWarehousePath = "Crops/getwarehouseList_s";
constexpr const char* kPlayerPath = "User/view_s";

}  // namespace

// Bodies are compared as whole strings, so the order of the fields matters as much as their
// values. A purchase of (1, 3, 12) becomes i_type=1, itemID=3, itemN=12, while a sale carries its
// three numbers as type, cid and cNumber.
TEST_F(TradeTest, BuyingAndSellingSendTheItemBetweenTheSessionFields) {
    filePlayer();
    expectRequests({
        {"buy seeds", [](LinkSever& l) { l.onHttpBuyItemRequest(1, 3, 12); }, kBuyPath,
         "user_id=7&i_type=1&itemID=3&itemN=12&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"buy a fertiliser", [](LinkSever& l) { l.onHttpBuyItemRequest(5, 2, 1); }, kBuyPath,
         "user_id=7&i_type=5&itemID=2&itemN=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"sell a harvest", [](LinkSever& l) { l.onHttpSellItemRequest(2, 5, 40); }, kSellPath,
         "user_id=7&type=2&cid=5&cNumber=40&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
    });
}

// The reply empties the traded kind, raises stockChangePending and sends two requests. The list
// that answers the first of them lowers the flag and posts the notifications.
TEST_F(TradeTest, ASaleOrPurchaseFetchesTheKindAndThePlayerAgainAndTheListAnnouncesItOnce) {
    struct Case {
        const char* what;
        std::function<void(LinkSever&)> send;
        std::string data;
        // The item kind expected in the follow-up list request: 1 matches the purchase reply's
        // w_type, 2 the sale reply's type.
        int kind;
    } cases[] = {
        {"purchase", [](LinkSever& l) { l.onHttpBuyItemRequest(1, 3, 2); },
         R"({"w_id":"9","w_itemsID":"3","w_itemsNumber":"7","w_type":"1","itemSellPrice":"4"})", 1},
        {"sale", [](LinkSever& l) { l.onHttpSellItemRequest(2, 5, 4); }, R"({"type":"2","cid":"5","cNumber":"4"})", 2},
    };
    for (const auto& c : cases) {
        // The rows share one store, so it is emptied and filled again; otherwise the second row
        // would start from what the first left behind.
        GameDataManage::clearData();
        filePlayer();
        fileStock(kItemOutCome, 5, 9);
        fileStock(kItemSeed, 3, 5);

        // Taken before sending, so index is this row's own request and index + 1 the first one its
        // reply causes.
        size_t index = sentCount();
        c.send(link());
        EXPECT_TRUE(waitOverlayShown()) << c.what;
        reply(index, success(c.data));

        EXPECT_FALSE(waitOverlayShown()) << c.what;
        EXPECT_TRUE(link().stockChangePending) << c.what;
        EXPECT_EQ(pathsSince(index + 1), (Strings{kWarehousePath, kPlayerPath})) << c.what;
        EXPECT_EQ(bodyOf(index + 1), "user_id=7&type=" + std::to_string(c.kind) + "&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD")
            << c.what;
        EXPECT_EQ(c.kind == 1 ? store().getSeedItemsCount() : store().getWarehouseOutComeItemsCount(), 0)
            << c.what << ": the kind's stock waits for the server's list";

        // Drops whatever the trade's own reply posted, so the next check sees only what the list
        // posts. Both names are expected whether the row bought or sold.
        posted.names.clear();
        reply(index + 1, success(R"([{"w_id":"9","w_itemsID":"3","w_itemsNumber":"7","itemSellPrice":"4"}])"));
        EXPECT_EQ(posted.names, (Strings{"BuyItemSucessNotify", "SellItemSucessNotify"})) << c.what;
        EXPECT_FALSE(link().stockChangePending) << c.what;
    }
}

// The two groups differ in what follows: a refusal has the player fetched again, an incomplete
// reply sends nothing more.
TEST_F(TradeTest, AReplyWithoutItsMembersOrARefusalChangesNothing) {
    struct Case {
        const char* what;
        std::function<void(LinkSever&)> send;
        std::string reply;
        Strings followUps;
    } cases[] = {
        {"purchase without w_type", [](LinkSever& l) { l.onHttpBuyItemRequest(1, 3, 2); },
         success(R"({"w_id":"9","w_itemsID":"3","w_itemsNumber":"7","itemSellPrice":"4"})"), {}},
        {"purchase without data", [](LinkSever& l) { l.onHttpBuyItemRequest(1, 3, 2); }, successWithoutData(), {}},
        {"sale without cNumber", [](LinkSever& l) { l.onHttpSellItemRequest(2, 5, 4); },
         success(R"({"type":"2","cid":"5"})"), {}},
        {"refused purchase", [](LinkSever& l) { l.onHttpBuyItemRequest(1, 3, 2); }, refusal(2, "金幣不足"),
         {kPlayerPath}},
        {"refused sale", [](LinkSever& l) { l.onHttpSellItemRequest(2, 5, 4); }, refusal(2, "數量不足"), {kPlayerPath}},
    };
    CountingManureShop manureShop;
    // Installed once for the whole loop, so the single count after it covers each row.
    Global::getInstance()->manureShopLayer = &manureShop;
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayer();
        // One harvest record is enough to tell: a completed sale of kind 2 would have emptied that
        // kind, so a count of 1 shows the stock was left alone.
        fileStock(kItemOutCome, 5, 9);

        size_t index = sentCount();
        c.send(link());
        reply(index, c.reply);

        EXPECT_FALSE(waitOverlayShown()) << c.what;
        EXPECT_FALSE(link().stockChangePending) << c.what;
        EXPECT_EQ(pathsSince(index + 1), c.followUps) << c.what;
        EXPECT_EQ(store().getWarehouseOutComeItemsCount(), 1) << c.what;
    }
    EXPECT_EQ(manureShop.purchases, 0) << "no planting follows a purchase that did not go through";
    Global::getInstance()->manureShopLayer = nullptr;
}

// The shop is registered after the request has gone out and before its reply, so the link has to
// look it up when the reply arrives.
TEST_F(TradeTest, APurchaseWhileTheFertiliserShopIsOpenLetsItPlant) {
    filePlayer();
    CountingManureShop manureShop;
    link().onHttpBuyItemRequest(5, 1, 1);
    Global::getInstance()->manureShopLayer = &manureShop;
    reply(0, success(R"({"w_id":"4","w_itemsID":"1","w_itemsNumber":"1","w_type":"5","itemSellPrice":"5"})"));
    Global::getInstance()->manureShopLayer = nullptr;

    EXPECT_EQ(manureShop.purchases, 1);
    EXPECT_EQ(pathsSince(1), (Strings{kWarehousePath, kPlayerPath}));
    EXPECT_EQ(bodyOf(1), "user_id=7&type=5&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");

    // The second purchase is answered with no shop registered, so the count stays at 1. Its
    // request comes after the unanswered list and player requests, hence replyLast.
    link().onHttpBuyItemRequest(5, 1, 1);
    replyLast(success(R"({"w_id":"4","w_itemsID":"1","w_itemsNumber":"2","w_type":"5","itemSellPrice":"5"})"));
    EXPECT_EQ(manureShop.purchases, 1) << "a shop that has closed is not reached";
}

// Factory operations: the recipe catalog and the running productions, whose finish time is the reply's
// server time plus the time remaining, and the factory panel's rebuild notification.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"

using Strings = std::vector<std::string>;

TEST_F(NetTest, FactoryRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    filePlayer();
    link().onHttpFactoryStaticRequest();
    link().onHttpFactoryDynamicRequest();

    EXPECT_EQ(pathsSince(0), (Strings{"Make/get_all_product_recipe_list", "Make/get_existing_process_s"}));
    EXPECT_EQ(bodyOf(0), "is_enabled=1&pky=QWZKPLVBNXJYTCD");
    EXPECT_EQ(bodyOf(1), "user_id=7&is_claimed=0&is_enabled=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
}

TEST_F(NetTest, ARecipeKeepsItsFirstFourIngredients) {
    link().onHttpFactoryStaticRequest();
    reply(0, success(R"([{"p_id":"9","p_name":"果醬","p_craft_time":"600","p_craft_exp":"15","recipe":[
            {"pr_i_id":"3","pr_i_type":"2","pr_i_quantity":"2"},{"pr_i_id":"4","pr_i_type":"2","pr_i_quantity":"1"},
            {"pr_i_id":"5","pr_i_type":"2","pr_i_quantity":"1"},{"pr_i_id":"6","pr_i_type":"2","pr_i_quantity":"1"},
            {"pr_i_id":"7","pr_i_type":"2","pr_i_quantity":"1"}]},
        {"p_id":"10","p_name":"沒有時間"}])"));

    ASSERT_EQ(store().getFactoryItemsCount(), 1);
    auto jam = store().getFactoryStaticData(9);
    EXPECT_EQ(jam->craftTime, 600);
    EXPECT_EQ(jam->craftExp, 15);
    ASSERT_EQ(jam->criteria.count(), 4);
    EXPECT_EQ(jam->criteria.at(0)->itemId, 3);
    EXPECT_EQ(jam->criteria.at(0)->quantity, 2);
    EXPECT_EQ(jam->criteria.at(3)->itemId, 6);
}

TEST_F(NetTest, AProductionFinishesAtTheServerTimePlusItsTimeRemaining) {
    filePlayer();
    link().onHttpFactoryDynamicRequest();
    reply(0, success(R"([{"pp_id":"21","p_id":"9","time_remaining":60,"state":2},
                         {"pp_id":"22","p_id":"9","time_remaining":"60","state":2},
                         {"pp_id":"23","p_id":"9","state":3}])",
                     1000));

    ASSERT_EQ(store().getFactoryOutComeItemsCount(), 2) << "a production without \"time_remaining\" is skipped";
    auto production = store().getFactoryDynamicData(21);
    EXPECT_EQ(production->factoryProductId, 9);
    EXPECT_EQ(production->timeRemaining, 60);
    EXPECT_EQ(production->finishTime, 1060);
    EXPECT_EQ(production->state, 2);
    EXPECT_EQ(posted.names, Strings{"ReloadFactoryNotify"});
    EXPECT_FALSE(link().stockChangePending);
}

TEST_F(NetTest, AProductionListWithoutAnArrayRebuildsThePanelOnlyWhenAChangeIsPending) {
    struct Case {
        bool pending;
        Strings posted;
    } cases[] = {{false, {}}, {true, {"ReloadFactoryNotify"}}};
    filePlayer();
    for (const auto& c : cases) {
        posted.names.clear();
        link().stockChangePending = c.pending;
        size_t index = sentCount();
        link().onHttpFactoryDynamicRequest();
        reply(index, success("{}"));
        EXPECT_EQ(posted.names, c.posted) << "pending " << c.pending;
        EXPECT_FALSE(link().stockChangePending);
    }
}

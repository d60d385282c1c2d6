// The coin and water exchange: the counters bounded by the diamonds held and by 0, the labels showing
// every count, the coin purchases the buttons send, and the silent close.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/ui/Text.h"
#include "game/ui/exchange/RechargeLayer.h"

namespace {

constexpr const char* kBuyCoinPath = "User/addGold";

class RechargeLayerTest : public TradeTest {
protected:
    // The player is filed before the panel opens, since the counters are bounded by the diamonds
    // this player holds.
    RechargeLayer* open(int diamonds) {
        filePlayerWith(1000, diamonds);
        return openPanel<RechargeLayer>();
    }
    void pressTimes(const std::string& button, int times) const {
        for (int i = 0; i < times; ++i) tapNamed(button);
    }
    // Lets the tests read a plain text and other kinds of label by name alike. When the node is
    // not a Text, textOf reads it.
    std::string labelText(const std::string& name) const {
        auto* text = findAs<engine::ui::Text>(name);
        return text ? text->getString() : textOf(name);
    }
    // Taps a buy button: the body of the coin purchase it sent, answered (so that the wait overlay
    // goes), or nothing.
    std::string purchaseBy(const std::string& button) {
        // The number of requests so far is also the index of the next one, so it serves to detect
        // the purchase, to answer it and to read its body.
        const size_t before = sentCount();
        tapNamed(button);
        if (sentCount() == before) return "";
        EXPECT_EQ(pathOf(before), kBuyCoinPath);
        reply(before, success("{}"));
        return bodyOf(before);
    }
};

}  // namespace

// The panel opens with 50 diamonds counted, 800 coins and 50 water. A coin press moves 100 coins
// and one diamond, and a water press moves one water and one diamond. With 60 diamonds held, ten
// presses reach 1800 coins and the eleventh is ignored. Going down, eight presses reach 0 coins
// and 42 diamonds, and the ninth is ignored.
TEST_F(RechargeLayerTest, TheCountersShareTheDiamondsAndStopAtTheBalanceAndAtNothing) {
    struct Case {
        const char* what;
        int diamondsHeld;
        const char* button;
        int presses;
        int diamondCount;
        int coins;
        int water;
    } cases[] = {
        {"as it opens", 60, "Button_coinAdd", 0, 50, 800, 50},
        {"ten more coins' worth from 60 diamonds, the eleventh press does nothing", 60, "Button_coinAdd", 11, 60, 1800, 50},
        {"water from 55 diamonds", 55, "Button_waterAdd", 6, 55, 800, 55},
        {"no more than the 50 counted", 50, "Button_coinAdd", 1, 50, 800, 50},
        {"one coin press less", 60, "Button_coinCut", 1, 49, 700, 50},
        {"coins down to nothing", 60, "Button_coinCut", 9, 42, 0, 50},
        {"one water press less", 60, "Button_waterCut", 1, 49, 800, 49},
    };
    for (const auto& c : cases) {
        // Removes the player of the case before, whose diamonds would otherwise be the limit here.
        GameDataManage::clearData();
        RechargeLayer* panel = open(c.diamondsHeld);
        pressTimes(c.button, c.presses);
        EXPECT_EQ(panel->getDiamondCount(), c.diamondCount) << c.what;
        EXPECT_EQ(panel->getCoinQuantity(), c.coins) << c.what;
        EXPECT_EQ(panel->getWaterQuantity(), c.water) << c.what;
        // Both counters draw on one diamond count, so the three labels have to agree after a press
        // on either side.
        for (const char* label : {"Label_coinDiamond", "Label_waterDiamond", "AtlasLabel_coinDiamond"})
            EXPECT_EQ(labelText(label), std::to_string(c.diamondCount)) << c.what << ": " << label;
        EXPECT_EQ(labelText("Label_coinNum"), std::to_string(c.coins)) << c.what;
        EXPECT_EQ(labelText("Label_waterNum"), std::to_string(c.water)) << c.what;
        // Takes the panel away so that the next case's lookups by name meet one panel.
        panel->removeFromParent();
    }
}

// The plain buy button sends the counted coins, 800 at first and 900 after one more press. The
// other two send 320 and 1280 of their own, and the water button sends no request.
TEST_F(RechargeLayerTest, ThePackagesBuyTheirCoinsAndTheBuyButtonTheCountedOnes) {
    open(100);
    struct Step {
        const char* button;
        std::string sent;
    } steps[] = {
        {"Button_coinBuy", "uid=7&glodN=800&user_id=7&sess_key=s3ss10n"},
        {"Button_coinBuy_20", "uid=7&glodN=320&user_id=7&sess_key=s3ss10n"},
        {"Button_coinBuy_80", "uid=7&glodN=1280&user_id=7&sess_key=s3ss10n"},
        {"Button_waterBuy", ""},
    };
    for (const auto& step : steps) EXPECT_EQ(purchaseBy(step.button), step.sent) << step.button;
    tapNamed("Button_coinAdd");
    EXPECT_EQ(purchaseBy("Button_coinBuy"), "uid=7&glodN=900&user_id=7&sess_key=s3ss10n");
    EXPECT_EQ(onScene<RechargeLayer>().size(), 1u) << "the panel stays open";

    // Nine presses bring the 900 coins to 0. The two packages are then refused as well, although
    // their amounts do not come from the counter.
    pressTimes("Button_coinCut", 9);
    for (const char* button : {"Button_coinBuy", "Button_coinBuy_20", "Button_coinBuy_80"})
        EXPECT_EQ(purchaseBy(button), "") << button << ": nothing is bought with no coins counted";
}

TEST_F(RechargeLayerTest, ClosingTakesThePanelAwayAtTheNextFrameWithoutASound) {
    open(20);
    // Read after the panel has opened, so that a sound made on opening would not count.
    const int effects = audio().effectsPlayed;
    tapNamed("Button_close");
    // The tap only starts the removal. The panel is still on the scene until the next frame has
    // run.
    EXPECT_EQ(onScene<RechargeLayer>().size(), 1u);
    frames(1);
    EXPECT_TRUE(onScene<RechargeLayer>().empty());
    EXPECT_EQ(audio().effectsPlayed, effects);
}

// The promotion code panel: an empty field is refused here, a typed code is claimed, the field is
// emptied either way, and closing is immediate.
#include <gtest/gtest.h>

#include "engine/ui/TextField.h"
#include "fixtures/PartnerFixture.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/promotion/PromotionCodeLayer.h"

TEST_F(PartnerTest, AnEmptyPromotionCodeIsRefusedHereATypedOneClaimedAndTheFieldEmptied) {
    filePlayer();
    engine::Ptr<PromotionCodeLayer> panel = show(PromotionCodeLayer::create(), kAlertZOrder);
    auto* field = findAs<engine::ui::TextField>("promotion_input");

    tapNamed("Button_sure");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"推廣碼錯誤或已被使用"});
    EXPECT_EQ(sentCount(), 0u);
    for (GameAlert* alert : alerts()) alert->removeFromParent();

    field->typeText("HAPPY FARM");
    tapNamed("Button_sure");
    ASSERT_EQ(pathsSince(0), std::vector<std::string>{"promotion/claim_promotion_code_s"});
    EXPECT_EQ(bodyOf(0), "user_id=7&sess_key=s3ss10n&code=HAPPY+FARM&pky=QWZKPLVBNXJYTCD");
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(alerts().empty());

    tapNamed("Button_close");
    EXPECT_EQ(panel->getParent(), nullptr) << "at once";
}

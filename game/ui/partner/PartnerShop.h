// The partner information panel, on the notice layout: the partner's name, its shop locations with
// their addresses, its description and the button that opens its web site. Addresses open only when
// they are http or https.
#pragma once

#include <optional>

#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/PartnerFile.h"
#include "game/ui/common/PanelLayer.h"

class PartnerShop : public PanelLayer {
public:
    static constexpr const char* kPartnerButtonPicture = "picture/buttons/partner button.png";
    static constexpr const char* kNoInformationText = "暫時沒有這個商家的資料";
    static constexpr float kTextX = 20;
    static constexpr float kDescriptionWidth = 585;

    static engine::Ptr<PartnerShop> create();
    const char* className() const override { return "PartnerShop"; }

    void setShopID(int id) { shopId = id; }

    void onEnter() override;
    void onExit() override;

    // The partner button, on touch ended: the partner's web site in the browser, when its address is
    // http or https.
    void externalLink(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getShopId() const { return shopId; }

private:
    PartnerShop();
    ~PartnerShop() override;
    void initData();
    void releaseData();

    // Each builds upwards from `y`, the top of what is there, and answers the new top.
    float addLocations(engine::ui::ScrollView& view, float y);
    float addDescription(engine::ui::ScrollView& view, float y);
    float addPartnerButton(engine::ui::ScrollView& view, float y);
    void addTitle();

    int shopId = 0;
    std::optional<PartnerFile> partnerFile;
    engine::Ptr<engine::Label> titleLabel;
};

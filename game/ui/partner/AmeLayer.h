// The partner exchange of one company: its items in a list on the left, the chosen item's discount,
// description and first cost line (what the player holds of it against what it asks) on the right,
// and the exchange of one item a tap. The server checks the price and sends the coupon as a message.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/ui/common/PanelLayer.h"

class CouponPartnerGroupStaticData;
class CouponPartnerItemCriteriaStaticData;

class AmeLayer : public PanelLayer {
public:
    static constexpr float kListWidth = 380;
    static constexpr float kListHeight = 260;
    static constexpr float kRowStep = 84;
    static constexpr const char* kRowPicture = "studio/UI/AmeItemLayer/farm/factory/can.png";
    static constexpr const char* kTabCaption = "優惠券";
    static constexpr int kTutorialZOrder = 50;
    static constexpr int kPartnerShopZOrder = 30;

    static engine::Ptr<AmeLayer> create();
    const char* className() const override { return "AmeLayer"; }

    void setCompanyID(int id) { companyId = id; }

    void onEnter() override;
    void onExit() override;

    // Shows item `index` of the company (0 is the bottom row) in detail.
    void reloadSource(int index);
    // An item row, on any touch event: that item in detail.
    void updateProduct(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // On touch ended: one exchange of the item in detail.
    void exchangeItem(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // The points changed: their label and the cost line.
    void amePtChange();
    void openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    // Scrolls the current tab's list to the slider's percent.
    void sliderDidTouch(engine::ui::Slider* sender, engine::ui::SliderEventType event);
    // On touch ended: the company's exchange tutorial; the company's information.
    void tutorial(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    void externalButtonLink(engine::ui::Widget* sender, engine::ui::TouchEventType event);
    // On touch ended: the panel goes at once, with the closing sound.
    void close(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getCompanyId() const { return companyId; }
    int getSelectedIndex() const { return selectedIndex; }
    int getSelectedItemId() const { return selectedItemId; }
    // The list of the tab, or null before entry.
    engine::ui::ScrollView* getTabView(int tab) const;

private:
    // A tab: its list, its box, the ids of the items it shows and the list's height.
    struct ItemTab {
        engine::Ptr<engine::ui::ScrollView> view;
        engine::Ptr<engine::ui::CheckBox> box;
        std::vector<int> itemIds;
        float listHeight = 0;
    };

    AmeLayer();
    ~AmeLayer() override;
    void initData();
    void releaseData();

    void bindWidgets();
    void addTitle();
    void showPoints();
    void buildItemTab();
    void addItemRow(ItemTab& tab, const CouponPartnerGroupStaticData& group, int index, float offset);
    void addTabBox(ItemTab& tab, int tag);
    void showCriterion(const CouponPartnerItemCriteriaStaticData* criterion);
    void markSelectedRow();
    void setText(const char* name, const std::string& text);
    static void addToRunningScene(engine::Ptr<engine::Node> panel, int zOrder);

    int companyId = 1;
    int selectedIndex = 0;
    int selectedItemId = 0;
    int currentTab = 0;
    std::vector<ItemTab> tabs;
    engine::Ptr<engine::Label> titleLabel;
    engine::Ptr<engine::ui::Slider> slider;
};

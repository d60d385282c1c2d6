// The table of feature panels. A row's factory makes the panel and gives it its subject; the panel adds
// nothing to the scene itself.
#include "game/ui/common/FeaturePanels.h"

#include "engine/core/Director.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/dial/GameDailLayer.h"
#include "game/ui/exchange/RechargeLayer.h"
#include "game/ui/factory/FactoryLayer.h"
#include "game/ui/farminfo/MapLayer.h"
#include "game/ui/farminfo/PlantLayer.h"
#include "game/ui/handbook/HandbookLayer.h"
#include "game/ui/mail/EmailLayer.h"
#include "game/ui/partner/AmeLayer.h"
#include "game/ui/partner/Tutorial.h"
#include "game/ui/profile/UserInfoLayer.h"
#include "game/ui/promotion/PromotionCodeLayer.h"
#include "game/ui/research/ResearchLayer.h"
#include "game/ui/shop/ShopLayer.h"
#include "game/ui/task/TaskLayer.h"
#include "game/ui/warehouse/WarehouseLayer.h"
#include "game/ui/weather/Weather.h"

namespace {

// The ignored int gives plain panels the same Factory signature as makeForCompany, so both kinds
// fit one table; a subject passed for such a panel is dropped.
template <class Panel>
engine::Ptr<engine::Node> make(int) {
    return Panel::create();
}

// A panel about a partner company (0 for the game's own tutorial).
template <class Panel>
engine::Ptr<engine::Node> makeForCompany(int companyId) {
    // A panel that could not be made stays null and is passed on as null, which openRow answers by
    // adding nothing.
    engine::Ptr<Panel> panel = Panel::create();
    // The company is set here so that it is in place before openRow puts the panel on the scene.
    if (panel) panel->setCompanyID(companyId);
    return panel;
}

// Every panel a building, a HUD button or the farm's start opens.
constexpr FeaturePanels::Row kRows[] = {
    {MenuShop, make<ShopLayer>, kPanelZOrder},
    {MenuTask, make<TaskLayer>, kPanelZOrder},
    {MenuWarehouse, make<WarehouseLayer>, kPanelZOrder},
    {MenuFactory, make<FactoryLayer>, kPanelZOrder},
    {MenuEmail, make<EmailLayer>, kPanelZOrder},
    {MenuHandbook, make<HandbookLayer>, kPanelZOrder},
    {MenuRecharge, make<RechargeLayer>, kPanelZOrder},
    {MenuUserInfo, make<UserInfoLayer>, kPanelZOrder},
    {MenuResearch, make<ResearchLayer>, kPanelZOrder},
    {MenuDial, make<GameDailLayer>, kPanelZOrder},
    {MenuMap, make<MapLayer>, kPanelZOrder},
    {MenuAme, makeForCompany<AmeLayer>, kPanelZOrder},
    {MenuPromotionCode, make<PromotionCodeLayer>, kAlertZOrder},
    {MenuTutorial, makeForCompany<Tutorial>, kPanelZOrder},
    {MenuWeather, make<Weather>, kPanelZOrder},
    {MenuPlant, make<PlantLayer>, kPanelZOrder},
};

const FeaturePanels::Row* rowOf(MenuTypeEnum kind) {
    // The first matching row wins, so a second row for the same kind would never be reached.
    for (const FeaturePanels::Row& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

engine::Node* openRow(const FeaturePanels::Row& row, int subject) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene the factory is not called at all, so one null test covers both a
    // missing scene and a failed panel.
    engine::Ptr<engine::Node> panel = scene ? row.create(subject) : nullptr;
    if (!panel) return nullptr;
    scene->addChild(panel, row.zOrder);
    // The caller gets a plain pointer and no ownership: the panel is held by the scene it was just
    // added to.
    return panel.get();
}

}  // namespace

std::span<const FeaturePanels::Row> FeaturePanels::rows() { return kRows; }

bool FeaturePanels::isBuilt(MenuTypeEnum kind) {
    // False both for a kind that has no row and for a row whose factory is null.
    const Row* row = rowOf(kind);
    return row && row->create;
}

engine::Node* FeaturePanels::open(MenuTypeEnum kind, int subject) {
    if (!isBuilt(kind)) {
        showComingSoon();
        return nullptr;
    }
    // isBuilt has just found this row, so rowOf cannot return null here; keep the test ahead of
    // the dereference.
    return openRow(*rowOf(kind), subject);
}

engine::Node* FeaturePanels::openIfBuilt(MenuTypeEnum kind, int subject) {
    return isBuilt(kind) ? openRow(*rowOf(kind), subject) : nullptr;
}

void FeaturePanels::showComingSoon() { GameAlert::showOnRunningScene(AlertMessage, kComingSoon, 0); }

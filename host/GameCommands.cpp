// `alert TEXT [TYPE] [RETURN]` shows a GameAlert over the running scene, as a reply would; `plant LAND
// SEED FERTILISER` sends the plant request, as the fertiliser panels do; `panel NAME` opens a panel
// the player has no visible way to; `player` and `stock` check the client's copy of the player record
// and of the warehouse.
#include "host/GameCommands.h"

#include <cstdlib>
#include <string>

#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/net/LinkSever.h"
#include "engine/core/Director.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/exchange/Diamond.h"
#include "game/ui/exchange/RechargeLayer.h"

namespace host {

namespace {

CommandResult expectNumber(const std::string& what, int held, const std::string& expected) {
    if (std::to_string(held) == expected) return CommandResult{};
    return CommandResult{false, what + " is " + std::to_string(held) + ", not " + expected, ""};
}

// The quantity of an item of a kind (1 seeds, 2 harvest, 4 factory products, 5 consumables); 0 when none.
int stockOf(int kind, int itemId) {
    const GameDataManage& store = *GameDataManage::getInstance();
    auto quantity = [](const auto& held) { return held ? held->quantity : 0; };
    switch (kind) {
        case kItemSeed: return quantity(store.getWareHouseSeedDynamicDataByStaticId(itemId));
        case kItemOutCome: return quantity(store.getWareHouseOutComeDynamicDataById(itemId));
        case kItemFactoryOutCome: return quantity(store.getWareHouseFactoryOutComeDynamicDataByStaticId(itemId));
        case kItemConsume: return quantity(store.getWareHouseConsumeDynamicDataByStaticId(itemId));
        default: return 0;
    }
}

// The panels the game builds but offers no visible entry to: the HUD keeps the coin exchange's button
// hidden and has none for the diamond offers.
engine::Ptr<engine::Node> hiddenPanel(const std::string& name) {
    if (name == "recharge") return RechargeLayer::create();
    if (name == "diamond") return Diamond::create();
    return nullptr;
}

}  // namespace

void addGameCommands(ScriptDriver& driver) {
    driver.addCommand("alert", "alert TEXT [TYPE 0|1|2] [RETURN-TO-START 0|1]", [](const std::vector<std::string>& a) {
        if (a.empty() || a.size() > 3) return CommandResult{false, "usage: alert TEXT [TYPE 0|1|2] [RETURN-TO-START 0|1]", ""};
        int type = a.size() > 1 ? std::atoi(a[1].c_str()) : AlertMessage;
        int back = a.size() > 2 ? std::atoi(a[2].c_str()) : 0;
        if (type < AlertMessage || type > AlertUpdateRequired) return CommandResult{false, "alert type is 0, 1 or 2", ""};
        if (!GameAlert::showOnRunningScene(type, a[0], back)) return CommandResult{false, "no running scene", ""};
        return CommandResult{};
    });
    driver.addCommand("plant", "plant LAND SEED FERTILISER", [](const std::vector<std::string>& a) {
        if (a.size() != 3) return CommandResult{false, "usage: plant LAND SEED FERTILISER", ""};
        LinkSever::getInstance()->onHttpAddCropRequest(std::atoi(a[0].c_str()), std::atoi(a[1].c_str()),
                                                       std::atoi(a[2].c_str()));
        return CommandResult{};
    });
    driver.addCommand("panel", "panel recharge|diamond", [](const std::vector<std::string>& a) {
        if (a.size() != 1) return CommandResult{false, "usage: panel recharge|diamond", ""};
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Ptr<engine::Node> panel = hiddenPanel(a[0]);
        if (!panel) return CommandResult{false, "no panel " + a[0] + "; there are recharge and diamond", ""};
        if (!scene) return CommandResult{false, "no running scene", ""};
        scene->addChild(panel, kPanelZOrder);
        return CommandResult{};
    });
    driver.addCommand("player", "player coin|diamond|experience|grade VALUE", [](const std::vector<std::string>& a) {
        if (a.size() != 2) return CommandResult{false, "usage: player coin|diamond|experience|grade VALUE", ""};
        auto player = GameDataManage::getInstance()->getUserDynamicData();
        if (!player) return CommandResult{false, "no player is logged in", ""};
        const std::string& field = a[0];
        if (field == "coin") return expectNumber("coin", player->coin, a[1]);
        if (field == "diamond") return expectNumber("diamond", player->diamond, a[1]);
        if (field == "experience") return expectNumber("experience", player->experience, a[1]);
        if (field == "grade") return expectNumber("grade", player->grade, a[1]);
        return CommandResult{false, "the player has no field " + field, ""};
    });
    driver.addCommand("stock", "stock KIND ITEM QUANTITY", [](const std::vector<std::string>& a) {
        if (a.size() != 3) return CommandResult{false, "usage: stock KIND ITEM QUANTITY", ""};
        return expectNumber("stock", stockOf(std::atoi(a[0].c_str()), std::atoi(a[1].c_str())), a[2]);
    });
}

}  // namespace host

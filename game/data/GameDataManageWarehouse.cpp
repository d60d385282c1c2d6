// The warehouse's stock: a reload empties one kind and asks the server link for it again, with the
// player record, whose balances the action changed too.
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/StoreRequestPort.h"

// Empties the local stock of the given kinds and requests it again, so an emptied table holds no
// old entries while the reply is awaited. The braces in this overload pick the list version;
// without them it would call itself forever. With no link the tables are still emptied, but
// nothing is requested.
void GameDataManage::updateWareHouseDynamicData(int itemKind) { updateWareHouseDynamicData({itemKind}); }

void GameDataManage::updateWareHouseDynamicData(std::initializer_list<int> itemKinds) {
    StoreRequestPort* link = requestPort();
    for (int itemKind : itemKinds) {
        switch (itemKind) {
            case kItemSeed:
                tables_.wareHouseSeeds.clear();
                if (link) link->onHttpWareHouseSeedRequest();
                break;
            case kItemOutCome:
                tables_.wareHouseOutComes.clear();
                if (link) link->onHttpWareHouseOutComeRequest();
                break;
            case kItemFactoryOutCome:
                tables_.wareHouseFactoryOutComes.clear();
                if (link) link->onHttpWareHouseFactoryOutComeRequest();
                break;
            case kItemConsume:
                tables_.wareHouseConsumes.clear();
                if (link) link->onHttpWareHouseConsumeRequest();
                break;
            default:
                break;
        }
    }
    // Sent once per call, after the loop, so several kinds cost one player request.
    if (link) link->onHttpUserInfoRequest();
}

// Both tests must hold: a seed entry with any quantity left stays.
void GameDataManage::deleteWareHouseSeedDynamicData(int itemId) {
    tables_.wareHouseSeeds.eraseFirst(
        [itemId](const WareHouseSeedDynamicData& stock) { return stock.itemId == itemId && stock.quantity == 0; });
}

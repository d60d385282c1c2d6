// Harvest products the player holds, keyed in the store by their catalog id; also what a harvest yields.
#pragma once

#include "game/data/WareHouseItemRecord.h"

class WareHouseOutComeDynamicData final : public WareHouseItemRecord<WareHouseOutComeDynamicData> {
public:
    // The harvest reply's "data": the product and its new total held. Null without "w_id", "w_itemsID",
    // "w_itemsNumber", "lid", "sid" or "cellPrice" (the last three belong to the reply, not the record).
    static std::shared_ptr<WareHouseOutComeDynamicData> fromHarvestReply(const rapidjson::Value& data);
};

// Seeds the player holds, keyed in the store by the seed's catalog id.
#pragma once

#include "game/data/WareHouseItemRecord.h"

class WareHouseSeedDynamicData final : public WareHouseItemRecord<WareHouseSeedDynamicData> {};

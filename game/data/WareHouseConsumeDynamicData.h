// Consumables (fertilisers, tools) the player holds, keyed in the store by their catalog id.
#pragma once

#include "game/data/WareHouseItemRecord.h"

class WareHouseConsumeDynamicData final : public WareHouseItemRecord<WareHouseConsumeDynamicData> {};

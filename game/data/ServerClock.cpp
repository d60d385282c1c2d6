/*
 * Adds the stored player's offset to the device time: offset -5 at device second 1000 gives 995.
 */
#include "game/data/ServerClock.h"

#include "engine/core/DeviceClock.h"
#include "game/data/GameDataManage.h"
#include "game/data/SaturatingMath.h"

int ServerClock::now() {
    auto player = GameDataManage::getInstance()->getUserDynamicData();
    return saturatingAdd(player ? player->serverTimeOffset : 0, engine::DeviceClock::now());
}

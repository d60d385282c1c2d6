// The registry lives from first use to the end of the process (tests reset it with the others).
#include "game/data/Global.h"

#include "engine/core/Singleton.h"

Global* Global::getInstance() { return engine::Singleton<Global>::instance(); }

void Global::initData() {
    gameLayer = nullptr;
    startLayer = nullptr;
    dailLayer = nullptr;
    signLayer = nullptr;
    manureShopLayer = nullptr;
    taskLayer = nullptr;
    factoryLayer = nullptr;
}

void Global::releaseData() { initData(); }

// The registry lives from first use to the end of the process.
#include "game/data/Global.h"

Global* Global::getInstance() {
    static Global* instance = new Global();
    return instance;
}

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

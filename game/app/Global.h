// Registry of the open panels that server replies must reach. Each panel writes itself into its
// slot on enter and clears it on exit; the registry owns nothing. An empty slot means "not open".
#pragma once

class FarmFieldPort;
class StartScreenPort;
class GameDailLayer;
class SignLayer;
class ManureShopLayer;
class TaskLayer;
class FactoryLayer;

class Global {
public:
    static Global* getInstance();

    void initData();
    void releaseData();

    FarmFieldPort* gameLayer = nullptr;
    StartScreenPort* startLayer = nullptr;
    GameDailLayer* dailLayer = nullptr;
    SignLayer* signLayer = nullptr;
    ManureShopLayer* manureShopLayer = nullptr;
    TaskLayer* taskLayer = nullptr;
    FactoryLayer* factoryLayer = nullptr;

private:
    Global() { initData(); }
    ~Global() { releaseData(); }
};

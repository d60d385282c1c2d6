// Registry of the open panels that server replies and the store must reach. Each panel writes itself
// into its slot on enter and clears it on exit; the registry owns nothing. An empty slot means "not
// open". Every slot holds the port its readers call, never a panel class: the store's two ports are
// declared here in data, the others by the server link (game/net), whose replies alone call them.
#pragma once

#include "engine/core/Singleton.h"

class FarmFieldPort;
class StartScreenPort;
class DialPanelPort;
class SignInPanelPort;
class ManureShopPanelPort;
class TaskPanelPort;
class FactoryPanelPort;

class Global {
public:
    static Global* getInstance();

    void initData();
    void releaseData();

    FarmFieldPort* gameLayer = nullptr;
    StartScreenPort* startLayer = nullptr;
    DialPanelPort* dailLayer = nullptr;
    SignInPanelPort* signLayer = nullptr;
    ManureShopPanelPort* manureShopLayer = nullptr;
    TaskPanelPort* taskLayer = nullptr;
    FactoryPanelPort* factoryLayer = nullptr;

private:
    friend class engine::Singleton<Global>;
    Global() { initData(); }
    ~Global() { releaseData(); }
};

// The UI registry: builds the widget tree of each panel kind from its layout file and keeps the trees
// of most kinds for every later opening, with whatever state the last opening left in them. One table
// in UIManage.cpp says, per kind, its file, whether its tree is kept and whether the loader preloads it.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Singleton.h"
#include "game/ui/common/MenuTypeEnum.h"

class UIManage {
public:
    // Trees the preload builds in each frame, so that the loader's bar moves while it runs.
    static constexpr int kPreloadTreesPerFrame = 4;

    // Made on first use; clearData destroys it and the next getInstance makes a new, empty one.
    static UIManage* getInstance();
    static void clearData();

    void initData();
    void realseData();

    // The kept tree of the kind; a fresh one when the kept tree is on stage already (another panel
    // of the kind shows it) or the kind is not kept; nothing for a kind without a layout or whose
    // file cannot be read.
    engine::Ptr<engine::Node> createMenuLayer(MenuTypeEnum kind);
    // Loads the kind's file anew; the new tree of a kept kind replaces the tree kept before.
    engine::Ptr<engine::Node> loadMenuLayer(MenuTypeEnum kind);

    // Builds the trees the game opens during play, a few each frame on the running scene, so that
    // panels open without reading files; the start screen's bar moves within its step meanwhile, and
    // its loader advances when the last tree is built.
    void preLoad();

    // The layout (or scene) file of a kind; null for a kind without one.
    static const char* layoutPathOf(MenuTypeEnum kind);
    static bool isKept(MenuTypeEnum kind);
    // The kinds the preload builds, in its order.
    static std::vector<MenuTypeEnum> preloadedKinds();

private:
    friend class engine::Singleton<UIManage>;
    UIManage();
    ~UIManage();

    // Builds the next few trees of the preload; true when none is left.
    bool preloadSome();

    std::unordered_map<MenuTypeEnum, engine::Ptr<engine::Node>> menus;
    size_t preloaded_ = 0;
};

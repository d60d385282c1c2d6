// The UI registry: builds the widget tree of each panel kind from its layout file and keeps the trees
// of most kinds for every later opening, with whatever state the last opening left in them.
#pragma once

#include <unordered_map>

#include "engine/core/Node.h"
#include "game/ui/common/MenuTypeEnum.h"

class UIManage {
public:
    // Made on first use; clearData destroys it and the next getInstance makes a new, empty one.
    static UIManage* getInstance();
    static void clearData();

    void initData();
    void realseData();

    // The kept tree of the kind; a fresh one when the kept tree is on stage already (another panel
    // of the kind shows it) or the kind is not kept; nothing for a kind without a layout or whose
    // file cannot be read.
    engine::Ptr<engine::Node> createMenuLayer(MenuTypeEnum kind);

    // Loads the trees the game opens during play, so that panels open without reading files; then
    // advances the start screen's loader.
    void preLoad();

    // The layout (or scene) file of a kind; null for a kind without one.
    static const char* layoutPathOf(MenuTypeEnum kind);
    static bool isKept(MenuTypeEnum kind);

    // The creators: each loads its kind's file; those of kept kinds put the new tree into the
    // registry, replacing any tree kept there.
    engine::Ptr<engine::Node> createShopLayer();
    engine::Ptr<engine::Node> createGamaScene();
    engine::Ptr<engine::Node> createGamaLayer();
    engine::Ptr<engine::Node> createTaskLayer();
    engine::Ptr<engine::Node> createWarehouseLayer();
    engine::Ptr<engine::Node> createGameFactoryLayer();
    engine::Ptr<engine::Node> createFactoryItemLayer();
    engine::Ptr<engine::Node> createFactoryOutComeItemLayer();
    engine::Ptr<engine::Node> createGameLogLayer();
    engine::Ptr<engine::Node> createEmailLayer();
    engine::Ptr<engine::Node> createPlantLayer();
    engine::Ptr<engine::Node> createWeatherLayer();
    engine::Ptr<engine::Node> createHandbookLayer();
    engine::Ptr<engine::Node> createFriendLayer();
    engine::Ptr<engine::Node> createManureLayer();
    engine::Ptr<engine::Node> createManureShopLayer();
    engine::Ptr<engine::Node> createGameAlertLayer();
    engine::Ptr<engine::Node> createGameRechargeLayer();
    engine::Ptr<engine::Node> createDiamondLayer();
    engine::Ptr<engine::Node> createUserInfoLayer();
    engine::Ptr<engine::Node> createBusinessInfoLayer();
    engine::Ptr<engine::Node> createCropLayer();
    engine::Ptr<engine::Node> createResearchLayer();
    engine::Ptr<engine::Node> createWeatherDetailLayer();
    engine::Ptr<engine::Node> createSoilLockLayer();
    engine::Ptr<engine::Node> createGreenHouseLayer();
    engine::Ptr<engine::Node> createGameDialLayer();
    engine::Ptr<engine::Node> createUserHeadChangeLayer();
    engine::Ptr<engine::Node> createSignInLayer();
    engine::Ptr<engine::Node> createMapLayer();
    engine::Ptr<engine::Node> createDeleteBugLayer();
    engine::Ptr<engine::Node> createAmeLayer();
    engine::Ptr<engine::Node> createAmeItemLayer();
    engine::Ptr<engine::Node> createGameEmailLayer();
    engine::Ptr<engine::Node> createSnackkingLayer();
    engine::Ptr<engine::Node> createSnackkingItem();
    engine::Ptr<engine::Node> createPromotionCodeLayer();
    engine::Ptr<engine::Node> createTutorialLayer();
    engine::Ptr<engine::Node> createGameNoticeLayer();
    engine::Ptr<engine::Node> createPartnerShopLayer();
    engine::Ptr<engine::Node> createTermLayer();

private:
    UIManage();
    ~UIManage();

    // Loads the kind's file and keeps the tree when the kind is kept.
    engine::Ptr<engine::Node> build(MenuTypeEnum kind);

    std::unordered_map<MenuTypeEnum, engine::Ptr<engine::Node>> menus;
};

// Test doubles and the fixture shared by the store and record tests: a farm field, a server link and a
// start screen that write down what the store asks of them, and a recorder of every notification posted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/core/NotificationCenter.h"
#include "game/app/FarmFieldPort.h"
#include "game/app/Global.h"
#include "game/data/GameDataManage.h"
#include "game/app/StartScreenPort.h"
#include "game/data/StoreRequestPort.h"

class FakeFarmField : public FarmFieldPort {
public:
    void changeLandState(int landId, int state) override { record("changeLandState", landId, state); }
    void changeLandNature(int landId, int nature, int value) override { record("changeLandNature", landId, nature, value); }
    void saw(const CropDynamicData& crop) override { record("saw", crop.landId, crop.id); }
    void harvestCrop(int cropId) override { record("harvestCrop", cropId); }
    void changeCropState(int cropId, int state) override { record("changeCropState", cropId, state); }
    engine::Node* fieldNode() override { return nullptr; }

    std::vector<std::string> calls;

private:
    template <class... Args>
    void record(const char* name, Args... args) {
        std::string call = std::string(name) + "(";
        ((call += std::to_string(args) + ","), ...);
        call.back() = ')';
        calls.push_back(call);
    }
};

class FakeRequestPort : public StoreRequestPort {
public:
    void onHttpModifyLandRequest(const LandDynamicData& plot) override {
        calls.push_back("onHttpModifyLandRequest(" + std::to_string(plot.id) + ")");
    }
    void onHttpWareHouseSeedRequest() override { calls.push_back("onHttpWareHouseSeedRequest"); }
    void onHttpWareHouseOutComeRequest() override { calls.push_back("onHttpWareHouseOutComeRequest"); }
    void onHttpWareHouseConsumeRequest() override { calls.push_back("onHttpWareHouseConsumeRequest"); }
    void onHttpWareHouseFactoryOutComeRequest() override { calls.push_back("onHttpWareHouseFactoryOutComeRequest"); }
    void onHttpFactoryDynamicRequest() override { calls.push_back("onHttpFactoryDynamicRequest"); }
    void onHttpUserInfoRequest() override { calls.push_back("onHttpUserInfoRequest"); }

    std::vector<std::string> calls;
};

class FakeStartScreen : public StartScreenPort {
public:
    // What the store held as the player when the start screen heard of the registration.
    void registerSucess() override { playerIdsHeard.push_back(GameDataManage::getInstance()->getUserDynamicData()->id); }
    void loadData() override {}
    void enterLoadLayer() override {}
    void initAnimation() override {}
    void ContinueRegister() override {}

    std::vector<int> playerIdsHeard;
};

// Observes the fifteen names, spelt out here rather than taken from the shared constants, so that a
// misspelt constant shows as a missing post.
class NotificationRecorder {
public:
    NotificationRecorder() {
        for (const char* name :
             {"CoinChangeNotify", "DiamondChangeNotify", "ExperienceChangeNotify", "UserNameChangeNotify",
              "UserAvatarChangeNotify", "UserLevelChangeNotify", "SellItemSucessNotify", "BuyItemSucessNotify",
              "StartFactoryOutComeSucessNotify", "ChangeFactoryOutComeSucessNotify", "UpResearchSucessNotify",
              "EmailChangedNotify", "ReloadFactoryNotify", "EssenceChangeNotify", "ReadEmailNotify"}) {
            std::string heard = name;
            engine::NotificationCenter::getInstance()->addObserver(this, heard, [this, heard] { names.push_back(heard); });
        }
    }
    ~NotificationRecorder() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    std::vector<std::string> names;
};

// A fresh store with every double installed; everything is uninstalled and discarded afterwards.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameDataManage::clearData();
        Global::getInstance()->gameLayer = &field;
        GameDataManage::setRequestPort(&requests);
        Global::getInstance()->startLayer = &startScreen;
    }
    void TearDown() override {
        GameDataManage::clearData();
        Global::getInstance()->gameLayer = nullptr;
        GameDataManage::setRequestPort(nullptr);
        Global::getInstance()->startLayer = nullptr;
    }

    GameDataManage& store() { return *GameDataManage::getInstance(); }

    std::shared_ptr<UserData> filePlayer(int coin = 1000) {
        auto user = std::make_shared<UserData>();
        user->id = 7;
        user->coin = coin;
        store().setUserDynamicData(user);
        return user;
    }
    std::shared_ptr<LandDynamicData> filePlot(int id, int state, int plantNumber = 3, int reclaimPrice = 0) {
        auto plot = std::make_shared<LandDynamicData>();
        plot->id = id;
        plot->state = state;
        plot->plantNumber = plantNumber;
        plot->reclaimPrice = reclaimPrice;
        store().setLandDynamicData(plot);
        return plot;
    }

    FakeFarmField field;
    FakeRequestPort requests;
    FakeStartScreen startScreen;
    NotificationRecorder posted;
};

// Parses JSON written in a test; a test's own text that fails to parse is a broken test.
inline rapidjson::Document parseJson(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

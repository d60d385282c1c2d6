// One production of the player: which recipe, whether it is still producing, and when it finishes on
// the server's clock.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

// The kinds of change GameDataManage::modifyFactoryDynamicData applies to a held production.
enum FactoryOutComeDynamicNatureEnum : int {
    FactoryOutComeCountDown = 2,
};

class FactoryOutComeDynamicData final : public GameRecord<FactoryOutComeDynamicData> {
public:
    static constexpr int kProducing = 2;
    static constexpr int kFinished = 3;

    int getId() const override { return id; }
    virtual int getFactoryProductId() const { return factoryProductId; }

    // An element of the production list; `finishTime` is the reply's server time plus the time remaining.
    static std::shared_ptr<FactoryOutComeDynamicData> fromProductionList(const rapidjson::Value& element, int serverTime);
    // The start reply's "data": a new production, still producing.
    static std::shared_ptr<FactoryOutComeDynamicData> fromStartReply(const rapidjson::Value& data, int serverTime);

    int id = -1;
    int factoryProductId = -1;
    int state = kProducing;
    int timeRemaining = 0;
    int finishTime = 0;
};

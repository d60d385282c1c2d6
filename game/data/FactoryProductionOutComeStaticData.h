// A factory recipe: the product it makes (same id), its time and experience, and up to four ingredients.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/ChildList.h"
#include "game/data/FactoryItemExchangeCriterion.h"
#include "game/data/GameData.h"

class FactoryProductionOutComeStaticData final : public GameRecord<FactoryProductionOutComeStaticData> {
public:
    // Coins every production of any recipe costs, beside its ingredients.
    static constexpr int kProductionCost = 300;

    int getId() const override { return id; }
    // Ignored once four ingredients are held.
    virtual void addCriterion(std::shared_ptr<FactoryItemExchangeCriterion> criterion) { criteria.add(std::move(criterion)); }

    // An element of the recipe catalog with its "recipe" ingredients; null without "p_id" or "p_craft_time".
    static std::shared_ptr<FactoryProductionOutComeStaticData> fromRecipe(const rapidjson::Value& element);

    int id = -1;
    std::string name = "未知";
    int craftExp = 0;
    int craftTime = 0;
    ChildList<FactoryItemExchangeCriterion, 4> criteria;
};

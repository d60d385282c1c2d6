// One ingredient of a factory recipe: which item, of which kind, how many.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class FactoryItemExchangeCriterion final : public GameRecord<FactoryItemExchangeCriterion> {
public:
    virtual int getItemId() const { return itemId; }

    // An element of a recipe's "recipe" array; null when it is not an object.
    static std::shared_ptr<FactoryItemExchangeCriterion> fromRecipeEntry(const rapidjson::Value& element);

    int itemId = -1;
    int itemType = -1;
    int quantity = 0;
};

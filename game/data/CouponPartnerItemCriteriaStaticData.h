// One cost line of a partner item: what is paid (a product, coins, diamonds or plant essence) and how much.
#pragma once

#include <memory>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class CouponPartnerItemCriteriaStaticData final : public GameRecord<CouponPartnerItemCriteriaStaticData> {
public:
    virtual int getProductId() const { return productId; }

    // An element of a partner item's "criteria" array; null when it is not an object.
    static std::shared_ptr<CouponPartnerItemCriteriaStaticData> fromCriterion(const rapidjson::Value& element);

    int productId = -1;
    int type = 0;
    int quantity = 0;
};

// One item of the partner exchange: its name, the discount line and product text split from one
// description, its category, and up to four cost lines.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/ChildList.h"
#include "game/data/CouponPartnerItemCriteriaStaticData.h"
#include "game/data/GameData.h"

class CouponPartnerItemStaticData final : public GameRecord<CouponPartnerItemStaticData> {
public:
    int getId() const override { return id; }
    // Ignored once four cost lines are held.
    virtual void addCriterion(std::shared_ptr<CouponPartnerItemCriteriaStaticData> criterion) {
        criteria.add(std::move(criterion));
    }

    // An element of the partner item list; null without "id" or "name". The element's "company_id"
    // names the group that receives it (read by the caller).
    static std::shared_ptr<CouponPartnerItemStaticData> fromPartnerItem(const rapidjson::Value& element);

    int id = -1;
    std::string name = "未知";
    std::string productDescription;
    std::string discountDescription;
    ChildList<CouponPartnerItemCriteriaStaticData, 4> criteria;
    std::string categoryDescription;
};

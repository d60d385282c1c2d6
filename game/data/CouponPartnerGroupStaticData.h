// The partner items of one partner company, made by the store as items arrive, and whether the
// company is open.
#pragma once

#include <memory>

#include "game/data/ChildList.h"
#include "game/data/CouponPartnerItemStaticData.h"
#include "game/data/GameData.h"

class CouponPartnerGroupStaticData final : public GameRecord<CouponPartnerGroupStaticData> {
public:
    // Stays 0: the store files groups under their company id.
    int getId() const override { return id; }
    // Ignored once thirty items are held.
    virtual void addPartnerItem(std::shared_ptr<CouponPartnerItemStaticData> item) { items.add(std::move(item)); }

    int id = 0;
    bool opened = false;
    ChildList<CouponPartnerItemStaticData, 30> items;
};

// Partner item reader: the description's first line is the discount, the rest the product text.
#include "game/data/CouponPartnerItemStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Builds a partner item together with its cost lines, splitting one description text into two
// fields. With "10% off", a line break and "Green tea", the discount becomes "10% off" and the
// product text "Green tea".
std::shared_ptr<CouponPartnerItemStaticData> CouponPartnerItemStaticData::fromPartnerItem(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"id", "name"})) return nullptr;
    auto item = std::make_shared<CouponPartnerItemStaticData>();
    item->id = json::atoiMember(element, "id", item->id);
    item->name = json::textMember(element, "name", item->name);
    std::string description = json::textMember(element, "description");
    item->discountDescription = json::firstLine(description);
    item->productDescription = json::afterFirstLine(description);
    item->categoryDescription = json::textMember(element, "category_description");
    // Without a "criteria" array the list stays empty. An entry that is not an object comes back
    // null and is dropped without using a slot, so a bad entry followed by five good ones leaves
    // the first four good ones.
    if (const rapidjson::Value* lines = json::arrayMember(element, "criteria"))
        for (const auto& line : lines->GetArray()) item->addCriterion(CouponPartnerItemCriteriaStaticData::fromCriterion(line));
    return item;
}

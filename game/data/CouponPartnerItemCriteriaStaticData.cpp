// Partner item cost line reader.
#include "game/data/CouponPartnerItemCriteriaStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

// Reads one cost line, asking just that the element be an object. No member is required, so even
// an empty object yields a record, and callers must not take a non-null result as a complete line.
std::shared_ptr<CouponPartnerItemCriteriaStaticData> CouponPartnerItemCriteriaStaticData::fromCriterion(
    const rapidjson::Value& element) {
    if (!element.IsObject()) return nullptr;
    auto criterion = std::make_shared<CouponPartnerItemCriteriaStaticData>();
    criterion->productId = json::atoiMember(element, "id", criterion->productId);
    criterion->type = json::atoiMember(element, "type");
    criterion->quantity = json::atoiMember(element, "quantity");
    return criterion;
}

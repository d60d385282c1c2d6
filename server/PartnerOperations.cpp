// Partner items and company status, rendered once. An item's description is its discount line,
// a line break, then the product text: the client splits it there.
#include "server/PartnerOperations.h"

#include "server/Router.h"

namespace farmserver {
namespace {

std::string renderItems(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const PartnerCompanyInfo& company : catalog.partners) {
        for (const PartnerItemInfo& item : company.items) {
            out.beginObject();
            out.digits("id", item.id);
            out.text("name", item.name);
            out.text("description", item.discount + "\n" + item.description);
            out.text("category_description", item.category);
            out.digits("company_id", company.id);
            out.key("criteria");
            out.beginArray();
            for (const PartnerCriterion& criterion : item.criteria) {
                out.beginObject();
                out.digits("id", criterion.id);
                out.digits("type", criterion.type);
                out.digits("quantity", criterion.quantity);
                out.endObject();
            }
            out.endArray();
            out.endObject();
        }
    }
    out.endArray();
    return out.str();
}

std::string renderStatus(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const PartnerCompanyInfo& company : catalog.partners) {
        out.beginObject();
        out.digits("id", company.id);
        out.digits("opened", company.opened && !company.items.empty() ? 1 : 0);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

PartnerOperations::PartnerOperations(ServerServices& services)
    : itemData_(renderItems(services.catalog)), statusData_(renderStatus(services.catalog)) {}

void PartnerOperations::addTo(Router& router) {
    const OperationOptions open{true, Access::Public};
    router.addOperation("Ame/get_item_list", open, [this](Operation& op) { op.data.rawValue(itemData_); });
    router.addOperation("ame/getCompanysInfo", open, [this](Operation& op) { op.data.rawValue(statusData_); });
}

}  // namespace farmserver

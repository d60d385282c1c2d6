// Catalog look-ups by id (linear: every catalog holds a few dozen entries) and the game day.
#include "server/GameCatalog.h"

#include <algorithm>

namespace farmserver {
namespace {

// Answers look-ups by scanning the catalog vectors, and turns Unix times into game days. Most id
// look-ups go through this template, which gives the first match or null. Pointers and references
// handed out lead into the catalog's own vectors, so they hold only while the catalog lives and
// those vectors stay unchanged. item() builds on the single look-ups to give one view of the four
// stock kinds.
template <class Info>
const Info* byId(const std::vector<Info>& list, int id) {
    const auto found = std::find_if(list.begin(), list.end(), [id](const Info& info) { return info.id == id; });
    return found == list.end() ? nullptr : &*found;
}

// Rounds down where C++ division rounds towards zero, for a positive divisor: -1 / 86400 is 0 with
// a remainder, so the result is -1.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

const SeedInfo* GameCatalog::seed(int id) const { return byId(seeds, id); }
const HarvestInfo* GameCatalog::harvestProduct(int id) const { return byId(harvestProducts, id); }
const ConsumableInfo* GameCatalog::consumable(int id) const { return byId(consumables, id); }
const FactoryProductInfo* GameCatalog::factoryProduct(int id) const { return byId(factoryProducts, id); }
const RecipeInfo* GameCatalog::recipe(int id) const { return byId(recipes, id); }
const ResearchInfo* GameCatalog::researchItem(int id) const { return byId(research, id); }
const TaskInfo* GameCatalog::task(int id) const { return byId(tasks, id); }

// Takes the first company holding the id, which is unambiguous because item ids are unique across
// companies.
std::optional<GameCatalog::PartnerItemOf> GameCatalog::partnerItem(int id) const {
    for (const PartnerCompanyInfo& company : partners) {
        if (const PartnerItemInfo* item = byId(company.items, id)) return PartnerItemOf{company, *item};
    }
    return std::nullopt;
}

// The comparison is exact, so a typed code must be in upper case before it gets here.
const PromotionCodeInfo* GameCatalog::promotionCode(std::string_view code) const {
    const auto found = std::find_if(promotionCodes.begin(), promotionCodes.end(),
                                    [code](const PromotionCodeInfo& info) { return info.code == code; });
    return found == promotionCodes.end() ? nullptr : &*found;
}

// The price comes from unitPrice for harvest products and sellPrice for the rest. Currency kinds
// land in the default branch and give nothing, as does an unknown id.
std::optional<GameCatalog::ItemFacts> GameCatalog::item(int kind, int itemId) const {
    switch (kind) {
        case kSeedKind:
            if (const auto* info = seed(itemId)) return ItemFacts{info->name, info->sellPrice};
            break;
        case kHarvestKind:
            if (const auto* info = harvestProduct(itemId)) return ItemFacts{info->name, info->unitPrice};
            break;
        case kFactoryKind:
            if (const auto* info = factoryProduct(itemId)) return ItemFacts{info->name, info->sellPrice};
            break;
        case kConsumableKind:
            if (const auto* info = consumable(itemId)) return ItemFacts{info->name, info->sellPrice};
            break;
        default: break;
    }
    return std::nullopt;
}

// With an offset of 8 hours, 57599 + 28800 = 86399 is day 0 and 57600 + 28800 = 86400 is day 1.
std::int64_t GameCatalog::dayOf(std::int64_t unixTime) const {
    return floorDivide(unixTime + static_cast<std::int64_t>(rules.utcOffsetHours) * 3600, 86400);
}

}  // namespace farmserver

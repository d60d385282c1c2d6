// The catalog (rendered once) gives each level's coin price as its first requirement, which is
// what the client charges against; the player's levels cover every catalog item.
#include "server/ResearchOperations.h"

#include "server/ResearchStore.h"
#include "server/Router.h"

namespace farmserver {
namespace {

std::string renderResearch(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const ResearchInfo& item : catalog.research) {
        out.beginObject();
        out.digits("id", item.id);
        out.text("name", item.name);
        out.text("description", item.description);
        out.key("levels");
        out.beginArray();
        for (std::size_t index = 0; index < item.levels.size(); ++index) {
            const ResearchLevelInfo& level = item.levels[index];
            out.beginObject();
            out.digits("level", static_cast<std::int64_t>(index + 1));
            out.text("name", level.name);
            out.text("description", level.description);
            out.key("reqs");
            out.beginArray();
            out.beginObject();
            out.text("category", "gold");
            out.digits("quantity", level.price);
            out.endObject();
            out.endArray();
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

ResearchOperations::ResearchOperations(ServerServices& services)
    : services_(services), catalogData_(renderResearch(services.catalog)) {}

void ResearchOperations::addTo(Router& router) {
    router.addOperation("Research/get_research_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(catalogData_); });
    router.addOperation("Research/get_user_research_info_s", {true, Access::Player},
                        [this](Operation& op) { playerLevels(op); });
}

void ResearchOperations::playerLevels(Operation& op) const {
    const auto levels = ResearchStore(op.transaction()).levels(op.playerId);
    op.data.beginArray();
    for (const ResearchInfo& item : services_.catalog.research) {
        const auto found = levels.find(item.id);
        op.data.beginObject();
        op.data.digits("research_id", item.id);
        op.data.digits("level", found == levels.end() ? 0 : found->second);
        op.data.endObject();
    }
    op.data.endArray();
}

}  // namespace farmserver

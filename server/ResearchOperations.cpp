// The catalog (rendered once) gives each level's coin price as its first requirement, which is
// what the client charges against; the player's levels cover every catalog item. An upgrade is
// priced from the catalog alone and raises the level the player had when the request arrived.
#include "server/ResearchOperations.h"

#include "server/AccountStore.h"
#include "server/Refusal.h"
#include "server/ResearchStore.h"
#include "server/Router.h"
#include "server/TaskProgressStore.h"

namespace farmserver {
namespace {

// Serves the research catalog, the player's levels and the purchase of a next level. The catalog
// reply is a JSON string built in the constructor and sent unchanged, while the other two replies
// are written per request from the stores. A purchase reads the level, raises it, takes the coins
// and records task progress, all in the operation's transaction, so a refusal thrown along the way
// undoes the steps before it.
const char* const kUnknownResearchText = "找不到這項研究";
const char* const kMaxLevelText = "這項研究已達最高等級";
const char* const kLevelChangedText = "研究等級已更新，請重新打開研究所";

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
            // Levels are numbered from 1 for the client, while the vector counts from 0.
            out.digits("level", static_cast<std::int64_t>(index + 1));
            out.text("name", level.name);
            out.text("description", level.description);
            out.key("reqs");
            // The requirements are a list, even though the price is its one entry.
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

// The handlers capture this, so the object must outlive the router's use of them.
void ResearchOperations::addTo(Router& router) {
    router.addOperation("Research/get_research_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(catalogData_); });
    router.addOperation("Research/get_user_research_info_s", {.access = Access::Player, .readOnly = true},
                        [this](Operation& op) { playerLevels(op); });
    router.addOperation("Research/upgrade_research", {true, Access::Player}, [this](Operation& op) { upgrade(op); });
}

void ResearchOperations::playerLevels(Operation& op) const {
    const auto levels = ResearchStore(op.transaction()).levels(op.playerId);
    op.data.beginArray();
    // Walking the catalog, not the stored rows, gives an item never bought level 0 and leaves out
    // rows for items the catalog no longer has.
    for (const ResearchInfo& item : services_.catalog.research) {
        const auto found = levels.find(item.id);
        op.data.beginObject();
        op.data.digits("research_id", item.id);
        op.data.digits("level", found == levels.end() ? 0 : found->second);
        op.data.endObject();
    }
    op.data.endArray();
}

void ResearchOperations::upgrade(Operation& op) const {
    const ResearchInfo* item = services_.catalog.researchItem(op.form.positiveInt("research_id"));
    if (!item) throw Refusal(RefusalCode::GameRule, kUnknownResearchText);
    ResearchStore research(op.transaction());
    const int level = research.level(op.playerId, item->id);
    // The level held is also the index of the next one: at level 2 of 5, levels[2] is the third
    // level. This check keeps that index in range for the price below.
    if (level >= static_cast<int>(item->levels.size())) throw Refusal(RefusalCode::GameRule, kMaxLevelText);
    // raise succeeds only while the stored level is still the one read above, so of two upgrades
    // that both read level 2 just one goes on to pay, and the price charged belongs to the level
    // gained.
    if (!research.raise(op.playerId, item->id, level)) throw Refusal(RefusalCode::GameRule, kLevelChangedText);
    AccountStore accounts(op.transaction());
    accounts.pay(op.playerId, kCoinCurrency, item->levels[static_cast<std::size_t>(level)].price);
    TaskProgressStore(op.transaction(), services_.catalog)
        .record(op.playerId, "research", item->id, 1, services_.catalog.dayOf(op.now));

    // Loaded after the payment, so the reply carries the balance left.
    const PlayerRecord player = accounts.load(op.playerId);
    op.data.beginObject();
    op.data.digits("user_id", player.id);
    op.data.digits("research_id", item->id);
    op.data.integer("level", level + 1);
    op.data.digits("gold", player.coins);
    op.data.digits("diamond", player.diamonds);
    op.data.endObject();
}

}  // namespace farmserver

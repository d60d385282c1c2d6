// Data file reading: a strict walk over the JSON (every member typed and ranged), then the
// cross-checks between catalogs.
#include "server/GameCatalogLoader.h"

#include "server/ResearchEffects.h"
#include "server/TextRules.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace farmserver {
namespace {

// A notice card (560 units wide) holds four lines of 18-unit text, which the client never wraps.
constexpr std::size_t kNoticeLines = 4;
// Compared with the count TextRules::cleanLength() returns, not with the byte size of the string.
constexpr std::size_t kNoticeLineCharacters = 28;

// [SECTION] Typed reads with the entry's path in every error.
class Entry {
public:
    // An Entry borrows the JSON value and the origin and owns only its path, so the parsed
    // document and the origin string must outlive it.
    Entry(const rapidjson::Value& value, std::string path, const std::string& origin)
        : value_(value), path_(std::move(path)), origin_(origin) {}

    // Joins the data file's name, the path and the problem, as in "<origin>: $.rules.dial_cost:
    // expected an integer", so the message alone leads to the spot.
    [[noreturn]] void fail(const std::string& what) const { throw CatalogError(origin_ + ": " + path_ + ": " + what); }

    // Extends the path by the key: "$.rules" becomes "$.rules.dial_cost". A missing key is
    // reported against the parent's path, since there is no value to point at.
    Entry member(const char* key) const {
        if (!value_.IsObject()) fail("expected an object");
        const auto found = value_.FindMember(key);
        if (found == value_.MemberEnd()) fail(std::string("missing \"") + key + "\"");
        return Entry(found->value, path_ + "." + key, origin_);
    }
    // An explicit null counts as absent, so the optional readers fall back for it just as for a
    // missing key. The object test comes first because HasMember() may only be called on an
    // object.
    bool has(const char* key) const { return value_.IsObject() && value_.HasMember(key) && !value_[key].IsNull(); }

    // Gives each element an indexed path counted from 0, such as "$.seeds[0]". An empty array
    // gives an empty list; where a catalog may not be empty, the reader or CatalogChecker says so.
    std::vector<Entry> elements() const {
        if (!value_.IsArray()) fail("expected an array");
        std::vector<Entry> list;
        for (rapidjson::SizeType i = 0; i < value_.Size(); ++i) {
            list.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]", origin_);
        }
        return list;
    }
    std::vector<Entry> list(const char* key) const { return member(key).elements(); }

    // The reader under every numeric member. Both limits are inclusive, and the defaults allow 0
    // to 2147483647, so a negative number is refused unless the caller lowers the limit.
    std::int64_t integer(const char* key, std::int64_t low = 0,
                         std::int64_t high = std::numeric_limits<std::int32_t>::max()) const {
        const Entry entry = member(key);
        // GetInt64() may only be called once this holds. A number written as 3.0 is a double to
        // RapidJSON and is refused, as are strings and null.
        if (!entry.value_.IsInt64()) entry.fail("expected an integer");
        const std::int64_t number = entry.value_.GetInt64();
        if (number < low || number > high) {
            entry.fail("must be between " + std::to_string(low) + " and " + std::to_string(high));
        }
        return number;
    }
    // The cast loses nothing, because both limits are ints and integer() has already refused what
    // lies outside them.
    int smallInteger(const char* key, int low = 0, int high = std::numeric_limits<std::int32_t>::max()) const {
        return static_cast<int>(integer(key, low, high));
    }
    // Absent or null gives no value, but a member that is present must pass the same type and
    // range checks as a required one.
    std::optional<int> optionalInteger(const char* key, int low, int high) const {
        if (!has(key)) return std::nullopt;
        return smallInteger(key, low, high);
    }
    // Copies by the stored length, so the catalog keeps no pointer into the document.
    std::string text(const char* key) const {
        const Entry entry = member(key);
        if (!entry.value_.IsString()) entry.fail("expected a string");
        return std::string(entry.value_.GetString(), entry.value_.GetStringLength());
    }
    std::string optionalText(const char* key) const { return has(key) ? text(key) : std::string(); }
    // Only an absent or null member takes the fallback; a 0, a 1 or a "true" in quotes is an
    // error.
    bool flag(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        const Entry entry = member(key);
        if (!entry.value_.IsBool()) entry.fail("expected true or false");
        return entry.value_.GetBool();
    }
    // For array elements that are strings themselves, such as notice lines, which have no key to
    // be read by.
    std::string textValue() const {
        if (!value_.IsString()) fail("expected a string");
        return value_.GetString();
    }
    const std::string& path() const { return path_; }

private:
    // Refers into the document that loadText() keeps on its stack while the readers run.
    const rapidjson::Value& value_;
    std::string path_;
    const std::string& origin_;
};

// [SECTION] One reader per catalog.
StockAmount readStock(const Entry& entry) {
    // The range 1 to 5 is only a first sieve. It lets 3 through, which is no stock kind, and says
    // nothing about the id; requireStock() refuses both cases once the catalogs are loaded.
    return {entry.smallInteger("kind", 1, 5), entry.smallInteger("id", 1), entry.smallInteger("quantity", 1)};
}

// The quantity's key is a parameter because dial prizes write it as "number", while sign-in days
// and promotion codes write "quantity". Whether the type may be a reward and whether it needs an
// item is left to checkReward().
RewardInfo readReward(const Entry& entry, const char* quantityKey) {
    RewardInfo reward;
    reward.type = entry.smallInteger("type", 1, 9);
    reward.itemId = entry.optionalInteger("item_id", 0, std::numeric_limits<std::int32_t>::max());
    reward.quantity = entry.smallInteger(quantityKey, 1);
    return reward;
}

// Serves both new-account messages and promotion-code messages. A valid_days of 0 is accepted and
// stands for no expiry, so it must not be treated as a missing value; the upper limit is 3650.
MessageTemplate readMessage(const Entry& entry) {
    MessageTemplate message;
    message.companyId = entry.smallInteger("company_id", 1);
    message.itemId = entry.smallInteger("item_id", 1);
    message.companyName = entry.text("company_name");
    message.itemCategory = entry.optionalText("item_category");
    message.text = entry.text("text");
    message.validDays = entry.smallInteger("valid_days", 0, 3650);
    return message;
}

// Used for a task's job and for its rewards alike, so the category is left open here;
// readProgression() narrows it for rewards.
TaskLine readTaskLine(const Entry& entry) {
    return {entry.text("category"), entry.text("name"), entry.smallInteger("id", 0), entry.smallInteger("quantity", 1)};
}

// The three switches may be left out and then take the values given here, but each number is
// required. The defaults in GameRules therefore never stand in for a rule the data file forgot.
void readVersionAndRules(const Entry& root, GameCatalog& catalog) {
    const Entry version = root.member("version");
    catalog.version.apiVersion = version.text("api_version");
    catalog.version.minGameVersion = version.smallInteger("min_game_version", 0);
    catalog.version.suspended = version.flag("suspended", false);
    catalog.version.terminated = version.flag("terminated", false);
    catalog.version.promoCodeEnabled = version.flag("promo_code_enabled", true);

    const Entry rules = root.member("rules");
    catalog.rules.utcOffsetHours = rules.smallInteger("utc_offset_hours", -12, 14);
    catalog.rules.plantingsPerReclaim = rules.smallInteger("plantings_per_reclaim", 1);
    catalog.rules.productionCost = rules.smallInteger("production_cost", 0);
    // The lower limits here only rule out senseless values; checkClientRules() afterwards demands
    // exactly 5 for this cost and 300 for the production cost.
    catalog.rules.dialCost = rules.smallInteger("dial_cost", 1);
    catalog.rules.coinsPerDiamond = rules.smallInteger("coins_per_diamond", 1);
    catalog.rules.registrationTokenSeconds = rules.smallInteger("registration_token_seconds", 10);
}

// Checks each plot on its own while its path is at hand for the message. The number of plots, the
// stock items and the grades depend on other data and are checked later.
void readNewAccount(const Entry& root, GameCatalog& catalog) {
    const Entry account = root.member("new_account");
    NewAccountRules& rules = catalog.newAccount;
    rules.nicknamePrefix = account.text("nickname_prefix");
    rules.avatar = account.smallInteger("avatar", 1, 8);
    rules.grade = account.smallInteger("grade", 1);
    // The field is 64 bits wide, but the default upper limit of integer() still holds a starting
    // balance to 2147483647.
    rules.coins = account.integer("coins", 0);
    rules.diamonds = account.integer("diamonds", 0);
    for (const Entry& entry : account.list("stock")) rules.stock.push_back(readStock(entry));
    for (const Entry& entry : account.list("plots")) {
        StartingPlot plot;
        plot.state = entry.smallInteger("state", 1, 4);
        // The range test above cannot leave out a value in the middle, so 2 is refused separately.
        if (plot.state == 2) entry.fail("a new plot cannot be resting");
        plot.plantings = entry.smallInteger("plantings", 0);
        plot.reclaimPrice = entry.smallInteger("reclaim_price", 0);
        // A rough cap. checkGrades() later compares the grade with the rows that really exist.
        plot.unlockGrade = entry.optionalInteger("unlock_grade", 1, 1000);
        // Without a grade nothing would say when the locked plot opens.
        if (plot.state == 1 && !plot.unlockGrade) entry.fail("a locked plot needs \"unlock_grade\"");
        // State 4 promises that the player can plant at once, which needs at least one planting
        // left.
        if (plot.state == 4 && plot.plantings < 1) entry.fail("a plantable plot needs plantings");
        rules.plots.push_back(plot);
    }
    for (const Entry& entry : account.list("messages")) rules.messages.push_back(readMessage(entry));
}

// Only the shape of each entry is tested here. Repeated ids, and seeds or recipes whose product is
// absent, come out in CatalogChecker, so the order of entries and of arrays in the data file does
// not matter.
void readItems(const Entry& root, GameCatalog& catalog) {
    for (const Entry& entry : root.list("seeds")) {
        SeedInfo seed;
        seed.id = entry.smallInteger("id", 1);
        seed.name = entry.text("name");
        seed.description = entry.optionalText("description");
        seed.price = entry.smallInteger("price", 0);
        seed.sellPrice = entry.smallInteger("sell_price", 0);
        // At least 1, so a crop's growing time is never zero in the catalog.
        seed.ripeTime = entry.smallInteger("ripe_time", 1);
        seed.exp = entry.smallInteger("exp", 0);
        seed.harvestQuantity = entry.smallInteger("harvest_quantity", 1);
        seed.sellable = entry.flag("sellable", true);
        seed.storeable = entry.flag("storeable", true);
        catalog.seeds.push_back(seed);
    }
    for (const Entry& entry : root.list("harvest_products")) {
        HarvestInfo product;
        product.id = entry.smallInteger("id", 1);
        product.name = entry.text("name");
        product.description = entry.optionalText("description");
        product.unitPrice = entry.smallInteger("unit_price", 0);
        product.sellable = entry.flag("sellable", true);
        product.storeable = entry.flag("storeable", true);
        catalog.harvestProducts.push_back(product);
    }
    for (const Entry& entry : root.list("consumables")) {
        ConsumableInfo item;
        item.id = entry.smallInteger("id", 1);
        item.name = entry.text("name");
        item.description = entry.optionalText("description");
        item.use = entry.text("use");
        if (item.use != "fertiliser" && item.use != "pest_tool") entry.fail("\"use\" must be fertiliser or pest_tool");
        item.price = entry.smallInteger("price", 0);
        // The two currency constants are neighbours, 8 and 9, so one range accepts exactly coins
        // and diamonds. A currency numbered apart from them would need its own test.
        item.priceType = entry.smallInteger("price_type", kCoinCurrency, kDiamondCurrency);
        item.sellPrice = entry.smallInteger("sell_price", 0);
        item.harvestBonus = entry.smallInteger("harvest_bonus", 0, 100);
        item.sellable = entry.flag("sellable", true);
        item.storeable = entry.flag("storeable", true);
        catalog.consumables.push_back(item);
    }
    for (const Entry& entry : root.list("factory_products")) {
        FactoryProductInfo product;
        product.id = entry.smallInteger("id", 1);
        product.name = entry.text("name");
        product.description = entry.optionalText("description");
        product.sellPrice = entry.smallInteger("sell_price", 0);
        product.sellable = entry.flag("sellable", true);
        product.storeable = entry.flag("storeable", true);
        catalog.factoryProducts.push_back(product);
    }
    for (const Entry& entry : root.list("recipes")) {
        RecipeInfo recipe;
        recipe.id = entry.smallInteger("id", 1);
        recipe.craftTime = entry.smallInteger("craft_time", 1);
        recipe.craftExp = entry.smallInteger("craft_exp", 0);
        recipe.essence = entry.smallInteger("essence", 0);
        // Each ingredient is read in full before the count is tested, so a badly typed ingredient
        // is reported ahead of a wrong number of them.
        for (const Entry& ingredient : entry.list("ingredients")) recipe.ingredients.push_back(readStock(ingredient));
        if (recipe.ingredients.empty() || recipe.ingredients.size() > 4) {
            entry.fail("a recipe needs 1 to 4 ingredients");
        }
        catalog.recipes.push_back(recipe);
    }
}

// Reads research, grades, tasks, sign-in days and dial prizes. Positions carry meaning in several
// of these lists, so entries are appended in the order of the data file and must not be sorted.
void readProgression(const Entry& root, GameCatalog& catalog) {
    for (const Entry& entry : root.list("research")) {
        ResearchInfo item;
        item.id = entry.smallInteger("id", 1);
        item.name = entry.text("name");
        item.description = entry.text("description");
        item.effect = entry.text("effect");
        // Compared with the names ResearchEffects knows, so a misspelt effect stops the load
        // instead of becoming research that changes nothing.
        if (!ResearchEffects::isKnown(item.effect)) entry.fail("unknown \"effect\" " + item.effect);
        item.perLevel = entry.smallInteger("per_level", 1);
        // The level number is not written in the data; it follows from the position, the first
        // entry being level 1. Moving entries therefore changes what each level costs.
        for (const Entry& level : entry.list("levels")) {
            item.levels.push_back({level.text("name"), level.text("description"), level.smallInteger("price", 0)});
        }
        if (item.levels.empty() || item.levels.size() > 10) entry.fail("a research item needs 1 to 10 levels");
        catalog.research.push_back(item);
    }
    for (const Entry& entry : root.list("grades")) {
        // The grade is read rather than counted, and checkGrades() then demands that it match the
        // row's position.
        catalog.grades.push_back({entry.smallInteger("grade", 1), entry.smallInteger("require_exp", 1)});
    }
    for (const Entry& entry : root.list("tasks")) {
        TaskInfo task;
        task.id = entry.smallInteger("id", 1);
        task.category = entry.text("category");
        if (task.category != "main" && task.category != "daily") entry.fail("\"category\" must be main or daily");
        task.name = entry.text("name");
        task.description = entry.text("description");
        // Only the forward link is read. deriveTaskPredecessors() fills prev from it, so the two
        // directions cannot disagree in the data.
        task.next = entry.optionalInteger("next", 1, std::numeric_limits<std::int32_t>::max());
        task.job = readTaskLine(entry.member("job"));
        for (const Entry& reward : entry.list("rewards")) {
            TaskLine line = readTaskLine(reward);
            // Fails through the reward's own entry, so the path names the exact element, such as
            // "$.tasks[2].rewards[0]".
            if (line.category != "gold" && line.category != "diamond") reward.fail("a reward is gold or diamond");
            task.rewards.push_back(line);
        }
        if (task.rewards.empty()) entry.fail("a task needs a reward");
        catalog.tasks.push_back(task);
    }
    for (const Entry& entry : root.list("sign_in_days")) catalog.signInDays.push_back(readReward(entry, "quantity"));
    for (const Entry& entry : root.list("dial_prizes")) {
        DialPrizeInfo prize;
        prize.id = entry.smallInteger("id", 1);
        prize.name = entry.text("name");
        prize.reward = readReward(entry, "number");
        prize.weight = entry.smallInteger("weight", 1, 1000000);  // ten of them add up within 32 bits
        catalog.dialPrizes.push_back(prize);
    }
}

// Reads partners, promotion codes and announcements. The limits on criteria, items per company and
// notice lines are tested here, where the entry's path can still go into the message.
void readPartnersAndNotices(const Entry& root, GameCatalog& catalog) {
    for (const Entry& entry : root.list("partners")) {
        PartnerCompanyInfo company;
        company.id = entry.smallInteger("id", 1);
        company.name = entry.text("name");
        company.opened = entry.flag("opened", true);
        for (const Entry& itemEntry : entry.list("items")) {
            PartnerItemInfo item;
            item.id = itemEntry.smallInteger("id", 1);
            item.name = itemEntry.text("name");
            item.discount = itemEntry.text("discount");
            item.description = itemEntry.optionalText("description");
            item.category = itemEntry.optionalText("category");
            item.validDays = itemEntry.smallInteger("valid_days", 0, 3650);
            for (const Entry& criterion : itemEntry.list("criteria")) {
                // The type has no upper limit here, because criteria also allow the essence
                // currency, 12; checkPartners() decides which types are valid. The id may be 0,
                // since a currency has no item to name.
                item.criteria.push_back({criterion.smallInteger("type", 1), criterion.smallInteger("id", 0),
                                         criterion.smallInteger("quantity", 1)});
            }
            if (item.criteria.empty() || item.criteria.size() > 4) itemEntry.fail("an item needs 1 to 4 criteria");
            company.items.push_back(item);
        }
        if (company.items.size() > 30) entry.fail("a company shows at most 30 items");
        catalog.partners.push_back(company);
    }
    for (const Entry& entry : root.list("promotion_codes")) {
        PromotionCodeInfo code;
        code.code = entry.text("code");
        // Look-up compares codes exactly and the catalog holds them in upper case, so a lower-case
        // letter here would make a code that a typed one, once raised to upper case, could never
        // match.
        const bool plain = code.code.size() >= 4 && code.code.size() <= 32 &&
                           std::all_of(code.code.begin(), code.code.end(),
                                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
        // Looks the member up again only to put ".code" into the path of the error.
        if (!plain) entry.member("code").fail("a code is 4 to 32 upper-case letters and digits");
        code.replyType = entry.text("reply_type");
        for (const Entry& reward : entry.list("rewards")) code.rewards.push_back(readReward(reward, "quantity"));
        for (const Entry& message : entry.list("messages")) code.messages.push_back(readMessage(message));
        // Either list may be empty, but not both, or redeeming the code would give the player
        // nothing.
        if (code.rewards.empty() && code.messages.empty()) entry.fail("a code grants a reward or a message");
        catalog.promotionCodes.push_back(code);
    }
    for (const Entry& entry : root.list("announcements")) {
        AnnouncementInfo notice;
        notice.title = entry.text("title");
        notice.subtitle = entry.optionalText("subtitle");
        for (const Entry& line : entry.list("lines")) {
            notice.lines.push_back(line.textValue());
            const auto length = TextRules::cleanLength(notice.lines.back());
            // A missing count is refused like a count above the limit, so the length is only read
            // when there is one.
            if (!length || *length > kNoticeLineCharacters) {
                line.fail("a notice line is at most " + std::to_string(kNoticeLineCharacters) + " characters");
            }
        }
        if (notice.lines.size() > kNoticeLines) entry.fail("a notice card holds at most 4 lines");
        catalog.announcements.push_back(notice);
    }
}

// [SECTION] Cross-checks between catalogs.
class CatalogChecker {
public:
    // Holds references only, so the catalog and the origin must outlive the checker; loadText()
    // uses it as a temporary within a single statement.
    CatalogChecker(const GameCatalog& catalog, const std::string& origin) : catalog_(catalog), origin_(origin) {}

    // Unique ids come first because the later checks look entries up by id, and those look-ups
    // stop at the first match. Each check throws at its first problem, so one load reports one
    // error.
    void checkAll() {
        checkUniqueIds();
        checkClientRules();
        checkItems();
        checkResearch();
        checkGrades();
        checkTasks();
        checkRewards();
        checkPromotionCodes();
        checkPartners();
        checkNewAccount();
    }

private:
    // Works without a JSON path, since the entries are plain structs by now. Callers put the kind
    // and id of the entry into the text instead.
    [[noreturn]] void fail(const std::string& what) const { throw CatalogError(origin_ + ": " + what); }

    // Works on every catalog whose entries have an int id. insert() reports through its second
    // member whether the id was new, so the message names the first id that repeats.
    template <class List>
    void requireUnique(const List& list, const std::string& what) const {
        std::set<int> seen;
        for (const auto& entry : list) {
            if (!seen.insert(entry.id).second) fail(what + " id " + std::to_string(entry.id) + " appears twice");
        }
    }

    void checkUniqueIds() const {
        requireUnique(catalog_.seeds, "seed");
        requireUnique(catalog_.harvestProducts, "harvest product");
        requireUnique(catalog_.consumables, "consumable");
        requireUnique(catalog_.factoryProducts, "factory product");
        requireUnique(catalog_.recipes, "recipe");
        requireUnique(catalog_.research, "research");
        requireUnique(catalog_.tasks, "task");
        requireUnique(catalog_.dialPrizes, "dial prize");
        requireUnique(catalog_.partners, "partner");
        // The exchange names an item by its id alone, so ids are unique across every company.
        std::set<int> items;
        // One set spans the companies, so item 5 in two different companies is refused, not just
        // twice in the same one.
        for (const auto& company : catalog_.partners) {
            for (const auto& item : company.items) {
                if (!items.insert(item.id).second)
                    fail("partner item id " + std::to_string(item.id) + " appears twice (partner " +
                         std::to_string(company.id) + ")");
            }
        }
    }

    // The client takes the production cost from its coins itself and lets the dial spin only from the
    // spin's cost in diamonds: with other figures its coins would read wrong and its dial would
    // refuse spins the server allows, or send spins the server silently turns down.
    void checkClientRules() const {
        // Asks for equality, not a range: a dial_cost of 4 fails with "rules.dial_cost must be 5,
        // as the client counts it".
        const auto require = [this](const char* rule, int value, int clients) {
            if (value != clients) {
                fail(std::string("rules.") + rule + " must be " + std::to_string(clients) + ", as the client counts it");
            }
        };
        require("production_cost", catalog_.rules.productionCost, GameCatalog::kClientProductionCost);
        require("dial_cost", catalog_.rules.dialCost, GameCatalog::kClientDialCost);
    }

    // The caller passes a description of the place that names the item, which becomes the start of
    // the message. Also catches a kind of 3, which readStock() lets through.
    void requireStock(const StockAmount& stock, const std::string& where) const {
        if (!catalog_.hasItem(stock.kind, stock.id)) {
            fail(where + " names unknown item " + std::to_string(stock.id) + " of kind " + std::to_string(stock.kind));
        }
    }

    void checkItems() const {
        if (catalog_.seeds.empty()) fail("there are no seeds");
        for (const auto& seed : catalog_.seeds) {
            // A seed and what it yields share one id, so seed 7 needs harvest product 7. Harvest
            // products without a seed are allowed.
            if (!catalog_.harvestProduct(seed.id)) fail("seed " + std::to_string(seed.id) + " has no harvest product");
        }
        // Ids 1 to 3 are reserved: each must exist, be a fertiliser and cost coins. Further
        // consumables may have other ids, uses and currencies.
        for (int fertiliser = 1; fertiliser <= 3; ++fertiliser) {
            const ConsumableInfo* item = catalog_.consumable(fertiliser);
            if (!item || item->use != "fertiliser" || item->priceType != kCoinCurrency) {
                fail("consumable " + std::to_string(fertiliser) + " must be a fertiliser priced in coins");
            }
        }
        for (const auto& recipe : catalog_.recipes) {
            const std::string where = "recipe " + std::to_string(recipe.id);
            // The recipe's id doubles as its product's id, so without this match a production
            // would have nothing to deliver.
            if (!catalog_.factoryProduct(recipe.id)) fail(where + " has no factory product");
            for (const auto& ingredient : recipe.ingredients) requireStock(ingredient, where);
        }
    }

    // Ties the two research ids fixed in GameCatalog to their effects, then makes sure no other
    // item feeds the same effect.
    void checkResearch() const {
        // The client reads these two effects from items 2 and 3, as a percentage and a count.
        const std::pair<int, std::string_view> readByTheClient[] = {
            {GameCatalog::kGrowthResearchId, ResearchEffects::kGrowthTimePercent},
            {GameCatalog::kFactoryQueueResearchId, ResearchEffects::kFactoryQueue}};
        for (const auto& [id, effect] : readByTheClient) {
            const ResearchInfo* item = catalog_.researchItem(id);
            // With per_level 1 the level itself is the percentage or the count, so level 3 means
            // 3. With another step the client's reading and the server's effect would drift apart.
            if (!item || item->effect != effect || item->perLevel != 1) {
                fail("research " + std::to_string(id) + " must be \"" + std::string(effect) + "\" with per_level 1");
            }
            // If a second item had the same effect, the server's total could exceed what the
            // client reads from this one item.
            for (const ResearchInfo& other : catalog_.research) {
                if (other.id != id && other.effect == effect) {
                    fail("research " + std::to_string(other.id) + " repeats the effect of research " +
                         std::to_string(id));
                }
            }
        }
        // Not null here, because the loop above has already failed when item 2 is absent.
        const ResearchInfo* growth = catalog_.researchItem(GameCatalog::kGrowthResearchId);
        // One level is one per cent, so the number of levels is the highest percentage; at 100 the
        // growing time would shrink to nothing.
        if (growth->levels.size() >= 100) fail("growth research cannot reach 100%");
    }

    // Once this has passed, grade g sits at index g - 1 and the number of rows is the last grade.
    void checkGrades() const {
        for (std::size_t i = 0; i < catalog_.grades.size(); ++i) {
            if (catalog_.grades[i].grade != static_cast<int>(i) + 1) fail("grades must run 1, 2, 3, ... in order");
        }
        const auto lastGrade = static_cast<int>(catalog_.grades.size());
        // Also catches an empty grade list: lastGrade is then 0, while a new account's grade is at
        // least 1.
        if (catalog_.newAccount.grade > lastGrade) fail("a new account's grade has no grade row");
        for (const StartingPlot& plot : catalog_.newAccount.plots) {
            if (plot.unlockGrade && *plot.unlockGrade > lastGrade) {
                fail("a plot unlocks at grade " + std::to_string(*plot.unlockGrade) + ", past the last grade");
            }
        }
    }

    // Works in three passes: links must lead to a known task of the same category, no task may
    // follow two others, and no chain may return to itself. What is left is a set of separate
    // chains, each within one category.
    void checkTasks() const {
        for (const auto& task : catalog_.tasks) {
            if (!task.next) continue;
            const TaskInfo* next = catalog_.task(*task.next);
            const std::string where = "task " + std::to_string(task.id);
            if (!next) fail(where + " leads to unknown task " + std::to_string(*task.next));
            if (next->category != task.category) fail(where + " leads to a task of another category");
        }
        // A task has room for a single prev, so two tasks leading to the same one could not both
        // be recorded.
        std::set<int> followers;
        for (const auto& task : catalog_.tasks) {
            if (task.next && !followers.insert(*task.next).second) {
                fail("task " + std::to_string(*task.next) + " follows two tasks");
            }
        }
        for (const auto& task : catalog_.tasks) {
            std::set<int> visited;
            // Each step adds the task it leaves to visited. With 1 leading to 2 and 2 back to 1,
            // the walk from 1 records 1 and 2, meets 1 again and fails; a task naming itself fails
            // on its second step. Without the set, such a walk would not end.
            for (const TaskInfo* step = &task; step && step->next; step = catalog_.task(*step->next)) {
                if (!visited.insert(step->id).second) fail("task " + std::to_string(task.id) + " is in a loop");
            }
        }
    }

    // Shared by sign-in days, dial prizes and promotion codes. Coins and diamonds return at once,
    // so an item_id given with them is ignored.
    void checkReward(const RewardInfo& reward, const std::string& where) const {
        if (reward.type == kCoinCurrency || reward.type == kDiamondCurrency) return;
        // Factory products, kind 4, are real stock but not allowed as rewards, so asking hasItem()
        // alone would let them in.
        if (reward.type != kSeedKind && reward.type != kHarvestKind && reward.type != kConsumableKind) {
            fail(where + " has reward type " + std::to_string(reward.type));
        }
        // The id is optional when read, so its presence is tested before it is used. An id of 0
        // passes the reader but finds nothing, since item ids start at 1.
        if (!reward.itemId || !catalog_.hasItem(reward.type, *reward.itemId)) fail(where + " names an unknown item");
    }

    // Both lists have a fixed size. Days are identified by position alone, and prizes by an id
    // that must agree with the position.
    void checkRewards() const {
        if (catalog_.signInDays.size() != 7) fail("there must be 7 sign-in days");
        for (std::size_t day = 0; day < catalog_.signInDays.size(); ++day) {
            checkReward(catalog_.signInDays[day], "sign-in day " + std::to_string(day + 1));
        }
        if (catalog_.dialPrizes.size() != 10) fail("there must be 10 dial prizes");
        for (std::size_t slot = 0; slot < catalog_.dialPrizes.size(); ++slot) {
            const DialPrizeInfo& prize = catalog_.dialPrizes[slot];
            // Slot 0 must hold id 1 and slot 9 id 10, so a prize's id and its index can be turned
            // into each other by adding or taking 1.
            if (prize.id != static_cast<int>(slot) + 1) fail("dial prizes must have ids 1 to 10 in order");
            checkReward(prize.reward, "dial prize " + std::to_string(prize.id));
        }
    }

    // Codes have no numeric id, so requireUnique() does not fit and the text itself is the key.
    // Messages were already checked as they were read.
    void checkPromotionCodes() const {
        std::set<std::string> codes;
        for (const PromotionCodeInfo& code : catalog_.promotionCodes) {
            if (!codes.insert(code.code).second) fail("promotion code " + code.code + " appears twice");
            for (const RewardInfo& reward : code.rewards) checkReward(reward, "promotion code " + code.code);
        }
        // The client sends this code by itself for a new player, so it must exist in the data, and
        // its reply type must be the one that keeps the client from showing an alert.
        const PromotionCodeInfo* welcome = catalog_.promotionCode(GameCatalog::kWelcomeCode);
        if (!welcome || welcome->replyType != GameCatalog::kWelcomeReplyType) {
            fail(std::string("the welcome code ") + GameCatalog::kWelcomeCode + " must answer the type " +
                 GameCatalog::kWelcomeReplyType);
        }
    }

    // A criterion is either an amount of a currency, whose id is not looked at, or a factory
    // product that must exist. Other stock, such as seeds, cannot be asked for.
    void checkPartners() const {
        for (const auto& company : catalog_.partners) {
            for (const auto& item : company.items) {
                const std::string where = "partner " + std::to_string(company.id) + " item " + std::to_string(item.id);
                for (const auto& criterion : item.criteria) {
                    const bool currency = criterion.type == kCoinCurrency || criterion.type == kDiamondCurrency ||
                                          criterion.type == kEssenceCurrency;
                    if (criterion.type == kFactoryKind) {
                        if (!catalog_.factoryProduct(criterion.id)) {
                            fail(where + " asks for an unknown factory product");
                        }
                    } else if (!currency) {
                        fail(where + " has criterion type " + std::to_string(criterion.type));
                    }
                }
            }
        }
    }

    // The grade and the unlock grades of a new account are covered by checkGrades(); the plot
    // count and the starting stock remain for this check.
    void checkNewAccount() const {
        const NewAccountRules& rules = catalog_.newAccount;
        if (rules.plots.size() != GameCatalog::kPlotCount) fail("a new account needs exactly 15 plots");
        for (const auto& stock : rules.stock) requireStock(stock, "new account stock");
    }

    // Read through the same look-up methods the server's operations can use, so the checks see
    // entries as those look-ups will find them.
    const GameCatalog& catalog_;
    const std::string& origin_;
};

// Sets prev on the task each next points to, so when 1 leads to 2, task 2 gets prev 1 and task 1
// keeps none. Runs before the checks, so a next without a match is simply passed over here;
// checkTasks() then refuses the catalog, as it does when a task follows two others.
void deriveTaskPredecessors(GameCatalog& catalog) {
    for (const auto& task : catalog.tasks) {
        if (!task.next) continue;
        for (auto& follower : catalog.tasks) {
            if (follower.id == *task.next) follower.prev = task.id;
        }
    }
}

}  // namespace

// Reads the whole file and passes its path on as the origin that starts each error message. An
// empty file is not caught here but fails as invalid JSON in loadText().
GameCatalog GameCatalogLoader::loadFile(const std::string& path) {
    // Binary mode keeps line ends as they are stored, so the byte offset in a parse error matches
    // the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw CatalogError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return loadText(text.str(), path);
}

// Parses, reads, links and checks, in that order, and either returns a complete catalog or throws
// CatalogError. The document lives only for this call, which is enough because the readers copy
// their strings and numbers out of it.
GameCatalog GameCatalogLoader::loadText(const std::string& json, const std::string& origin) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // Must come before the first Entry, as the document holds no usable tree after a failed parse.
    if (document.HasParseError()) {
        throw CatalogError(origin + ": not valid JSON at byte " + std::to_string(document.GetErrorOffset()) + ": " +
                           rapidjson::GetParseError_En(document.GetParseError()));
    }
    // "$" stands for the top of the document in the paths. If the top is not an object, the first
    // member() call reports it.
    const Entry root(document, "$", origin);
    GameCatalog catalog;
    readVersionAndRules(root, catalog);
    readNewAccount(root, catalog);
    readItems(root, catalog);
    readProgression(root, catalog);
    readPartnersAndNotices(root, catalog);
    deriveTaskPredecessors(catalog);
    // Comes last because it compares catalogs with each other and so needs them all filled. A
    // failure throws before the return, so callers never receive a catalog that breaks these
    // rules.
    CatalogChecker(catalog, origin).checkAll();
    return catalog;
}

}  // namespace farmserver

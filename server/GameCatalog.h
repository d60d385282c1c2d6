// The game's catalogs and rules as loaded from the data file: items, recipes, research, grades,
// tasks, sign-in rewards, dial prizes, partners, announcements and a new account's starting values.
// Read-only after loading; shared by every request thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace farmserver {

// Stock kinds, also the client's picture kinds; prices and rewards add the currencies.
enum ItemKind : int { kSeedKind = 1, kHarvestKind = 2, kFactoryKind = 4, kConsumableKind = 5 };
enum CurrencyKind : int { kCoinCurrency = 8, kDiamondCurrency = 9, kEssenceCurrency = 12 };

struct SeedInfo {
    int id = 0;
    std::string name, description;
    int price = 0, sellPrice = 0, ripeTime = 0, exp = 0, harvestQuantity = 1;
    bool sellable = true, storeable = true;
};

struct HarvestInfo {
    int id = 0;
    std::string name, description;
    int unitPrice = 0;
    bool sellable = true, storeable = true;
};

struct ConsumableInfo {
    int id = 0;
    std::string name, description;
    std::string use;  // "fertiliser" or "pest_tool"
    int price = 0, priceType = kCoinCurrency, sellPrice = 0, harvestBonus = 0;
    bool sellable = true, storeable = true;
};

struct FactoryProductInfo {
    int id = 0;
    std::string name, description;
    int sellPrice = 0;
    bool sellable = true, storeable = true;
};

struct StockAmount {
    int kind = 0, id = 0, quantity = 0;
};

struct RecipeInfo {
    int id = 0;  // also the factory product's id
    int craftTime = 0, craftExp = 0, essence = 0;
    std::vector<StockAmount> ingredients;
};

struct ResearchLevelInfo {
    std::string name, description;
    int price = 0;  // coins
};

struct ResearchInfo {
    int id = 0;
    std::string name, description;
    std::string effect;  // what a level changes; each level adds `perLevel` to it
    int perLevel = 0;
    std::vector<ResearchLevelInfo> levels;  // levels[n] is level n + 1
};

struct GradeInfo {
    int grade = 0, requireExp = 0;
};

struct TaskLine {
    std::string category, name;
    int id = 0, quantity = 0;
};

struct TaskInfo {
    int id = 0;
    std::string category;  // "main" or "daily"
    std::string name, description;
    std::optional<int> prev, next;
    TaskLine job;
    std::vector<TaskLine> rewards;
};

// A reward of a sign-in day or a dial slot: type 1/2/5 stock, 8 coins, 9 diamonds.
struct RewardInfo {
    int type = 0;
    std::optional<int> itemId;
    int quantity = 0;
};

struct DialPrizeInfo {
    int id = 0;
    std::string name;
    RewardInfo reward;
    int weight = 1;
};

struct PartnerCriterion {
    int type = 0, id = 0, quantity = 0;
};

struct PartnerItemInfo {
    int id = 0;
    std::string name, discount, description, category;
    int validDays = 0;
    std::vector<PartnerCriterion> criteria;
};

struct PartnerCompanyInfo {
    int id = 0;
    std::string name;
    bool opened = true;
    std::vector<PartnerItemInfo> items;
};

struct AnnouncementInfo {
    std::string title, subtitle;
    std::vector<std::string> lines;
};

struct StartingPlot {
    int state = 4, plantings = 0, reclaimPrice = 0;
    std::optional<int> unlockGrade;  // a locked plot opens (needs reclaim) from this grade on
};

// A message the server sends: a new player's welcome, a promotion code's gift.
struct MessageTemplate {
    int companyId = 0, itemId = 0;
    std::string companyName, itemCategory, text;
    int validDays = 0;  // 0: never expires
};

struct NewAccountRules {
    std::string nicknamePrefix;
    int avatar = 1, grade = 1;
    std::int64_t coins = 0, diamonds = 0;
    std::vector<StockAmount> stock;
    std::vector<StartingPlot> plots;  // in field order
    std::vector<MessageTemplate> messages;
};

// A code a player types (or the client sends for a new player): what it grants, once per player.
struct PromotionCodeInfo {
    std::string code;       // upper-case letters and digits; a player may type it in any case
    std::string replyType;  // the reply's "type"; the welcome code's tells the client to show no alert
    std::vector<RewardInfo> rewards;
    std::vector<MessageTemplate> messages;
};

struct VersionRules {
    std::string apiVersion;
    int minGameVersion = 0;
    bool suspended = false, terminated = false, promoCodeEnabled = true;
};

struct GameRules {
    int utcOffsetHours = 0;  // where the game's day starts
    int plantingsPerReclaim = 3;
    int productionCost = 300;
    int dialCost = 5;
    int coinsPerDiamond = 16;  // the coin exchange's rate
    int registrationTokenSeconds = 300;
};

class GameCatalog {
public:
    static constexpr int kPlotCount = 15;
    static constexpr int kGrowthResearchId = 2;
    static constexpr int kFactoryQueueResearchId = 3;
    // A claim or a harvest this early is still taken: the client's countdowns run on its own idea of
    // the server's clock, which may be a second or two ahead.
    static constexpr std::int64_t kClientClockLeadSeconds = 2;
    // The coins a production costs and the diamonds a dial spin costs, as the client counts them.
    static constexpr int kClientProductionCost = 300;
    static constexpr int kClientDialCost = 5;
    // What the client sends when a new player closes the first tutorial, and the reply type it
    // shows no alert for.
    static constexpr const char* kWelcomeCode = "ZKTRQB7";
    static constexpr const char* kWelcomeReplyType = "OPRP_YYGJRVI";

    VersionRules version;
    GameRules rules;
    NewAccountRules newAccount;
    std::vector<SeedInfo> seeds;
    std::vector<HarvestInfo> harvestProducts;
    std::vector<ConsumableInfo> consumables;
    std::vector<FactoryProductInfo> factoryProducts;
    std::vector<RecipeInfo> recipes;
    std::vector<ResearchInfo> research;
    std::vector<GradeInfo> grades;
    std::vector<TaskInfo> tasks;
    std::vector<RewardInfo> signInDays;
    std::vector<DialPrizeInfo> dialPrizes;
    std::vector<PartnerCompanyInfo> partners;
    std::vector<PromotionCodeInfo> promotionCodes;
    std::vector<AnnouncementInfo> announcements;

    const SeedInfo* seed(int id) const;
    const HarvestInfo* harvestProduct(int id) const;
    const ConsumableInfo* consumable(int id) const;
    const FactoryProductInfo* factoryProduct(int id) const;
    const RecipeInfo* recipe(int id) const;
    const ResearchInfo* researchItem(int id) const;
    const TaskInfo* task(int id) const;
    struct PartnerItemOf {
        const PartnerCompanyInfo& company;
        const PartnerItemInfo& item;
    };
    // Partner item ids are unique across companies.
    std::optional<PartnerItemOf> partnerItem(int id) const;
    // `code` as the data file writes it (upper case).
    const PromotionCodeInfo* promotionCode(std::string_view code) const;

    // What every stock kind shares: the name and the unit price a player gets for selling one.
    struct ItemFacts {
        const std::string& name;
        int sellPrice;
    };
    // Nothing for an unknown kind or item.
    std::optional<ItemFacts> item(int kind, int itemId) const;
    bool hasItem(int kind, int itemId) const { return item(kind, itemId).has_value(); }
    // The game day (days since 1970 in the game's time zone) of a Unix time.
    std::int64_t dayOf(std::int64_t unixTime) const;
};

}  // namespace farmserver

// A new player's farm, stock and messages from the catalog's new-account rules.
#include "server/NewPlayerSetup.h"

#include "server/AccountStore.h"
#include "server/MessageStore.h"
#include "server/PlotStore.h"
#include "server/WarehouseStore.h"

namespace farmserver {

std::int64_t NewPlayerSetup::create(Transaction& tx, const GameCatalog& catalog, const std::string& username,
                                    const StoredPassword& password, bool usernameBound, std::int64_t now) {
    const NewAccountRules& rules = catalog.newAccount;
    NewAccount account;
    account.username = username;
    account.password = password;
    account.nicknamePrefix = rules.nicknamePrefix;
    account.avatar = rules.avatar;
    account.grade = rules.grade;
    account.coins = rules.coins;
    account.diamonds = rules.diamonds;
    account.usernameBound = usernameBound;

    AccountStore accounts(tx);
    const std::int64_t id = accounts.create(account, now);
    accounts.setLastLoginDay(id, catalog.dayOf(now));
    PlotStore(tx).createStarting(id, rules.plots);
    WarehouseStore warehouse(tx);
    for (const StockAmount& stock : rules.stock) warehouse.add(id, stock.kind, stock.id, stock.quantity);
    MessageStore messages(tx);
    for (const StartingMessage& start : rules.messages) {
        MessageRow message;
        message.companyId = start.companyId;
        message.itemId = start.itemId;
        message.text = start.text;
        message.companyName = start.companyName;
        if (!start.itemCategory.empty()) message.itemCategory = start.itemCategory;
        message.expireAt = start.validDays > 0 ? now + static_cast<std::int64_t>(start.validDays) * 86400 : 0;
        messages.add(id, message, now);
    }
    return id;
}

}  // namespace farmserver

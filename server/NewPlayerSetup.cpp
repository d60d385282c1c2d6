// A new player's farm, stock and messages from the catalog's new-account rules.
#include "server/NewPlayerSetup.h"

#include "server/AccountStore.h"
#include "server/MessageStore.h"
#include "server/PlotStore.h"
#include "server/WarehouseStore.h"

namespace farmserver {

// Builds an account from the catalog's new-account rules and then fills in what belongs to it. The
// account row comes first because its id keys the login day, the plots, the stock and the messages
// that follow. Every step uses the caller's transaction and none commits it here. One `now` serves
// them all, so the messages' validity is counted from the moment the account is created.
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
    for (const MessageTemplate& message : rules.messages) messages.add(id, message, now);
    return id;
}

}  // namespace farmserver

// Creates a player with the data file's starting values: the account, 15 plots, the first stock
// and the welcome messages, all in the caller's transaction.
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"
#include "server/PasswordHasher.h"

#include <cstdint>
#include <string>

namespace farmserver {

class NewPlayerSetup {
public:
    static std::int64_t create(Transaction& tx, const GameCatalog& catalog, const std::string& username,
                               const StoredPassword& password, bool usernameBound, std::int64_t now);
};

}  // namespace farmserver

// What an operation handler gets: the parsed body, the server time, the reply's "data" writer
// and, for a player's action, the verified player and the action's one transaction.
#pragma once

#include "server/Database.h"
#include "server/FormFields.h"
#include "server/JsonWriter.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace farmserver {

struct Operation {
    const FormFields& form;
    std::int64_t now = 0;
    // The reply's "data" value; a handler that writes nothing sends a success without "data".
    JsonWriter data;
    // Set for player operations: the session's player and the transaction the action runs in.
    // Such a handler works only in this transaction and opens none of its own (the connection
    // is held while it runs).
    Transaction* tx = nullptr;
    std::int64_t playerId = 0;
    // Who sent the request, as per-address limits count it (empty when not known).
    std::string_view clientAddress;

    Transaction& transaction() { return *tx; }
};

using OperationHandler = std::function<void(Operation&)>;

enum class Access {
    Public,          // no player needed (catalogs, login, registration)
    Player,          // a valid session of the named player, checked before the handler runs
    PlayerOrNobody,  // as Player, but a request naming no player at all gets a success without data
};

struct OperationOptions {
    bool accessKey = true;  // the body carries "pky"
    Access access = Access::Public;
};

}  // namespace farmserver

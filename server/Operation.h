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

struct WritingRequired {};

struct Operation {
    const FormFields& form;
    std::int64_t now = 0;
    // The reply's "data" value; a handler that writes nothing sends a success without "data".
    JsonWriter data;
    // Set for player operations: the session's player and the transaction the action runs in.
    // Such a handler works only in this transaction and opens none of its own (the connection
    // is held while it runs). The transaction may run the handler again from the start (after a
    // conflict with another server process): it then gets a fresh `data` and the same form.
    Transaction* tx = nullptr;
    std::int64_t playerId = 0;
    bool readOnly = false;  // the transaction is a read-only one
    // Who sent the request, as per-address limits count it (empty when not known).
    std::string_view clientAddress;

    Transaction& transaction() { return *tx; }
    // For an operation registered read-only that finds it must write after all: in a read-only
    // transaction this ends the run, and the router runs the handler again in a writing one.
    void requireWriting() const {
        if (readOnly) throw WritingRequired();
    }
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
    // A player operation that only reads, or mostly: it runs in a read-only transaction, which
    // SQLite serves from a reader connection while the writer works. A write in it fails; a
    // handler that finds it must write calls Operation::requireWriting first.
    bool readOnly = false;
};

}  // namespace farmserver

// Forwards to the connection the transaction was given.
#include "server/Transaction.h"

namespace farmserver {

// Passes each call straight to the borrowed connection and keeps no state of its own. A store that
// needs changes() reads it right after its own statement, as WarehouseStore::take does, before
// later work can alter it.
Statement Transaction::prepare(std::string_view sql) { return connection_.prepare(sql); }

void Transaction::execute(const std::string& sql) { connection_.execute(sql); }

std::int64_t Transaction::lastInsertId() const { return connection_.lastInsertId(); }

int Transaction::changes() const { return connection_.changes(); }

DatabaseKind Transaction::databaseKind() const { return connection_.kind(); }

void Transaction::lockSchema() { connection_.lockSchema(); }

int Transaction::schemaVersion() { return connection_.schemaVersion(); }

void Transaction::setSchemaVersion(int version) { connection_.setSchemaVersion(version); }

}  // namespace farmserver

// Failures of the storage layer. A conflict is the one failure worth trying again: another
// transaction changed what this one read, and nothing of this one was kept.
#pragma once

#include <stdexcept>

namespace farmserver {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// PostgreSQL could not serialise the transaction (or broke a deadlock by ending it).
class TransactionConflict : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

}  // namespace farmserver

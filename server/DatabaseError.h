// Failures of the storage layer. A conflict is the one failure worth trying again: another
// transaction changed what this one read, and nothing of this one was kept.
#pragma once

#include <stdexcept>

namespace farmserver {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// PostgreSQL ended the transaction because of another one: a deadlock it broke, or the same new
// key added by both.
class TransactionConflict : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

}  // namespace farmserver

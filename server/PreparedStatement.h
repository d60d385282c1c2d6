// One prepared statement of one connection, kept in that connection's cache and lent to one
// Statement handle at a time. Each database implements it; the stores only see Statement.
#pragma once

#include "server/DatabaseError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace farmserver {

class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;

    // A second borrower before the first has released it would step the same cursor: a bug.
    void borrow() {
        if (borrowed_) throw DatabaseError("statement already in use");
        borrowed_ = true;
    }
    // Results and bound values go; a value not bound in the next use is NULL.
    void release() {
        borrowed_ = false;
        reset();
    }

    // Parameters count from 1, columns from 0.
    virtual void bindInteger(int index, std::int64_t value) = 0;
    virtual void bindText(int index, std::string_view value) = 0;
    virtual void bindNull(int index) = 0;
    virtual bool step() = 0;
    virtual std::int64_t integer(int column) const = 0;
    virtual std::string text(int column) const = 0;
    virtual bool isNull(int column) const = 0;

protected:
    virtual void reset() = 0;

private:
    bool borrowed_ = false;
};

}  // namespace farmserver

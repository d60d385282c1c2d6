// The handle's calls go to the database's own statement; releasing it readies the statement for
// the next user.
#include "server/Statement.h"

namespace farmserver {

// Holds a borrowed statement for as long as the handle lives: construction borrows it, destruction
// releases it, and the calls between are passed on. The bind() overloads return the handle, so
// values can be chained ahead of step() or run().
Statement::Statement(PreparedStatement& statement) : statement_(&statement) { statement_->borrow(); }

Statement::~Statement() {
    if (statement_ != nullptr) statement_->release();
}

// The source gives up its pointer, so the statement is released once, by the new handle. A
// moved-from handle must not be used again, as only the destructor tests for null.
Statement::Statement(Statement&& other) noexcept : statement_(other.statement_) { other.statement_ = nullptr; }

Statement& Statement::bind(int index, std::int64_t value) {
    statement_->bindInteger(index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    statement_->bindText(index, value);
    return *this;
}

Statement& Statement::bind(int index, std::optional<std::int64_t> value) {
    if (value) return bind(index, *value);
    statement_->bindNull(index);
    return *this;
}

bool Statement::step() { return statement_->step(); }

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const { return statement_->integer(column); }

std::string Statement::text(int column) const { return statement_->text(column); }

bool Statement::isNull(int column) const { return statement_->isNull(column); }

std::optional<std::int64_t> Statement::optionalInteger(int column) const {
    if (isNull(column)) return std::nullopt;
    return integer(column);
}

}  // namespace farmserver

// A statement of one SQLite connection's cache.
#pragma once

#include "server/PreparedStatement.h"

// Puts a sqlite3_stmt behind the PreparedStatement interface, with SQLite's handle types only
// declared so that users of the class need not include sqlite3.h.
struct sqlite3;
struct sqlite3_stmt;

namespace farmserver {

class SqliteStatement final : public PreparedStatement {
public:
    SqliteStatement(sqlite3* connection, std::string_view sql);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bindInteger(int index, std::int64_t value) override;
    void bindText(int index, std::string_view value) override;
    void bindNull(int index) override;
    bool step() override;
    std::int64_t integer(int column) const override;
    std::string text(int column) const override;
    bool isNull(int column) const override;

protected:
    void reset() override;

private:
    void check(int result) const;

    // Not owned: it is kept for its error text and must outlive this object.
    sqlite3* connection_;
    // Owned, and finalised by the destructor, which is why copying is deleted.
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace farmserver

// Where SQLite and PostgreSQL differ, in one place: every store writes its SQL once, in the form
// SQLite reads ("?1".."?N" placeholders, INTEGER columns, INTEGER PRIMARY KEY for automatic keys,
// columns of the target named as table.column in an upsert's DO UPDATE), plus FOR UPDATE where a
// row must be locked; the connections and the migrations translate it here.
#pragma once

#include <string>
#include <string_view>

namespace farmserver {

class SqlDialect {
public:
    struct Translated {
        std::string sql;
        int parameterCount = 0;  // the highest placeholder number
    };

    // "?N" placeholders become "$N" (a bare "?" takes the next number, as in SQLite). Quoted text,
    // quoted names and comments are left alone.
    static Translated postgresStatement(std::string_view sql);
    // Schema text: INTEGER is 64-bit in SQLite, so it becomes BIGINT; an INTEGER PRIMARY KEY
    // column, which SQLite fills in when an INSERT leaves it out, becomes an identity column.
    static std::string postgresSchema(std::string_view sql);
    // SQLite has no row locks (its one writer works alone): FOR UPDATE goes.
    static std::string sqliteStatement(std::string_view sql);
};

}  // namespace farmserver

// One prepared statement, borrowed from the connection's cache for one use. Values are always
// bound, never spliced into SQL text.
#pragma once

#include "server/DatabaseError.h"
#include "server/PreparedStatement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farmserver {

class Statement {
public:
    explicit Statement(PreparedStatement& statement);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Parameters count from 1, as in the SQL text ("?1", "?2", ...).
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view value);
    Statement& bind(int index, std::optional<std::int64_t> value);

    // Steps once; true when a row is available.
    bool step();
    // Steps a statement that returns no rows.
    void run();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const;

private:
    PreparedStatement* statement_;
};

}  // namespace farmserver

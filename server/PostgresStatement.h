// A statement of one PostgreSQL connection's cache: prepared on the server under its own name when
// first stepped, with every value sent as text. Integers are declared 64-bit at that preparation,
// so that "?2 * ?3" or "?2 + 120" is never worked out in 32 bits.
#pragma once

#include "server/PreparedStatement.h"

#include <optional>
#include <string>
#include <vector>

struct pg_result;

namespace farmserver {

class PostgresConnection;

class PostgresStatement final : public PreparedStatement {
public:
    PostgresStatement(PostgresConnection& connection, std::string name, std::string sql, int parameterCount);
    ~PostgresStatement() override;
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;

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
    struct Parameter {
        std::optional<std::string> value;
        bool integer = false;
    };

    Parameter& parameter(int index);
    bool onRow(int column) const;
    const char* value(int column) const;

    PostgresConnection& connection_;
    std::string name_;
    std::string sql_;
    bool prepared_ = false;
    std::vector<Parameter> parameters_;
    pg_result* result_ = nullptr;
    int row_ = -1;
};

}  // namespace farmserver

// Values go as text and come back as text; PostgreSQL converts them to and from the column types.
#include "server/PostgresStatement.h"

#include "server/PostgresConnection.h"

#include <libpq-fe.h>

#include <cstdlib>

namespace farmserver {

namespace {

constexpr unsigned kInt8Type = 20;  // pg_type's oid of bigint
constexpr unsigned kInferredType = 0;

}  // namespace

PostgresStatement::PostgresStatement(PostgresConnection& connection, std::string name, std::string sql,
                                     int parameterCount)
    : connection_(connection),
      name_(std::move(name)),
      sql_(std::move(sql)),
      parameters_(static_cast<std::size_t>(parameterCount)) {}

PostgresStatement::~PostgresStatement() { PQclear(result_); }

PostgresStatement::Parameter& PostgresStatement::parameter(int index) {
    if (index < 1 || index > static_cast<int>(parameters_.size())) {
        throw DatabaseError("no parameter " + std::to_string(index) + " in statement " + name_);
    }
    return parameters_[static_cast<std::size_t>(index - 1)];
}

void PostgresStatement::bindInteger(int index, std::int64_t value) {
    parameter(index) = {std::to_string(value), true};
}

void PostgresStatement::bindText(int index, std::string_view value) {
    // A text value travels as a C string: a NUL byte would silently cut it short.
    if (value.find('\0') != std::string_view::npos) throw DatabaseError("text with a NUL byte cannot be stored");
    parameter(index) = {std::string(value), false};
}

void PostgresStatement::bindNull(int index) { parameter(index).value.reset(); }

bool PostgresStatement::step() {
    if (result_ == nullptr) {
        if (!prepared_) {
            // Text and NULL take the type the statement gives them, as in SQLite.
            std::vector<unsigned> types;
            for (const Parameter& parameter : parameters_) types.push_back(parameter.integer ? kInt8Type : kInferredType);
            connection_.prepareOnServer(name_, sql_, types);
            prepared_ = true;
        }
        std::vector<const char*> values;
        values.reserve(parameters_.size());
        for (const Parameter& parameter : parameters_) {
            values.push_back(parameter.value ? parameter.value->c_str() : nullptr);
        }
        result_ = connection_.executePrepared(name_, values);
    }
    ++row_;
    return row_ < PQntuples(result_);
}

bool PostgresStatement::onRow(int column) const {
    return result_ != nullptr && row_ >= 0 && row_ < PQntuples(result_) && column >= 0 && column < PQnfields(result_);
}

// Off a row (a query that found nothing), columns read as SQLite reads them: NULL, 0, "".
const char* PostgresStatement::value(int column) const { return onRow(column) ? PQgetvalue(result_, row_, column) : ""; }

std::int64_t PostgresStatement::integer(int column) const {
    const char* text = value(column);
    // A comparison in a select list comes back as a boolean.
    if (text[0] == 't' && text[1] == '\0') return 1;
    if (text[0] == 'f' && text[1] == '\0') return 0;
    return std::strtoll(text, nullptr, 10);
}

std::string PostgresStatement::text(int column) const {
    if (!onRow(column)) return std::string();
    return std::string(value(column), static_cast<std::size_t>(PQgetlength(result_, row_, column)));
}

bool PostgresStatement::isNull(int column) const { return !onRow(column) || PQgetisnull(result_, row_, column) != 0; }

void PostgresStatement::reset() {
    PQclear(result_);
    result_ = nullptr;
    row_ = -1;
    for (Parameter& parameter : parameters_) parameter = {};
}

}  // namespace farmserver

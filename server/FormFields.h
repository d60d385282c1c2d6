// The fields of a form-encoded request body, parsed from the raw bytes whatever the content type.
// Keys are kept with trailing spaces trimmed, so "oldUsername =" and "oldUsername=" are one key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace farmserver {

class FormFields {
public:
    static FormFields parse(std::string_view body);

    // The first value sent under the key: the fields a request gives come before the session
    // fields a client appends, and a repeated key never overrides an earlier one.
    std::optional<std::string_view> find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }

    // A present field's value; refuses the request when the field is missing.
    std::string text(std::string_view key) const;
    // A decimal integer field; refuses the request when it is missing or not a plain number.
    std::int64_t number(std::string_view key) const;
    // An id or a quantity, which the client sends as a C int: 1 up to 2147483647. Refuses the
    // request when the field is missing, not a number, or outside that range.
    int positiveInt(std::string_view key) const;
    // A decimal integer field that may be absent.
    std::optional<std::int64_t> optionalNumber(std::string_view key) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Parses a whole decimal integer (optional '-', digits only); nothing for anything else.
std::optional<std::int64_t> parseDecimal(std::string_view text);

}  // namespace farmserver

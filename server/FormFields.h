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
    // A decimal integer field. The client writes every number as a C int, so a value outside
    // -2147483648 to 2147483647 is refused with the request, as is one that is missing or not a
    // plain number; nothing is ever cut down to fit.
    int number(std::string_view key) const;
    // An id or a quantity: 1 up to 2147483647, refused as above otherwise.
    int positiveInt(std::string_view key) const;
    // A decimal integer field that may be absent; refused as above when present.
    std::optional<int> optionalNumber(std::string_view key) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

// Parses a whole decimal integer (optional '-', digits only); nothing for anything else.
std::optional<std::int64_t> parseDecimal(std::string_view text);

}  // namespace farmserver

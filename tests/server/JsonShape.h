// Checks that a reply has members of the JSON types the client reads. A path names members from
// the document root, "." between names and "[]" for every element of an array (which must not be
// empty): "data[].recipe[].pr_i_id".
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <utility>
#include <vector>

namespace farmserver::testing {

enum class JsonKind {
    Digits,  // a string of decimal digits (the client reads it with atoi)
    DigitsOrNull,
    Integer,  // a bare JSON integer
    Text,     // any string
    TextOrNull,
    Flag,  // true or false
    Null,
    Object,
    Array,
};

using JsonMember = std::pair<std::string, JsonKind>;

class JsonShape {
public:
    // One line per member that is missing or of another type; empty when all match.
    static std::vector<std::string> mismatches(const rapidjson::Value& root, const std::vector<JsonMember>& members);
};

}  // namespace farmserver::testing

// Walks each path through objects and arrays, collecting the values at its end.
#include "server/JsonShape.h"

#include <sstream>

namespace farmserver::testing {
namespace {

// Accepts one leading minus followed by at least one digit: "-5" and "007" pass, while "", "-",
// "--5" and "1.5" do not. A bare JSON number fails too, because the value has to be a string.
bool isDigits(const rapidjson::Value& value) {
    if (!value.IsString() || value.GetStringLength() == 0) return false;
    std::string text = value.GetString();
    if (text[0] == '-') text.erase(0, 1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool matches(const rapidjson::Value& value, JsonKind kind) {
    switch (kind) {
        case JsonKind::Digits: return isDigits(value);
        case JsonKind::DigitsOrNull: return value.IsNull() || isDigits(value);
        // A number written with a fraction, such as 1.0, is a double to RapidJSON and does not
        // match, nor does one beyond 64 signed bits.
        case JsonKind::Integer: return value.IsInt64();
        case JsonKind::Text: return value.IsString();
        case JsonKind::TextOrNull: return value.IsNull() || value.IsString();
        case JsonKind::Flag: return value.IsBool();
        case JsonKind::Null: return value.IsNull();
        case JsonKind::Object: return value.IsObject();
        case JsonKind::Array: return value.IsArray();
    }
    // Reached just for a value outside the enumeration, since each kind returns from the switch.
    return false;
}

struct Step {
    std::string name;  // empty: stay on the current value
    int arrayDepth = 0;
};

// Splits the path at the dots: "data[].recipe[].pr_i_id" becomes data with depth 1, recipe with
// depth 1 and pr_i_id with depth 0. A leading "[]" gives an empty name with depth 1, for a root
// that is itself an array.
std::vector<Step> parsePath(const std::string& path) {
    std::vector<Step> steps;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '.')) {
        Step step;
        const auto bracket = segment.find('[');
        step.name = segment.substr(0, bracket);
        // Counts the opening brackets, so "rows[][]" has depth 2. Without a bracket, find gives
        // npos: the name is the whole segment and the loop does not run.
        for (auto at = bracket; at != std::string::npos; at = segment.find('[', at + 1)) ++step.arrayDepth;
        steps.push_back(step);
    }
    return steps;
}

}  // namespace

std::vector<std::string> JsonShape::mismatches(const rapidjson::Value& root, const std::vector<JsonMember>& members) {
    std::vector<std::string> problems;
    for (const auto& [path, kind] : members) {
        // Holds all the values the path has reached so far, starting with the root. Each step
        // replaces them with their members or elements, so one path can fan out over many values.
        std::vector<const rapidjson::Value*> current{&root};
        bool reachable = true;
        for (const Step& step : parsePath(path)) {
            std::vector<const rapidjson::Value*> next;
            for (const rapidjson::Value* value : current) {
                if (step.name.empty()) {
                    next.push_back(value);
                } else if (value->IsObject() && value->HasMember(step.name.c_str())) {
                    next.push_back(&(*value)[step.name.c_str()]);
                } else {
                    // One value without the member is enough to fail the whole path, even if its
                    // siblings have it.
                    reachable = false;
                }
            }
            for (int depth = 0; depth < step.arrayDepth && reachable; ++depth) {
                std::vector<const rapidjson::Value*> elements;
                for (const rapidjson::Value* value : next) {
                    // An empty array counts as a failure: nothing below it could be checked, and
                    // the path would otherwise pass unseen.
                    if (!value->IsArray() || value->Empty()) {
                        reachable = false;
                        break;
                    }
                    for (const auto& element : value->GetArray()) elements.push_back(&element);
                }
                next = elements;
            }
            if (!reachable) break;
            current = next;
        }
        if (!reachable) {
            problems.push_back(path + ": missing (or an empty array on the way)");
            // Skips the type check, because current still holds values from an earlier step and
            // not those at the end of the path.
            continue;
        }
        for (const rapidjson::Value* value : current) {
            if (!matches(*value, kind)) {
                problems.push_back(path + ": wrong type");
                // One line for each path is enough, however many elements have the wrong type.
                break;
            }
        }
    }
    return problems;
}

}  // namespace farmserver::testing

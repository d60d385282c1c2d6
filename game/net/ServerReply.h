// One server reply read as the JSON envelope {"code", "message", "data"}. A body that is not a JSON
// object, is not valid UTF-8 or nests deeper than any reply of the game is refused whole.
#pragma once

#include <optional>
#include <span>
#include <string>

#include <rapidjson/document.h>

class ServerReply {
public:
    // Arrays and objects inside one another; the deepest reply (the research catalog) needs 7.
    static constexpr int kMaxNesting = 10;

    // False when the body cannot be read as a reply; the reply then holds nothing.
    bool parse(std::span<const char> body);

    // "code"; 0 when it is missing, nothing when it is not an integer.
    std::optional<int> code() const;
    // The refusal text in "message"; empty when it is not a string.
    std::string message() const;
    // The server time in a successful reply's "message"; `fallback` when it is not an integer.
    int serverTime(int fallback) const;
    // The whole document (null after a failed parse), for a reply that is not the envelope.
    const rapidjson::Value& document() const { return document_; }
    // "data", or null when the reply has none.
    const rapidjson::Value* data() const;
    // "data" when it is an array, otherwise null.
    const rapidjson::Value* dataArray() const;

    // Calls `visit` with each element of "data", in order, when "data" is an array.
    template <class Visit>
    void forEachDataElement(Visit visit) const {
        if (const rapidjson::Value* list = dataArray())
            for (const rapidjson::Value& element : list->GetArray()) visit(element);
    }

private:
    rapidjson::Document document_;
};

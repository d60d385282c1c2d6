// Parsing is iterative (no recursion on the native stack) and counts nesting as it goes, so a deep or
// endless body ends the parse early instead of exhausting memory or the stack.
#include "game/net/ServerReply.h"

#include <cstdint>

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "game/data/JsonFields.h"

namespace {

// Passes every parse event on to the document and stops the parse past the nesting limit.
class NestingLimit {
public:
    // The document is held by reference and must outlive this handler, which lives only for one
    // parse.
    NestingLimit(rapidjson::Document& document, int limit) : document_(document), limit_(limit) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(int64_t i) { return document_.Int64(i); }
    bool Uint64(uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    bool String(const char* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document_.Key(text, length, copy); }
    // The depth is checked first, so past the limit the document never sees the opening event and
    // the false return makes the reader stop with an error.
    bool StartObject() { return enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        // Leaving a level gives it back, so siblings do not add up: {"a":[],"b":[]} peaks at depth
        // 2.
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

private:
    // With a limit of 10 the root object counts as 1, the tenth open level passes and the eleventh
    // is refused.
    bool enter() { return ++depth_ <= limit_; }

    rapidjson::Document& document_;
    int limit_;
    int depth_ = 0;
};

}  // namespace

bool ServerReply::parse(std::span<const char> body) {
    // Populate leaves the old value in place when the generator fails, so an earlier reply would
    // survive a bad body without this.
    document_.SetNull();
    bool parsed = false;
    auto generate = [&](rapidjson::Document& document) {
        // The stream is bounded by the size, so the body needs no terminating zero.
        rapidjson::MemoryStream bytes(body.data(), body.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
        NestingLimit limited(document, kMaxNesting);
        rapidjson::Reader reader;
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
        parsed = !reader.Parse<kFlags>(input, limited).IsError();
        return parsed;
    };
    document_.Populate(generate);
    if (parsed && document_.IsObject()) return true;
    // A root that parsed but is no object, such as [1], is already held here and has to be
    // dropped.
    document_.SetNull();
    return false;
}

std::optional<int> ServerReply::code() const {
    const rapidjson::Value* code = json::member(document_, "code");
    if (!code) return 0;
    // A quoted "0", 1.0 or 3000000000, which overflows int, all end here.
    if (!code->IsInt()) return std::nullopt;
    return code->GetInt();
}

std::string ServerReply::message() const { return json::textMember(document_, "message"); }

int ServerReply::serverTime(int fallback) const { return json::intMember(document_, "message", fallback); }

const rapidjson::Value* ServerReply::data() const { return json::member(document_, "data"); }

// An empty array still counts as a list, which lets the message reply set the unread count to 0
// instead of keeping the old one.
const rapidjson::Value* ServerReply::dataArray() const {
    const rapidjson::Value* list = data();
    return list && list->IsArray() ? list : nullptr;
}

// Both translations walk the text once, copying quoted text, quoted names and comments unchanged.
#include "server/SqlDialect.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace farmserver {
namespace {

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool wordEquals(std::string_view word, std::string_view upper) {
    if (word.size() != upper.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(word[i])) != upper[i]) return false;
    }
    return true;
}

// Length of the quoted text or comment starting at `at`, or 0 when none starts there.
std::size_t untouchedLength(std::string_view sql, std::size_t at) {
    const char c = sql[at];
    if (c == '\'' || c == '"') {
        // A doubled quote stands for itself inside the quotes.
        std::size_t end = at + 1;
        while (end < sql.size()) {
            if (sql[end] == c) {
                if (end + 1 < sql.size() && sql[end + 1] == c) {
                    end += 2;
                    continue;
                }
                return end + 1 - at;
            }
            ++end;
        }
        return sql.size() - at;
    }
    if (sql.substr(at, 2) == "--") {
        const std::size_t end = sql.find('\n', at);
        return (end == std::string_view::npos ? sql.size() : end) - at;
    }
    if (sql.substr(at, 2) == "/*") {
        const std::size_t end = sql.find("*/", at + 2);
        return (end == std::string_view::npos ? sql.size() : end + 2) - at;
    }
    return 0;
}

// Copies `sql`, handing every stretch outside quotes and comments to `rewrite`.
std::string rewriteOutsideQuotes(std::string_view sql,
                                 const std::function<void(std::string_view, std::string&)>& rewrite) {
    std::string out;
    out.reserve(sql.size() + sql.size() / 4);
    std::size_t plainStart = 0;
    std::size_t at = 0;
    while (at < sql.size()) {
        const std::size_t skipped = untouchedLength(sql, at);
        if (skipped == 0) {
            ++at;
            continue;
        }
        rewrite(sql.substr(plainStart, at - plainStart), out);
        out.append(sql.substr(at, skipped));
        at += skipped;
        plainStart = at;
    }
    rewrite(sql.substr(plainStart), out);
    return out;
}

constexpr std::size_t kNoMatch = std::string_view::npos;

// Where `words` end when they stand at `at`, in any case and spacing; kNoMatch when they do not.
std::size_t wordsEnd(std::string_view plain, std::size_t at, std::initializer_list<std::string_view> words) {
    for (const std::string_view expected : words) {
        while (at < plain.size() && std::isspace(static_cast<unsigned char>(plain[at]))) ++at;
        std::size_t end = at;
        while (end < plain.size() && isWordCharacter(plain[end])) ++end;
        if (!wordEquals(plain.substr(at, end - at), expected)) return kNoMatch;
        at = end;
    }
    return at;
}

// Offers every word outside quotes and comments to `rule`, which writes its replacement and returns
// where the words it replaced end, or kNoMatch to keep the word.
using WordRule = std::function<std::size_t(std::string_view plain, std::size_t at, std::string& out)>;

std::string rewriteWords(std::string_view sql, const WordRule& rule) {
    return rewriteOutsideQuotes(sql, [&rule](std::string_view plain, std::string& out) {
        std::size_t at = 0;
        while (at < plain.size()) {
            if (!isWordCharacter(plain[at])) {
                out += plain[at++];
                continue;
            }
            const std::size_t replaced = rule(plain, at, out);
            if (replaced != kNoMatch) {
                at = replaced;
                continue;
            }
            while (at < plain.size() && isWordCharacter(plain[at])) out += plain[at++];
        }
    });
}

}  // namespace

SqlDialect::Translated SqlDialect::postgresStatement(std::string_view sql) {
    int highest = 0;
    std::string translated = rewriteOutsideQuotes(sql, [&highest](std::string_view plain, std::string& out) {
        std::size_t at = 0;
        while (at < plain.size()) {
            if (plain[at] != '?') {
                out += plain[at++];
                continue;
            }
            std::size_t end = at + 1;
            while (end < plain.size() && std::isdigit(static_cast<unsigned char>(plain[end]))) ++end;
            const int number = end > at + 1 ? std::stoi(std::string(plain.substr(at + 1, end - at - 1))) : highest + 1;
            highest = std::max(highest, number);
            out += '$' + std::to_string(number);
            at = end;
        }
    });
    return {std::move(translated), highest};
}

std::string SqlDialect::postgresSchema(std::string_view sql) {
    return rewriteWords(sql, [](std::string_view plain, std::size_t at, std::string& out) {
        // "INTEGER PRIMARY KEY", however it is spaced, is SQLite's automatic key.
        if (const std::size_t end = wordsEnd(plain, at, {"INTEGER", "PRIMARY", "KEY"}); end != kNoMatch) {
            out += "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
            return end;
        }
        if (const std::size_t end = wordsEnd(plain, at, {"INTEGER"}); end != kNoMatch) {
            out += "BIGINT";
            return end;
        }
        return kNoMatch;
    });
}

std::string SqlDialect::sqliteStatement(std::string_view sql) {
    return rewriteWords(sql, [](std::string_view plain, std::size_t at, std::string& out) {
        const std::size_t end = wordsEnd(plain, at, {"FOR", "UPDATE"});
        if (end == kNoMatch) return kNoMatch;
        while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
        return end;
    });
}

}  // namespace farmserver

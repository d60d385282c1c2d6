// Stricter than the parser on purpose: it takes "19, 19" and a repeated equal length as one
// length, which a proxy in front may not.
#include "server/RequestFraming.h"

#include <boost/beast/core/string.hpp>

#include <algorithm>
#include <iterator>

namespace farmserver {
namespace {

namespace http = boost::beast::http;

constexpr int kBadRequest = 400;
constexpr int kHeaderTooLarge = 431;
constexpr std::size_t kMaxLengthDigits = 18;  // below 2^63

bool plainLength(boost::beast::string_view value) {
    return !value.empty() && value.size() <= kMaxLengthDigits &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int RequestFraming::refusal(const http::fields& fields, const ListenerLimits& limits) {
    if (std::distance(fields.begin(), fields.end()) > limits.maxHeaderFields) return kHeaderTooLarge;

    const auto lengths = fields.equal_range(http::field::content_length);
    const auto codings = fields.equal_range(http::field::transfer_encoding);
    const auto lengthCount = std::distance(lengths.first, lengths.second);
    const auto codingCount = std::distance(codings.first, codings.second);
    if (lengthCount > 1 || codingCount > 1 || (lengthCount == 1 && codingCount == 1)) return kBadRequest;
    if (lengthCount == 1 && !plainLength(lengths.first->value())) return kBadRequest;
    if (codingCount == 1 && !boost::beast::iequals(codings.first->value(), "chunked")) return kBadRequest;
    return 0;
}

}  // namespace farmserver

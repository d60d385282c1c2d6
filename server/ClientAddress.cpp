// Address text through Asio's own parser and printer, so equal addresses always give equal keys.
#include "server/ClientAddress.h"

namespace farmserver {
namespace {

namespace ip = boost::asio::ip;

// Turns addresses into the text that clients are matched and counted by. IPv4 mapped into IPv6 is
// first reduced to plain IPv4, so both forms give one key. The exact form stops there, the
// counting key also cuts IPv6 to its network, and a forwarded entry goes through that same key.
ip::address unmapped(const ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    return address;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string ClientAddress::exact(const ip::address& address) { return unmapped(address).to_string(); }

std::string ClientAddress::of(const ip::address& address) {
    const ip::address plain = unmapped(address);
    if (plain.is_v4()) return plain.to_string();
    ip::address_v6::bytes_type bytes = plain.to_v6().to_bytes();
    // Zeroing the last 8 of 16 bytes leaves the 64-bit network, so its hosts share one count.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return ip::make_address_v6(bytes).to_string() + "/64";
}

std::string ClientAddress::forwarded(std::string_view forwardedFor, const std::string& proxyKey) {
    const auto comma = forwardedFor.rfind(',');
    // Without a comma the whole text is the entry. An empty entry fails to parse and yields
    // proxyKey.
    const std::string last(trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1)));
    boost::system::error_code error;
    const ip::address client = ip::make_address(last, error);
    return error ? proxyKey : of(client);
}

}  // namespace farmserver

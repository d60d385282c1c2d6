// The address a client is known by for per-address limits: IPv4 as written (also when it arrives
// mapped into IPv6), IPv6 by its /64 network, since one host is handed a whole /64. Behind a
// trusted proxy, the client the proxy names.
#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>
#include <string_view>

namespace farmserver {

class ClientAddress {
public:
    // The address itself, IPv4-mapped IPv6 written as IPv4: what a trusted proxy is matched by.
    static std::string exact(const boost::asio::ip::address& address);
    // The key limits count by.
    static std::string of(const boost::asio::ip::address& address);
    // The client a trusted proxy forwards for: the last entry of its X-Forwarded-For (the one the
    // proxy added; earlier ones come from the client and prove nothing). `proxyKey` when there is
    // none or it is not an address.
    static std::string forwarded(std::string_view forwardedFor, const std::string& proxyKey);
};

}  // namespace farmserver

// Refuses a request header whose body framing two HTTP parsers could read differently (how requests
// are smuggled past a proxy) and one with more header fields than allowed. Knows nothing of routing.
#pragma once

#include "server/ListenerLimits.h"

#include <boost/beast/http/fields.hpp>

namespace farmserver {

class RequestFraming {
public:
    // 0 when the header may be served, else the status to refuse it with: 400 for ambiguous
    // framing (a Content-Length list, more than one length, a length that is not plain digits,
    // a transfer coding other than chunked, chunked with a length), 431 for too many fields.
    static int refusal(const boost::beast::http::fields& fields, const ListenerLimits& limits);
};

}  // namespace farmserver

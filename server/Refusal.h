// A refused operation: the non-zero reply code and the Traditional Chinese text shown to the player.
// Thrown by operation handlers; the router turns it into the refusal envelope and rolls back.
// A refusal the client reads more from (the dial's "not enough diamonds") carries its "data".
#pragma once

#include <stdexcept>
#include <string>

namespace farmserver {

enum class RefusalCode : int {
    GameRule = 1,          // the action breaks a game rule (not enough coins, plot not ready, ...)
    DialNoDiamonds = 2,    // reserved: the dial reads code 2 as "not enough diamonds", silently
    AccessKey = 3,         // missing or wrong access key
    Session = 4,           // missing, wrong or expired session
    BadRequest = 5,        // a field is missing or malformed
    UnknownOperation = 6,  // no such operation on this server
    Account = 7,           // login or registration refused
    ServerFault = 9,       // the server failed; nothing was changed
};

class Refusal : public std::runtime_error {
public:
    Refusal(RefusalCode code, const std::string& message, std::string data = {})
        : std::runtime_error(message), code_(code), data_(std::move(data)) {}
    RefusalCode code() const { return code_; }
    // The reply's "data" as JSON; empty for none.
    const std::string& data() const { return data_; }

private:
    RefusalCode code_;
    std::string data_;
};

}  // namespace farmserver

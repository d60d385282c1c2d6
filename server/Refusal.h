// A refused operation: the non-zero reply code and the Traditional Chinese text shown to the player.
// Thrown by operation handlers; the router turns it into the refusal envelope and rolls back.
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
    Refusal(RefusalCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    RefusalCode code() const { return code_; }

private:
    RefusalCode code_;
};

}  // namespace farmserver

// How many failed logins and quick registrations the server takes before it refuses for a while.
// Counted in the database, so every server process that shares it applies the same counts.
#pragma once

namespace farmserver {

struct AttemptLimits {
    // Failed logins per account (or per unknown name, so that a refusal tells nothing about which
    // names exist) and per client address, within a window that starts at the first failure.
    int failedLoginsPerAccount = 10;
    int failedLoginsPerAddress = 30;
    int failedLoginWindowSeconds = 15 * 60;
    // Quick registrations (registration tokens issued) per client address.
    int quickRegistrationsPerAddress = 10;
    int quickRegistrationWindowSeconds = 60 * 60;
};

}  // namespace farmserver

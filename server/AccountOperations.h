// Account and session operations: version check, login, both registrations, the player-record
// refresh, nickname and avatar, account binding and phone verification.
#pragma once

#include "server/AccountStore.h"
#include "server/Operation.h"
#include "server/ServerServices.h"

#include <optional>
#include <string>

namespace farmserver {

class AccountOperations : public OperationFamily {
public:
    explicit AccountOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    void versionCheck(Operation& op) const;
    void login(Operation& op) const;
    void registerAccount(Operation& op) const;
    void refreshPlayer(Operation& op) const;
    void changeNickname(Operation& op) const;
    void changeAvatar(Operation& op) const;
    void issueRegistrationToken(Operation& op) const;
    void quickRegister(Operation& op) const;
    void bindAccount(Operation& op) const;
    void sendPhoneCode(Operation& op) const;
    void confirmPhoneCode(Operation& op) const;

    // The account a login names, if any, and the subject its failures count against: the account,
    // or the name when it has none, so that limits tell nothing about which names exist. Refused
    // when that subject or the client's address has failed too often.
    struct LoginAttempt {
        std::optional<AccountStore::Login> login;
        std::string subject;
    };
    LoginAttempt beginLogin(const Operation& op, const std::string& username) const;
    void countFailedLogin(const Operation& op, const LoginAttempt& attempt) const;

    // Creates the account and its first session; opens the registration reply with its common members.
    void createPlayer(Operation& op, const std::string& username, const StoredPassword& password,
                      bool usernameBound) const;

    ServerServices& services_;
    std::string versionData_;
};

}  // namespace farmserver

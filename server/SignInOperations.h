// The daily sign-in: the seven days' rewards and claiming today's.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class SignInOperations : public OperationFamily {
public:
    explicit SignInOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    void claim(Operation& op) const;

    ServerServices& services_;
    std::string rewardData_;
};

}  // namespace farmserver

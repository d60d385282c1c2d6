// The daily sign-in: the seven days' rewards. Claiming today's reward joins this family.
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
    std::string rewardData_;
};

}  // namespace farmserver

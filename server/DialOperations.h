// The lucky dial: its ten prizes. Spinning joins this family.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class DialOperations : public OperationFamily {
public:
    explicit DialOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    std::string prizeData_;
};

}  // namespace farmserver

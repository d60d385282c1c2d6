// Grades: the experience each grade needs.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class GradeOperations : public OperationFamily {
public:
    explicit GradeOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    std::string gradeData_;
};

}  // namespace farmserver

// Tasks: the catalog, starting the current tasks at login, and the player's progress. Claiming a
// task's reward joins this family.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>

namespace farmserver {

class TaskOperations : public OperationFamily {
public:
    explicit TaskOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    void startTasks(Operation& op) const;
    void progressList(Operation& op) const;

    ServerServices& services_;
    std::string catalogData_;
};

}  // namespace farmserver

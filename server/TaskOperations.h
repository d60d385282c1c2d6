// Tasks: the catalog, starting the current tasks at login, the player's progress, and claiming a
// finished task's reward.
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
    void claim(Operation& op) const;

    ServerServices& services_;
    std::string catalogData_;
};

}  // namespace farmserver

// Messages: the player's message list. The read and deleted marks join this family.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

namespace farmserver {

class MessageOperations : public OperationFamily {
public:
    explicit MessageOperations(ServerServices&) {}
    void addTo(Router& router) override;

private:
    void messageList(Operation& op) const;
};

}  // namespace farmserver

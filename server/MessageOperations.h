// Messages: the player's message list and its read and deleted marks.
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
    void markRead(Operation& op) const;
    void markDeleted(Operation& op) const;
};

}  // namespace farmserver

// Promotion codes: a player claims a code of the data file's table, once, for its rewards and
// messages. New players claim the welcome code this way too.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <string>
#include <string_view>

namespace farmserver {

class PromotionCodeOperations : public OperationFamily {
public:
    explicit PromotionCodeOperations(ServerServices& services) : services_(services) {}
    void addTo(Router& router) override;

    // A code as typed, in the table's form: spaces around it dropped, letters in upper case.
    static std::string normalised(std::string_view typed);

private:
    void claim(Operation& op) const;

    ServerServices& services_;
};

}  // namespace farmserver

// The lucky dial: its ten prizes and a spin, which costs diamonds and grants the prize the server
// draws by the data file's weights.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace farmserver {

class DialOperations : public OperationFamily {
public:
    explicit DialOperations(ServerServices& services);
    void addTo(Router& router) override;

    // The prize a ticket from 0 to the total weight (exclusive) draws: each prize holds as many
    // tickets as its weight, in slot order.
    static const DialPrizeInfo& prizeForTicket(const std::vector<DialPrizeInfo>& prizes, std::uint32_t ticket);

private:
    void spin(Operation& op) const;

    ServerServices& services_;
    std::string prizeData_;
    std::uint32_t totalWeight_ = 0;
};

}  // namespace farmserver

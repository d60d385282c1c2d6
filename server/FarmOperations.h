// The farm: the plot list and the crop list. Planting, reclaiming, pest treatment and harvesting
// join this family.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <cstdint>

namespace farmserver {

class FarmOperations : public OperationFamily {
public:
    explicit FarmOperations(ServerServices& services) : services_(services) {}
    void addTo(Router& router) override;

    // The growth stage the client would show: 1 planted this moment, 2 sapling before two thirds
    // of the growing time, 3 growing, 4 mature.
    static int cropStage(std::int64_t plantedAt, std::int64_t matureAt, std::int64_t now);

private:
    void plotList(Operation& op) const;
    void cropList(Operation& op) const;

    ServerServices& services_;
};

}  // namespace farmserver

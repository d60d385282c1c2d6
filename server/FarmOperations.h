// The farm: the plot and crop lists, and the actions on them (planting, reclaiming, pest
// treatment, harvesting), authoritative on the server's clock.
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
    void plant(Operation& op) const;
    void reclaim(Operation& op) const;
    void treatPests(Operation& op) const;
    void harvest(Operation& op) const;

    ServerServices& services_;
};

}  // namespace farmserver

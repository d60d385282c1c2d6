// Item catalogs (seeds, consumables, harvest and factory products), the player's warehouse lists,
// and trade: buying in the shop and selling from the warehouse, at the catalog's prices only.
#pragma once

#include "server/Operation.h"
#include "server/ServerServices.h"

#include <map>
#include <string>

namespace farmserver {

class ItemOperations : public OperationFamily {
public:
    explicit ItemOperations(ServerServices& services);
    void addTo(Router& router) override;

private:
    void itemCatalog(Operation& op) const;
    void warehouseList(Operation& op) const;
    void buy(Operation& op) const;
    void sell(Operation& op) const;

    ServerServices& services_;
    std::map<int, std::string> catalogData_;  // by stock kind, rendered once
};

}  // namespace farmserver

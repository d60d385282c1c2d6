// What a player holds, one row per stock kind and item. Quantities never go below zero.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace farmserver {

struct StockRow {
    std::int64_t id = 0;  // the warehouse row, sent as "w_id"
    int itemId = 0;
    std::int64_t quantity = 0;
};

class WarehouseStore {
public:
    explicit WarehouseStore(Transaction& tx) : tx_(tx) {}

    void add(std::int64_t accountId, int kind, int itemId, std::int64_t quantity);
    // Takes `quantity` when at least that much is held; false, with nothing taken, otherwise.
    bool take(std::int64_t accountId, int kind, int itemId, std::int64_t quantity);
    // The row of one item, also when it is used up; nothing when the player never held it.
    std::optional<StockRow> find(std::int64_t accountId, int kind, int itemId);
    // Items of one kind with a quantity above zero, by item id.
    std::vector<StockRow> listHeld(std::int64_t accountId, int kind);

private:
    Transaction& tx_;
};

}  // namespace farmserver

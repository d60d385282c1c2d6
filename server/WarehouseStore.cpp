// Warehouse rows: an upsert adds, a conditional update takes, listing skips what is used up.
#include "server/WarehouseStore.h"

namespace farmserver {

// Keeps stock in rows keyed by account, kind and item, with every statement run in the caller's
// transaction. Adding creates the row on the first gain and sums afterwards, so 5 held and 3 added
// makes 8. Taking is a single guarded update, whose change count tells whether it matched. A row
// taken down to zero stays in the table: find still returns it, while listHeld leaves it out.
void WarehouseStore::add(std::int64_t accountId, int kind, int itemId, std::int64_t quantity) {
    tx_.prepare(
           "INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, ?2, ?3, ?4) "
           "ON CONFLICT (account_id, kind, item_id) DO UPDATE SET quantity = warehouse.quantity + excluded.quantity")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(kind))
        .bind(3, static_cast<std::int64_t>(itemId))
        .bind(4, quantity)
        .run();
}

bool WarehouseStore::take(std::int64_t accountId, int kind, int itemId, std::int64_t quantity) {
    // A negative amount would pass the "quantity >= ?4" guard and raise the stock: taking -5 from
    // 2 would leave 7.
    if (quantity < 0) throw DatabaseError("a negative quantity to take");
    tx_.prepare(
           "UPDATE warehouse SET quantity = quantity - ?4 WHERE account_id = ?1 AND kind = ?2 AND item_id = ?3 "
           "AND quantity >= ?4")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(kind))
        .bind(3, static_cast<std::int64_t>(itemId))
        .bind(4, quantity)
        .run();
    // A missing row and too small a holding look the same here: no row changed, so false. With 3
    // held, taking 4 matches nothing and taking 3 leaves 0.
    return tx_.changes() == 1;
}

std::optional<StockRow> WarehouseStore::find(std::int64_t accountId, int kind, int itemId) {
    Statement query = tx_.prepare(
        "SELECT id, item_id, quantity FROM warehouse WHERE account_id = ?1 AND kind = ?2 AND item_id = ?3");
    query.bind(1, accountId).bind(2, static_cast<std::int64_t>(kind)).bind(3, static_cast<std::int64_t>(itemId));
    if (!query.step()) return std::nullopt;
    return StockRow{query.integer(0), static_cast<int>(query.integer(1)), query.integer(2)};
}

std::vector<StockRow> WarehouseStore::listHeld(std::int64_t accountId, int kind) {
    Statement query = tx_.prepare(
        "SELECT id, item_id, quantity FROM warehouse WHERE account_id = ?1 AND kind = ?2 AND quantity > 0 "
        "ORDER BY item_id");
    query.bind(1, accountId).bind(2, static_cast<std::int64_t>(kind));
    std::vector<StockRow> rows;
    while (query.step()) rows.push_back({query.integer(0), static_cast<int>(query.integer(1)), query.integer(2)});
    return rows;
}

}  // namespace farmserver

// The warehouse's four kinds of stock (item kinds 1 seed, 2 harvest, 5 consumable, 4 factory product)
// read alike: what is held, in key order, and what an item is called and fetches per unit.
#pragma once

#include <string>
#include <vector>

struct HeldItem {
    int itemId = 0;
    int quantity = 0;
};

struct WarehouseItemInfo {
    std::string name;
    std::string description;
    // What one unit sells for: the catalog's sell price (a harvest's unit price).
    int unitPrice = 0;
};

class WarehouseStock {
public:
    static constexpr const char* kUnknownName = "未知";

    // The records of a kind in key order, with or without stock.
    static std::vector<HeldItem> of(int itemKind);
    // The quantity held of an item; 0 when there is no record.
    static int quantityOf(int itemKind, int itemId);
    // The catalog's name, description and sell price. A factory product missing from the catalog
    // takes the name and price its stock record came with; any other missing item is "未知", worth 0.
    static WarehouseItemInfo infoOf(int itemKind, int itemId);
};

// The three fertilisers a crop is planted with; each value is also the fertiliser's id in the
// consumable catalog and in the consumable stock.
#pragma once

enum ManureTypeEnum : int {
    ManureBasic = 1,
    ManureMiddle = 2,
    ManureHigh = 3,
};

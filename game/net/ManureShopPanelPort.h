// What the buy reply asks of the open fertiliser shop (Global's `manureShopLayer`). The fertiliser
// shop implements it.
#pragma once

class ManureShopPanelPort {
public:
    virtual ~ManureShopPanelPort() = default;

    // A purchase went through: the shop plants with the fertiliser bought and closes.
    virtual void buySucess() = 0;
};

// What the dial reply asks of the open lucky dial panel (Global's `dailLayer`): turn to the prize
// the server drew and keep what it won. The dial panel implements it.
#pragma once

class DialPanelPort {
public:
    virtual ~DialPanelPort() = default;

    // Turns the dial to stop on the prize slot the server drew.
    virtual void startRotate(int slot) = 0;
    // The prize's kind, amount and item, and the diamonds left after the spin.
    virtual void loadDrawingResult(int type, int amount, int itemId, int remainingDiamonds) = 0;
};

// The open factory panel as Global's `factoryLayer` holds it. No reply calls it yet: the factory's
// replies reach the panel through "ReloadFactoryNotify"; the slot says whether the panel is open.
#pragma once

class FactoryPanelPort {
public:
    virtual ~FactoryPanelPort() = default;
};

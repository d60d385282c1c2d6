// What the data store tells the start screen: a registration has stored the new player. The start
// screen implements it and installs itself with GameDataManage::setStartScreenPort while it is shown.
#pragma once

class StartScreenPort {
public:
    virtual ~StartScreenPort() = default;

    virtual void registerSucess() = 0;
};

// What the data store asks of the server link: the reclaim request and the reloads that follow an
// action. The server link implements it and installs itself with GameDataManage::setRequestPort.
#pragma once

class LandDynamicData;

class StoreRequestPort {
public:
    virtual ~StoreRequestPort() = default;

    virtual void onHttpModifyLandRequest(const LandDynamicData& plot) = 0;
    virtual void onHttpWareHouseSeedRequest() = 0;
    virtual void onHttpWareHouseOutComeRequest() = 0;
    virtual void onHttpWareHouseConsumeRequest() = 0;
    virtual void onHttpWareHouseFactoryOutComeRequest() = 0;
    virtual void onHttpFactoryDynamicRequest() = 0;
    virtual void onHttpUserInfoRequest() = 0;
};

// The server link: one request method and one reply handler per server operation, all sharing the
// framing in LinkSever.cpp. Replies write the data store and reach panels only through Global's slots.
#pragma once

#include <functional>
#include <string>

#include "game/app/ArchiveRequestPort.h"
#include "game/data/StoreRequestPort.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class FormBody;
class GameDataManage;
class ServerReply;
class UserData;

class LinkSever : public StoreRequestPort, public ArchiveRequestPort {
public:
    // A reply handler: the client that carried the exchange and its response (null when none came).
    using ReplyHandler = void (LinkSever::*)(engine::HttpClient* client, const engine::HttpResponse* response);

    // Created on first use; never destroyed.
    static LinkSever* getInstance();

    // Takes the addresses from GameConfig, clears stockChangePending and installs the link as the data
    // store's request port and the resource paths' archive download.
    void initData();
    void releaseData();

    // Shows an alert of `alertType` (AlertType) with `text`; a `returnToStart` of 1 makes dismissing it
    // return to a fresh start screen. Every type but the network error is followed by a refresh of the
    // player record.
    void onHttpErrorMessages(int alertType, const std::string& text, int returnToStart);

    // [SECTION] account and session (LinkSeverAccount.cpp)
    void onHttpVersionCheckingRequest();
    void onHttpVersionCheckingResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    // `password` is the MD5 hex digest of the typed password, or the stored password value.
    void onHttpLoginRequest(const std::string& name, const std::string& password);
    void onHttpLoginResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpRegisterRequest(const std::string& name, const std::string& password);
    void onHttpRegisterResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpUserInfoRequest() override;
    void onHttpUserInfoResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpModifyUserNameRequest(const std::string& nickname);
    void onHttpModifyUserNameResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpModifyUserAvatarRequest(int avatar);
    void onHttpModifyUserAvatarResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpRegisterTokenRequest();
    void onHttpRegisterTokenResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpFlashRegisterRequest(const std::string& token);
    void onHttpFlashRegisterResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpUserBindRequest(const std::string& newName, const std::string& newPassword);
    // Receives the name and password its request sent.
    void onHttpUserBindResponse(engine::HttpClient* client, const engine::HttpResponse* response,
                                const std::string& newName, const std::string& newPassword);
    void onHttpBindPhoneRequest(const std::string& phone);
    void onHttpBindPhoneResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpVerifyPhoneRequest(const std::string& code);
    void onHttpVerifyPhoneResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] downloads (LinkSeverDownloads.cpp)
    void onHttpResourceRequest();
    void onHttpResourceResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpZipRequest() override;
    void onHttpZipResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] catalogs (LinkSeverCatalog.cpp)
    void onHttpStaticSeedRequest();
    void onHttpStaticSeedResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpStaticConsumeRequest();
    void onHttpStaticConsumeResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpStaticOutComeRequest();
    void onHttpStaticOutComeResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpStaticFactoryOutComeRequest();
    void onHttpStaticFactoryOutComeResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] farm (LinkSeverFarm.cpp)
    void onHttpLandDynamicRequest();
    void onHttpLandDynamicResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpCropDynamicRequest();
    void onHttpCropDynamicResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpModifyLandRequest(const LandDynamicData& plot) override;
    void onHttpModifyLandResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] warehouse (LinkSeverTrade.cpp)
    void onHttpWareHouseSeedRequest() override;
    void onHttpWareHouseSeedResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpWareHouseOutComeRequest() override;
    void onHttpWareHouseOutComeResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpWareHouseConsumeRequest() override;
    void onHttpWareHouseConsumeResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpWareHouseFactoryOutComeRequest() override;
    void onHttpWareHouseFactoryOutComeResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] factory (LinkSeverFactory.cpp)
    void onHttpFactoryStaticRequest();
    void onHttpFactoryStaticResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpFactoryDynamicRequest() override;
    void onHttpFactoryDynamicResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] research, grades, tasks, sign-in (LinkSeverProgression.cpp)
    void onHttpResearchListRequest();
    void onHttpResearchListResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    // The player's research levels.
    void onHttpGetGradeinfoRequest();
    void onHttpGetGradeinfoResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    // The experience each grade needs.
    void onHttpGetUserGradeInfoRequest();
    void onHttpGetUserGradeInfoResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpTaskListRequest();
    void onHttpTaskListResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpAcceptTaskRequest();
    void onHttpAcceptTaskResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpGetTaskProgressRequest();
    void onHttpGetTaskProgressResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpSigninRewardRequest();
    void onHttpSigninRewardResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] messages and partners (LinkSeverMessages.cpp)
    // The message list, for the loader and the message panel alike.
    void onHttpMessageExchangeRequestNoStartLayer();
    void onHttpMessageExchangeResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpPartnerItemRequest();
    void onHttpPartnerItemResponse(engine::HttpClient* client, const engine::HttpResponse* response);
    void onHttpGetPartnerStatusRequest();
    void onHttpGetPartnerStatusResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // [SECTION] dial (LinkSeverExtras.cpp)
    void onHttpGetDrawingItemRequest();
    void onHttpGetDrawingItemResponse(engine::HttpClient* client, const engine::HttpResponse* response);

    // Root of every API path (from GameConfig at initData).
    std::string apiBaseUrl;
    // Root of the resource server (from GameConfig at initData).
    std::string resourceBaseUrl;
    // Set by the replies that change the stock; the next warehouse list reply announces the change.
    bool stockChangePending = false;

private:
    using ReplyCallback = std::function<void(engine::HttpClient* client, const engine::HttpResponse* response)>;

    enum class Blocking {
        No,
        Yes,  // the wait overlay covers the screen until the reply removes it
    };
    // What a reply with a "code" other than 0 leads to.
    enum class OnRefusal {
        AlertAndRefresh,  // the server-error alert, then a refresh of the player record
        AlertOnly,        // the refresh's own refusal: no further refresh
        ReturnToStart,    // login and registration: credentials forgotten, the alert returns to the start
        CodeNotRead,      // the version check: "code" is not looked at
    };

    LinkSever();

    // [SECTION] framing helpers (LinkSever.cpp)
    void sendToApi(const char* path, const FormBody& body, ReplyHandler handler, Blocking blocking = Blocking::No);
    void send(std::string url, std::string body, ReplyCallback onReply, Blocking blocking);
    // The common reply steps: true when the reply succeeded and `reply` holds it. Shows the alerts of a
    // failed transfer and of a refusal; `operation` names the reply in the log.
    bool openReply(const engine::HttpResponse* response, ServerReply& reply, const char* operation,
                   OnRefusal onRefusal = OnRefusal::AlertAndRefresh);
    void showRefusal(const std::string& text, OnRefusal onRefusal);
    void showAlert(int alertType, const std::string& text, int returnToStart);
    void removeWaitOverlay();
    // The running start screen takes its next loader step; nothing once it is gone.
    void advanceLoader();

    // The stored player, or a blank record (id -1, no session) before any login.
    static const UserData& player();
    static const std::string& accessKey();
    // The reply's server time, or the client's view of the server clock when the reply has none.
    static int serverTimeOf(const ServerReply& reply);
    static void storeServerTimeOffset(UserData& user, int serverTime);
    static void forgetCredentials();
    static GameDataManage* store();
    static void post(const char* name);

    // [SECTION] warehouse helpers (LinkSeverTrade.cpp)
    // After a purchase, sale or claim, the next list reply announces the change of stock once.
    void announceStockChange(bool factoryProducts);
};

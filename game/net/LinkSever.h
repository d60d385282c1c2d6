// The server link: one public request method per server operation, and a private reply handler for
// each, found through one table of operations {reply handler, path, blocking, refusal rule} whose rows
// each family file adds. The framing the operations share lives in LinkSever.cpp. Replies write the
// data store, reach panels only through the ports in Global's slots, and show alerts and the wait
// overlay through the installed AlertPort.
//
// Adding an operation: its request method (declared below in its family's section), its row in the
// family's table (LinkSever<Family>.cpp) and its private reply handler.
#pragma once

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/data/ArchiveRequestPort.h"
#include "game/data/StoreRequestPort.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class AlertPort;
class CropDynamicData;
class GameNoticePort;
class FormBody;
class GameDataManage;
class ServerReply;
class UserData;

class LinkSever : public StoreRequestPort, public ArchiveRequestPort {
public:
    // Created on first use; lives to the end of the process.
    static LinkSever* getInstance();

    // Takes the addresses from GameConfig, clears stockChangePending and the archive download under
    // way, and installs the link as the data store's request port and the resource paths' archive
    // download.
    void initData();
    void releaseData();
    // The screen's alerts and wait overlay, installed by the application; null uninstalls.
    void setAlertPort(AlertPort* port);
    // What shows the game notice when its reply arrives, installed by the application; null uninstalls.
    void setGameNoticePort(GameNoticePort* port);

    // Shows an alert of `alertType` (AlertType) with `text`; a `returnToStart` of 1 makes dismissing it
    // return to a fresh start screen. Every type but the network error is followed by a refresh of the
    // player record.
    void onHttpErrorMessages(int alertType, const std::string& text, int returnToStart);

    // [SECTION] account and session (LinkSeverAccount.cpp)
    void onHttpVersionCheckingRequest();
    // `password` is the MD5 hex digest of the typed password, or the stored password value.
    void onHttpLoginRequest(const std::string& name, const std::string& password);
    void onHttpRegisterRequest(const std::string& name, const std::string& password);
    void onHttpUserInfoRequest() override;
    void onHttpModifyUserNameRequest(const std::string& nickname);
    void onHttpModifyUserAvatarRequest(int avatar);
    void onHttpRegisterTokenRequest();
    void onHttpFlashRegisterRequest(const std::string& token);
    void onHttpUserBindRequest(const std::string& newName, const std::string& newPassword);
    void onHttpBindPhoneRequest(const std::string& phone);
    void onHttpVerifyPhoneRequest(const std::string& code);

    // [SECTION] downloads (LinkSeverDownloads.cpp)
    void onHttpResourceRequest();
    void onHttpZipRequest() override;

    // [SECTION] catalogs (LinkSeverCatalog.cpp)
    void onHttpStaticSeedRequest();
    void onHttpStaticConsumeRequest();
    void onHttpStaticOutComeRequest();
    void onHttpStaticFactoryOutComeRequest();

    // [SECTION] farm (LinkSeverFarm.cpp)
    void onHttpLandDynamicRequest();
    void onHttpCropDynamicRequest();
    void onHttpModifyLandRequest(const LandDynamicData& plot) override;
    // Plants the seed on the plot with the fertiliser (sent by the fertiliser panels).
    void onHttpAddCropRequest(int landId, int seedId, int fertiliserId);
    // Treats the crop's pest with a spray (tool 5 the strong one, 4 the ordinary one).
    void onHttpModifyCropBugRequest(const CropDynamicData& crop, int tool);
    void onHttpHarvestCropRequest(const CropDynamicData& crop);

    // [SECTION] warehouse, buying and selling (LinkSeverTrade.cpp)
    void onHttpWareHouseSeedRequest() override;
    void onHttpWareHouseOutComeRequest() override;
    void onHttpWareHouseConsumeRequest() override;
    void onHttpWareHouseFactoryOutComeRequest() override;
    // Buys `quantity` of a seed (item kind 1) or a consumable (5); the server takes the price.
    void onHttpBuyItemRequest(int itemKind, int itemId, int quantity);
    void onHttpSellItemRequest(int itemKind, int itemId, int quantity);

    // [SECTION] factory and coin exchange (LinkSeverFactory.cpp)
    void onHttpFactoryStaticRequest();
    void onHttpFactoryDynamicRequest() override;
    // Starts a production of the recipe; the server takes the production cost and the ingredients.
    void onHttpAddFactoryOutComeDynamicRequest(int recipeId);
    // Claims a finished production: its product goes into the warehouse.
    void onHttpGetFactoryOutComeDynamicRequest(int productionId);
    // Buys `coins` coins; the server charges the diamonds they cost.
    void onHttpBuyCoinRequest(int coins);

    // [SECTION] research, grades, tasks, sign-in (LinkSeverProgression.cpp)
    void onHttpResearchListRequest();
    // The player's research levels.
    void onHttpGetGradeinfoRequest();
    // Buys the next level of a research item (sent from the research prompt; the server decides).
    void onHttpResearchUpgradeRequest(int researchId);
    // The experience each grade needs.
    void onHttpGetUserGradeInfoRequest();
    void onHttpTaskListRequest();
    void onHttpAcceptTaskRequest();
    void onHttpGetTaskProgressRequest();
    // Claims the reward of a finished task (sent from the task panel; the panel credits it on success).
    void onHttpClaimTaskRequest(int taskId);
    void onHttpSigninRewardRequest();
    // Claims today's sign-in reward (sent from the sign-in calendar; the calendar shows and credits it).
    void onHttpClaimSignInRequest();

    // [SECTION] messages, partners and promotion codes (LinkSeverMessages.cpp)
    // The message list, for the loader and the message panel alike. Asked for while deletion marks
    // are on their way, it goes when the last of them is answered, so that it never lists a message
    // just deleted.
    void onHttpMessageExchangeRequestNoStartLayer();
    // The read and deleted marks of one message; a failed transfer is shown, and a refused deletion.
    void onHttpMessageExchangeReadRequest(int messageId);
    void onHttpMessageExchangeDeleteRequest(int messageId);
    void onHttpPartnerItemRequest();
    void onHttpGetPartnerStatusRequest();
    // One exchange of a partner item; sent only when both are above 0. The server checks the price.
    void onHttpAmeItemExchangeRequest(int itemId, int quantity);
    void onHttpPromotionCodeRequest(const std::string& code);

    // [SECTION] dial and game notice (LinkSeverExtras.cpp)
    void onHttpGetDrawingItemRequest();
    // Spins the lucky dial: the server takes the cost and draws the prize (sent when 5 diamonds are held).
    void onHttpDailRequest();
    // The operator's announcements, from the announcement address; each reply opens a notice panel.
    // The game scene sends it on entry when today's sign-in reward is claimed, the sign-in award after
    // its reward, the profile panel on the player's request.
    void onHttpGameNoticeRequest();

    // Root of every API path (from GameConfig at initData).
    std::string apiBaseUrl;
    // Root of the resource server (from GameConfig at initData).
    std::string resourceBaseUrl;
    // Set by the replies that change the stock; the next warehouse list reply announces the change.
    bool stockChangePending = false;

private:
    // Tests and the reply fuzzer hand replies to the handlers directly.
    friend class LinkSeverTestAccess;

    // Runs on the reply of its operation once the common reply steps have let it through.
    using ReplyHandler = void (LinkSever::*)(const ServerReply& reply);
    // Runs when the operation did not get through: no reply, a failed transfer, a reply that is not
    // one, a refusal (after its alert).
    using FailureHandler = void (LinkSever::*)();
    using ReplyCallback = std::function<void(const ServerReply& reply)>;
    using ResponseCallback = std::function<void(const engine::HttpResponse* response)>;

    enum class Blocking {
        No,
        Yes,  // the wait overlay covers the screen until the reply removes it
    };
    // What a reply with a "code" other than 0 leads to.
    enum class OnRefusal {
        AlertAndRefresh,  // the server-error alert, then a refresh of the player record
        AlertOnly,        // the refresh's own refusal: no further refresh
        ReturnToStart,    // login and registration: credentials forgotten, the alert returns to the start
        CodeNotRead,      // the version check and the game notice: "code" is not looked at
        BodyNotRead,      // the read mark: nothing of the reply is read, only a failed transfer shows
        ShortOfDiamonds,  // the dial: kShortOfDiamondsCode reaches the handler, without alert or
                          // refresh; every other code as AlertAndRefresh
    };
    // The dial's refusal for too few diamonds, which carries the diamonds the player holds.
    static constexpr int kShortOfDiamondsCode = 2;
    // The server's refusal of a session that a log-in elsewhere replaced or that lapsed.
    static constexpr int kSessionEndedCode = 4;

    // Whether the handler can do anything with a successful reply that has no "data".
    enum class Data {
        Optional,
        Required,  // the version check and the login: without "data" the start screen has no way on
    };

    // What becomes of a request of the operation while an earlier one is still unanswered.
    enum class Repeat {
        Sent,
        Dropped,  // a purchase or a claim the wait overlay does not guard: a second tap would pay or
                  // claim twice
    };

    // One server operation: the handler of its reply, its path under the API base, whether the wait
    // overlay covers the screen while it runs, what a refusal leads to, whether it needs "data", what
    // else must happen when it does not get through (most operations: nothing beyond the alerts), and
    // whether it may be asked for again before its answer.
    struct Operation {
        ReplyHandler handler;
        const char* path;
        Blocking blocking = Blocking::No;
        OnRefusal onRefusal = OnRefusal::AlertAndRefresh;
        Data data = Data::Optional;
        FailureHandler onFailure = nullptr;
        Repeat repeat = Repeat::Sent;
    };

    friend class engine::Singleton<LinkSever>;
    LinkSever();
    ~LinkSever() override;

    // [SECTION] the table of operations: each family's rows (in its own file), collected in one table
    static std::span<const Operation> accountOperations();
    static std::span<const Operation> catalogOperations();
    static std::span<const Operation> farmOperations();
    static std::span<const Operation> tradeOperations();
    static std::span<const Operation> factoryOperations();
    static std::span<const Operation> progressionOperations();
    static std::span<const Operation> messageOperations();
    static std::span<const Operation> extraOperations();
    static const std::vector<Operation>& operations();
    // The row whose reply `handler` takes; every handler a request names has one.
    static const Operation& operationOf(ReplyHandler handler);

    // [SECTION] framing (LinkSever.cpp)
    // Sends the operation whose reply `handler` takes, with `body`; its row says the rest.
    void request(ReplyHandler handler, const FormBody& body);
    // The same for an operation whose reply needs what its request sent: `onReply` takes the row's
    // handler's place.
    void request(const Operation& operation, const FormBody& body, ReplyCallback onReply);
    void send(std::string url, std::string body, ResponseCallback onResponse, Blocking blocking);
    // Removes the wait overlay of a blocking operation, then the common reply steps: true when `reply`
    // holds a reply for the handler. Shows the alerts of a failed transfer and of a refusal; a reply
    // that cannot be read (not a JSON object, a "code" that is not an integer, no "data" that the
    // operation requires) counts as a failed transfer.
    bool receive(const Operation& operation, const engine::HttpResponse* response, ServerReply& reply);
    // The network-error alert for a reply of `operation` that cannot be read; `why` goes to the log.
    void rejectUnreadable(const Operation& operation, const char* why);
    void showRefusal(int code, const std::string& text, OnRefusal onRefusal);
    void showAlert(int alertType, const std::string& text, int returnToStart);
    // The running start screen takes its next loader step; nothing once it is gone.
    void advanceLoader();

    // "user_id=<id>", then `between`, then "sess_key=<key>": the stored player's session fields around
    // the fields an operation puts between them.
    static FormBody sessionFields(const FormBody& between);
    static FormBody sessionFields();
    // The stored player, or a blank record (id -1, no session) before any login.
    static const UserData& player();
    static const std::string& accessKey();
    // The reply's server time, or the client's view of the server clock when the reply has none.
    static int serverTimeOf(const ServerReply& reply);
    static void storeServerTimeOffset(UserData& user, int serverTime);
    static void forgetCredentials();
    static GameDataManage* store();
    static void post(const char* name);

    // [SECTION] account and session replies (LinkSeverAccount.cpp)
    void onHttpVersionCheckingResponse(const ServerReply& reply);
    void onHttpLoginResponse(const ServerReply& reply);
    void onHttpRegisterResponse(const ServerReply& reply);
    void onHttpUserInfoResponse(const ServerReply& reply);
    void onHttpModifyUserNameResponse(const ServerReply& reply);
    void onHttpModifyUserAvatarResponse(const ServerReply& reply);
    void onHttpRegisterTokenResponse(const ServerReply& reply);
    void onHttpFlashRegisterResponse(const ServerReply& reply);
    // The quick registration stopped short of a player: the start screen offers it again.
    void registrationFailed();
    // Receives the name and password its request sent.
    void onHttpUserBindResponse(const ServerReply& reply, const std::string& newName, const std::string& newPassword);
    void onHttpBindPhoneResponse(const ServerReply& reply);
    void onHttpVerifyPhoneResponse(const ServerReply& reply);

    // [SECTION] download replies (LinkSeverDownloads.cpp): files, not JSON, so outside the table
    void onHttpResourceResponse(const engine::HttpResponse* response);
    void onHttpZipResponse(const engine::HttpResponse* response);
    // On the worker: the partner pictures of the archive into `folder`, within the archive's caps.
    static void unpackPictureArchive(std::span<const char> bytes, const std::string& folder);

    // [SECTION] catalog replies (LinkSeverCatalog.cpp)
    void onHttpStaticSeedResponse(const ServerReply& reply);
    void onHttpStaticConsumeResponse(const ServerReply& reply);
    void onHttpStaticOutComeResponse(const ServerReply& reply);
    void onHttpStaticFactoryOutComeResponse(const ServerReply& reply);

    // [SECTION] farm replies (LinkSeverFarm.cpp)
    void onHttpLandDynamicResponse(const ServerReply& reply);
    void onHttpCropDynamicResponse(const ServerReply& reply);
    void onHttpModifyLandResponse(const ServerReply& reply);
    void onHttpAddCropResponse(const ServerReply& reply);
    void onHttpModifyCropBugResponse(const ServerReply& reply);
    void onHttpHarvestCropResponse(const ServerReply& reply);

    // [SECTION] warehouse, buying and selling replies (LinkSeverTrade.cpp)
    void onHttpWareHouseSeedResponse(const ServerReply& reply);
    void onHttpWareHouseOutComeResponse(const ServerReply& reply);
    void onHttpWareHouseConsumeResponse(const ServerReply& reply);
    void onHttpWareHouseFactoryOutComeResponse(const ServerReply& reply);
    // The kind's stock and the player are fetched again; an open fertiliser shop plants.
    void onHttpBuyItemResponse(const ServerReply& reply);
    // The kind's stock and the player are fetched again.
    void onHttpSellItemResponse(const ServerReply& reply);
    // After a purchase, sale or claim, the next list reply announces the change of stock once.
    void announceStockChange(bool factoryProducts);

    // [SECTION] factory and coin exchange replies (LinkSeverFactory.cpp)
    void onHttpFactoryStaticResponse(const ServerReply& reply);
    void onHttpFactoryDynamicResponse(const ServerReply& reply);
    // Files the new production and takes its ingredients and the production cost from the client's copy.
    void onHttpAddFactoryDynamicResponse(const ServerReply& reply);
    // The production leaves; the factory products and the player are fetched again.
    void onHttpGetFactoryDynamicResponse(const ServerReply& reply);
    void onHttpBuyCoinResponse(const ServerReply& reply);

    // [SECTION] research, grades, tasks, sign-in replies (LinkSeverProgression.cpp)
    void onHttpResearchListResponse(const ServerReply& reply);
    void onHttpGetGradeinfoResponse(const ServerReply& reply);
    void onHttpResearchUpgradeResponse(const ServerReply& reply);
    void onHttpGetUserGradeInfoResponse(const ServerReply& reply);
    void onHttpTaskListResponse(const ServerReply& reply);
    void onHttpAcceptTaskResponse(const ServerReply& reply);
    void onHttpGetTaskProgressResponse(const ServerReply& reply);
    void onHttpClaimTaskResponse(const ServerReply& reply);
    void onHttpSigninRewardResponse(const ServerReply& reply);
    void onHttpClaimSignInResponse(const ServerReply& reply);

    // [SECTION] message, partner and promotion code replies (LinkSeverMessages.cpp)
    void onHttpMessageExchangeResponse(const ServerReply& reply);
    // A mark's success carries nothing the client keeps.
    void onHttpMessageExchangeReadResponse(const ServerReply&) {}
    void onHttpMessageExchangeDeleteResponse(const ServerReply&) {}
    // A deletion mark was answered, or failed: the last one lets a waiting message list go.
    void messageDeleteAnswered();
    void onHttpPartnerItemResponse(const ServerReply& reply);
    void onHttpGetPartnerStatusResponse(const ServerReply& reply);
    void onHttpAmeItemExchangeResponse(const ServerReply& reply);
    void onHttpPromotionCodeResponse(const ServerReply& reply);

    // [SECTION] dial and game notice replies (LinkSeverExtras.cpp)
    void onHttpGetDrawingItemResponse(const ServerReply& reply);
    void onHttpDailResponse(const ServerReply& reply);
    // Not the envelope: the whole document is the notice.
    void onHttpGameNoticeResponse(const ServerReply& reply);

    AlertPort* alertPort_ = nullptr;
    // The picture archive is being downloaded or unpacked.
    bool archiveUnderWay_ = false;
    GameNoticePort* gameNoticePort_ = nullptr;
    // The operations of Repeat::Dropped with a request on its way.
    std::set<const Operation*> unanswered_;
    // Deletion marks sent and not yet answered, and whether a message list waits for them.
    int messageDeletesInFlight_ = 0;
    bool messageListWaiting_ = false;
};

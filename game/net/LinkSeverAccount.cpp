// Account and session operations: version check, login, registrations, the player-record refresh,
// nickname and avatar changes, account and phone binding. Credentials are written, never logged.
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/JsonFields.h"
#include "game/data/LocationGameData.h"
#include "game/data/NotificationNames.h"
#include "game/data/StartScreenPort.h"
#include "game/data/UserData.h"
#include "game/net/AlertPort.h"
#include "game/net/AppVersion.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ServerReply.h"

namespace {

// Takes a player from the start screen into a session and keeps the account record current
// afterwards. Each request builds a form body and names its reply handler, whose row in
// accountOperations() supplies the path and the treatment of refusals; the handler then updates
// the store or the saved credentials. Login and both registrations put the server clock offset on
// the record before the store gets it. Quick registration is a chain in which the token reply
// sends the second request. Phone binding has an order too: confirming the code sends back the
// codeHandle from the first reply.
constexpr const char* kUpdateRequiredText = "請更新至最新版本";
constexpr const char* kMaintenanceText = "伺服噐維護中";
constexpr const char* kAccountBoundText = "帳戶綁定成功！";
constexpr const char* kPhoneBoundText = "電話綁定成功！";

// May be null when no start screen is set, so each caller in this file tests the result before
// using it.
StartScreenPort* startScreen() { return Global::getInstance()->startLayer; }

}  // namespace

std::span<const LinkSever::Operation> LinkSever::accountOperations() {
    // Static storage keeps the rows alive behind the returned span. The handler pointer ties a
    // request to its row, so a new request needs a row here unless it passes its own Operation, as
    // the account binding does.
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpVersionCheckingResponse, "Status/getServerVersion", Blocking::No, OnRefusal::CodeNotRead,
         Data::Required},
        {&LinkSever::onHttpLoginResponse, "User/login", Blocking::No, OnRefusal::ReturnToStart, Data::Required},
        {&LinkSever::onHttpRegisterResponse, "User/register", Blocking::No, OnRefusal::ReturnToStart},
        {&LinkSever::onHttpUserInfoResponse, "User/view_s", Blocking::No, OnRefusal::AlertOnly},
        {&LinkSever::onHttpModifyUserNameResponse, "User/addUserNickname", Blocking::Yes},
        {&LinkSever::onHttpModifyUserAvatarResponse, "User/updataHeader", Blocking::Yes},
        // A quick registration that gets no token or no account has the start screen offer it again.
        {&LinkSever::onHttpRegisterTokenResponse, "user/requestRegisterToken", Blocking::No,
         OnRefusal::AlertAndRefresh, Data::Required, &LinkSever::registrationFailed},
        {&LinkSever::onHttpFlashRegisterResponse, "user/flashregister", Blocking::No, OnRefusal::ReturnToStart,
         Data::Required, &LinkSever::registrationFailed},
        {&LinkSever::onHttpBindPhoneResponse, "user/fireSMSVeriCode_s"},
        {&LinkSever::onHttpVerifyPhoneResponse, "user/confirmSMSVeriCode_s"},
    };
    return kRows;
}

// [SECTION] version check

void LinkSever::onHttpVersionCheckingRequest() {
    // Only the access key is sent, because the check can run before there is a player with session
    // fields.
    request(&LinkSever::onHttpVersionCheckingResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpVersionCheckingResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    // This operation's row has CodeNotRead, so the handler itself decides whether the reply is
    // usable. If one of the four members is missing, it neither warns nor starts the animation.
    if (!data || !json::hasMembers(*data, {"APIVersion", "minGameVersion", "suspended", "terminated"})) return;
    // The order of the tests is their priority: a service both terminated and suspended shows the
    // update alert, and either flag outranks the version test. An alert also ends the check, so
    // the start animation does not run behind it.
    if (json::isTrue(*data, "terminated")) {
        showAlert(AlertUpdateRequired, kUpdateRequiredText, 0);
    } else if (json::isTrue(*data, "suspended")) {
        showAlert(AlertMessage, kMaintenanceText, 0);
    } else if (json::atoiMember(*data, "minGameVersion") > kGameVersionNumber) {
        // The minimum must be strictly above this build: if kGameVersionNumber were 12, a minimum
        // of 13 would stop here and a minimum of 12 would go on.
        showAlert(AlertUpdateRequired, kUpdateRequiredText, 0);
    } else if (std::shared_ptr<UserData> user = store()->getUserDynamicData()) {
        // With a player already in the store, the check refreshes only the clock offset and the
        // promo code switch; the start screen is left alone.
        storeServerTimeOffset(*user, serverTimeOf(reply));
        user->promoCodeEnabled = json::isTrue(*data, "promocodeenable");
    } else if (StartScreenPort* start = startScreen()) {
        start->initAnimation();
    }
}

// [SECTION] login and registrations

void LinkSever::onHttpLoginRequest(const std::string& name, const std::string& password) {
    FormBody body;
    body.playerText("username", name).playerText("password", password).field("pky", accessKey());
    request(&LinkSever::onHttpLoginResponse, body);
}

void LinkSever::onHttpLoginResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    std::shared_ptr<UserData> user = UserData::fromLoginReply(*reply.data());
    if (!user) return;
    // Set before the store receives the record, so whatever reads the record from there finds the
    // offset in place.
    storeServerTimeOffset(*user, serverTimeOf(reply));
    store()->setUserDynamicData(user);
    // Last, so that the load layer starts with the player already in the store.
    if (StartScreenPort* start = startScreen()) start->enterLoadLayer();
}

void LinkSever::onHttpRegisterRequest(const std::string& name, const std::string& password) {
    FormBody body;
    body.playerText("userName", name).playerText("password", password);
    request(&LinkSever::onHttpRegisterResponse, body);
}

void LinkSever::onHttpRegisterResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    std::shared_ptr<UserData> user = UserData::fromRegisterReply(*reply.data());
    if (!user) return;
    storeServerTimeOffset(*user, serverTimeOf(reply));
    store()->registerData(user);
}

void LinkSever::onHttpRegisterTokenRequest() {
    request(&LinkSever::onHttpRegisterTokenResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpRegisterTokenResponse(const ServerReply& reply) {
    // The pointer is not tested: Data::Required in this operation's row is what promises the data,
    // and onHttpFlashRegisterResponse() relies on its own row in the same way. Keep both flags
    // while the handlers dereference directly.
    onHttpFlashRegisterRequest(json::textMember(*reply.data(), "token"));
}

void LinkSever::onHttpFlashRegisterRequest(const std::string& token) {
    FormBody body;
    body.field("pky", accessKey()).field("token", token);
    request(&LinkSever::onHttpFlashRegisterResponse, body);
}

void LinkSever::onHttpFlashRegisterResponse(const ServerReply& reply) {
    const rapidjson::Value& data = *reply.data();
    std::shared_ptr<UserData> user = UserData::fromFlashRegisterReply(data);
    if (!user) {
        // Covers a reply that has data but yields no account; failures found before the handler
        // runs reach registrationFailed() through the row instead.
        registrationFailed();
        return;
    }
    storeServerTimeOffset(*user, serverTimeOf(reply));
    LocationGameData* local = LocationGameData::getInstance();
    // The request carried only a token, so the player has never seen this name and password. They
    // are saved here because onHttpUserBindRequest() later has to send them as the old pair.
    local->setUserName(json::textMember(data, "u_username"));
    local->setUserPassword(json::textMember(data, "pre_password"));
    local->setFristLogin();
    store()->registerData(user);
}

void LinkSever::registrationFailed() {
    if (StartScreenPort* start = startScreen()) start->registerFailed();
}

// [SECTION] player record

void LinkSever::onHttpUserInfoRequest() {
    // The harvest and production claim handlers call this too, to fetch the totals that their own
    // replies do not supply.
    request(&LinkSever::onHttpUserInfoResponse, sessionFields(FormBody().field("pky", accessKey())));
}

// The partner points, when the record carries them, are set before the notifications announce them:
// the plant essence a production earns reaches the client no other way.
void LinkSever::onHttpUserInfoResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    std::shared_ptr<UserData> fresh = UserData::fromUserInfoReply(*reply.data());
    if (!fresh) return;
    // Must stay below the null test on fresh: the dereference relies on fromUserInfoReply() giving
    // no record when "userInfo" is absent.
    const rapidjson::Value& record = *json::member(*reply.data(), "userInfo");
    if (json::member(record, "ame_point")) store()->modifyAmePoint(json::atoiMember(record, "ame_point"));
    store()->modifyUserInfo(fresh);
}

void LinkSever::onHttpModifyUserNameRequest(const std::string& nickname) {
    FormBody body;
    body.field("uid", player().id).playerText("nickname", nickname).field("pky", accessKey()).append(sessionFields());
    request(&LinkSever::onHttpModifyUserNameResponse, body);
}

void LinkSever::onHttpModifyUserNameResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    std::shared_ptr<UserData> fresh = UserData::fromAccountReply(*reply.data());
    std::shared_ptr<UserData> user = store()->getUserDynamicData();
    if (!fresh || !user) return;
    // Only the nickname is copied, so the rest of the current record stays as it was. The
    // notification comes after the assignment so that its listeners read the new name.
    user->nickname = fresh->nickname;
    post(kUserNameChangeNotify);
}

void LinkSever::onHttpModifyUserAvatarRequest(int avatar) {
    FormBody body;
    body.field("uid", player().id).field("Hid", avatar).field("pky", accessKey()).append(sessionFields());
    request(&LinkSever::onHttpModifyUserAvatarResponse, body);
}

void LinkSever::onHttpModifyUserAvatarResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    if (std::shared_ptr<UserData> fresh = UserData::fromAccountReply(*reply.data())) store()->modifyUserInfo(fresh);
}

// [SECTION] account and phone binding

void LinkSever::onHttpUserBindRequest(const std::string& newName, const std::string& newPassword) {
    // Outside the table: its reply needs the name and password this request sends.
    static constexpr Operation kUserBind{nullptr, "user/allocateUsernamePW_s"};
    LocationGameData* local = LocationGameData::getInstance();
    FormBody body = sessionFields();
    body.field("pky", accessKey());
    // The old pair comes from the saved credentials, not from the player, who supplies only the
    // new pair.
    body.playerText("oldUsername ", local->getUserName()).playerText("oldPassword", local->getUserPassword());
    body.playerText("newUsername ", newName).playerText("newPassword", newPassword);
    // The new name and password are captured by value, since the caller's strings may be gone when
    // the reply arrives.
    request(kUserBind, body, [this, newName, newPassword](const ServerReply& reply) {
        onHttpUserBindResponse(reply, newName, newPassword);
    });
}

void LinkSever::onHttpUserBindResponse(const ServerReply& reply, const std::string& newName,
                                       const std::string& newPassword) {
    if (!reply.data()) return;
    LocationGameData* local = LocationGameData::getInstance();
    // The saved pair changes only once the server has answered with data. After a failed attempt
    // the old pair is still there, and the next attempt can send it again.
    local->setUserName(newName);
    local->setUserPassword(newPassword);
    onHttpErrorMessages(AlertMessage, kAccountBoundText, 0);
}

void LinkSever::onHttpBindPhoneRequest(const std::string& phone) {
    FormBody body = sessionFields();
    body.field("pky", accessKey()).field("countrycode ", "").playerText("phoneno", phone);
    request(&LinkSever::onHttpBindPhoneResponse, body);
}

void LinkSever::onHttpBindPhoneResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    // The handle has to outlast this reply, because onHttpVerifyPhoneRequest() sends it with the
    // code the player enters.
    if (std::shared_ptr<UserData> user = store()->getUserDynamicData())
        user->codeHandle = json::textMember(*reply.data(), "codeHandle");
}

void LinkSever::onHttpVerifyPhoneRequest(const std::string& code) {
    FormBody body = sessionFields();
    body.field("pky", accessKey()).field("codeHandle ", player().codeHandle).playerText("code", code);
    request(&LinkSever::onHttpVerifyPhoneResponse, body);
}

void LinkSever::onHttpVerifyPhoneResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    onHttpErrorMessages(AlertMessage, kPhoneBoundText, 0);
}

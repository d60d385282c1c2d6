// Account and session operations: version check, login, registrations, the player-record refresh,
// nickname and avatar changes, account and phone binding. Credentials are written, never logged.
#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "game/app/AppVersion.h"
#include "game/app/Global.h"
#include "game/app/LocationGameData.h"
#include "game/app/NotificationNames.h"
#include "game/app/StartScreenPort.h"
#include "game/data/GameDataManage.h"
#include "game/data/JsonFields.h"
#include "game/data/UserData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ServerReply.h"
#include "game/ui/GameAlert.h"

namespace {

constexpr const char* kVersionPath = "Status/getServerVersion";
constexpr const char* kLoginPath = "User/login";
constexpr const char* kRegisterPath = "User/register";
constexpr const char* kUserInfoPath = "User/view_s";
constexpr const char* kNicknamePath = "User/addUserNickname";
constexpr const char* kAvatarPath = "User/updataHeader";
constexpr const char* kRegisterTokenPath = "user/requestRegisterToken";
constexpr const char* kFlashRegisterPath = "user/flashregister";
constexpr const char* kBindPath = "user/allocateUsernamePW_s";
constexpr const char* kBindPhonePath = "user/fireSMSVeriCode_s";
constexpr const char* kVerifyPhonePath = "user/confirmSMSVeriCode_s";

constexpr const char* kUpdateRequiredText = "請更新至最新版本";
constexpr const char* kMaintenanceText = "伺服噐維護中";
constexpr const char* kAccountBoundText = "帳戶綁定成功！";
constexpr const char* kPhoneBoundText = "電話綁定成功！";

StartScreenPort* startScreen() { return Global::getInstance()->startLayer; }

}  // namespace

// [SECTION] version check

void LinkSever::onHttpVersionCheckingRequest() {
    sendToApi(kVersionPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpVersionCheckingResponse);
}

void LinkSever::onHttpVersionCheckingResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kVersionPath, OnRefusal::CodeNotRead)) return;
    const rapidjson::Value* data = reply.data();
    if (!data || !json::hasMembers(*data, {"APIVersion", "minGameVersion", "suspended", "terminated"})) return;
    if (json::isTrue(*data, "terminated")) {
        showAlert(AlertUpdateRequired, kUpdateRequiredText, 0);
    } else if (json::isTrue(*data, "suspended")) {
        showAlert(AlertMessage, kMaintenanceText, 0);
    } else if (json::atoiMember(*data, "minGameVersion") > kGameVersionNumber) {
        showAlert(AlertUpdateRequired, kUpdateRequiredText, 0);
    } else if (std::shared_ptr<UserData> user = store()->getUserDynamicData()) {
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
    sendToApi(kLoginPath, body, &LinkSever::onHttpLoginResponse);
}

void LinkSever::onHttpLoginResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kLoginPath, OnRefusal::ReturnToStart) || !reply.data()) return;
    std::shared_ptr<UserData> user = UserData::fromLoginReply(*reply.data());
    if (!user) return;
    storeServerTimeOffset(*user, serverTimeOf(reply));
    store()->setUserDynamicData(user);
    if (StartScreenPort* start = startScreen()) start->enterLoadLayer();
}

void LinkSever::onHttpRegisterRequest(const std::string& name, const std::string& password) {
    FormBody body;
    body.playerText("userName", name).playerText("password", password);
    sendToApi(kRegisterPath, body, &LinkSever::onHttpRegisterResponse);
}

void LinkSever::onHttpRegisterResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kRegisterPath, OnRefusal::ReturnToStart) || !reply.data()) return;
    std::shared_ptr<UserData> user = UserData::fromRegisterReply(*reply.data());
    if (!user) return;
    storeServerTimeOffset(*user, serverTimeOf(reply));
    store()->registerData(user);
}

void LinkSever::onHttpRegisterTokenRequest() {
    sendToApi(kRegisterTokenPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpRegisterTokenResponse);
}

void LinkSever::onHttpRegisterTokenResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kRegisterTokenPath) || !reply.data()) return;
    onHttpFlashRegisterRequest(json::textMember(*reply.data(), "token"));
}

void LinkSever::onHttpFlashRegisterRequest(const std::string& token) {
    FormBody body;
    body.field("pky", accessKey()).field("token", token);
    sendToApi(kFlashRegisterPath, body, &LinkSever::onHttpFlashRegisterResponse);
}

void LinkSever::onHttpFlashRegisterResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kFlashRegisterPath, OnRefusal::ReturnToStart) || !reply.data()) return;
    const rapidjson::Value& data = *reply.data();
    std::shared_ptr<UserData> user = UserData::fromFlashRegisterReply(data);
    if (!user) return;
    storeServerTimeOffset(*user, serverTimeOf(reply));
    LocationGameData* local = LocationGameData::getInstance();
    local->setUserName(json::textMember(data, "u_username"));
    local->setUserPassword(json::textMember(data, "pre_password"));
    local->setFristLogin();
    store()->registerData(user);
}

// [SECTION] player record

void LinkSever::onHttpUserInfoRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("pky", accessKey()).field("sess_key", user.sessKey);
    sendToApi(kUserInfoPath, body, &LinkSever::onHttpUserInfoResponse);
}

void LinkSever::onHttpUserInfoResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kUserInfoPath, OnRefusal::AlertOnly) || !reply.data()) return;
    if (std::shared_ptr<UserData> fresh = UserData::fromUserInfoReply(*reply.data())) store()->modifyUserInfo(fresh);
}

void LinkSever::onHttpModifyUserNameRequest(const std::string& nickname) {
    const UserData& user = player();
    FormBody body;
    body.field("uid", user.id).playerText("nickname", nickname).field("pky", accessKey());
    body.field("user_id", user.id).field("sess_key", user.sessKey);
    sendToApi(kNicknamePath, body, &LinkSever::onHttpModifyUserNameResponse, Blocking::Yes);
}

void LinkSever::onHttpModifyUserNameResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    removeWaitOverlay();
    ServerReply reply;
    if (!openReply(response, reply, kNicknamePath) || !reply.data()) return;
    std::shared_ptr<UserData> fresh = UserData::fromAccountReply(*reply.data());
    std::shared_ptr<UserData> user = store()->getUserDynamicData();
    if (!fresh || !user) return;
    user->nickname = fresh->nickname;
    post(kUserNameChangeNotify);
}

void LinkSever::onHttpModifyUserAvatarRequest(int avatar) {
    const UserData& user = player();
    FormBody body;
    body.field("uid", user.id).field("Hid", avatar).field("pky", accessKey());
    body.field("user_id", user.id).field("sess_key", user.sessKey);
    sendToApi(kAvatarPath, body, &LinkSever::onHttpModifyUserAvatarResponse, Blocking::Yes);
}

void LinkSever::onHttpModifyUserAvatarResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    removeWaitOverlay();
    ServerReply reply;
    if (!openReply(response, reply, kAvatarPath) || !reply.data()) return;
    if (std::shared_ptr<UserData> fresh = UserData::fromAccountReply(*reply.data())) store()->modifyUserInfo(fresh);
}

// [SECTION] account and phone binding

void LinkSever::onHttpUserBindRequest(const std::string& newName, const std::string& newPassword) {
    const UserData& user = player();
    LocationGameData* local = LocationGameData::getInstance();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    body.playerText("oldUsername ", local->getUserName()).playerText("oldPassword", local->getUserPassword());
    body.playerText("newUsername ", newName).playerText("newPassword", newPassword);
    send(apiBaseUrl + kBindPath, body.text(),
         [this, newName, newPassword](engine::HttpClient* client, const engine::HttpResponse* response) {
             onHttpUserBindResponse(client, response, newName, newPassword);
         },
         Blocking::No);
}

void LinkSever::onHttpUserBindResponse(engine::HttpClient*, const engine::HttpResponse* response,
                                       const std::string& newName, const std::string& newPassword) {
    ServerReply reply;
    if (!openReply(response, reply, kBindPath) || !reply.data()) return;
    LocationGameData* local = LocationGameData::getInstance();
    local->setUserName(newName);
    local->setUserPassword(newPassword);
    onHttpErrorMessages(AlertMessage, kAccountBoundText, 0);
}

void LinkSever::onHttpBindPhoneRequest(const std::string& phone) {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    body.field("countrycode ", "").playerText("phoneno", phone);
    sendToApi(kBindPhonePath, body, &LinkSever::onHttpBindPhoneResponse);
}

void LinkSever::onHttpBindPhoneResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kBindPhonePath) || !reply.data()) return;
    if (std::shared_ptr<UserData> user = store()->getUserDynamicData())
        user->codeHandle = json::textMember(*reply.data(), "codeHandle");
}

void LinkSever::onHttpVerifyPhoneRequest(const std::string& code) {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    body.field("codeHandle ", user.codeHandle).playerText("code", code);
    sendToApi(kVerifyPhonePath, body, &LinkSever::onHttpVerifyPhoneResponse);
}

void LinkSever::onHttpVerifyPhoneResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kVerifyPhonePath) || !reply.data()) return;
    onHttpErrorMessages(AlertMessage, kPhoneBoundText, 0);
}

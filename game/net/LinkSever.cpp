// The framing every operation shares: the table of operations, how a request is built and sent, the
// wait overlay, the common reply steps with their two alerts, and the server clock. Logs name the
// operation's path, never a body.
#include "game/net/LinkSever.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/core/DeviceClock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Singleton.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/LocationGameData.h"
#include "game/data/ServerClock.h"
#include "game/data/StartScreenPort.h"
#include "game/data/TextureMapper.h"
#include "game/data/UserData.h"
#include "game/net/AlertPort.h"
#include "game/net/FormBody.h"
#include "game/net/GameConfig.h"
#include "game/net/ServerReply.h"

namespace {

// Carries requests out and replies back, with each operation's table row deciding the treatment. A
// request passes the repeat check, then send shows any overlay and hands it to the HTTP client. On
// completion, receive filters the reply, and either the handler or the row's failure hook runs.
// Failed transfers and refusals meet in showAlert, which needs an installed port to reach the
// screen.
int clampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

// [SECTION] life cycle

LinkSever* LinkSever::getInstance() { return engine::Singleton<LinkSever>::instance(); }

// Copies the addresses from GameConfig at first use of the link, so settings loaded later take
// effect only when initData runs again.
LinkSever::LinkSever() { initData(); }

// Only the tests' reset ends the link; what it installed goes with it.
LinkSever::~LinkSever() {
    GameDataManage::setRequestPort(nullptr);
    TextureMapper::setArchiveRequestPort(nullptr);
}

void LinkSever::initData() {
    const GameConfig& config = GameConfig::getInstance();
    apiBaseUrl = config.apiBaseUrl;
    resourceBaseUrl = config.resourceBaseUrl;
    stockChangePending = false;
    archiveUnderWay_ = false;
    unanswered_.clear();
    messageDeletesInFlight_ = 0;
    messageListWaiting_ = false;
    GameDataManage::setRequestPort(this);
    TextureMapper::setArchiveRequestPort(this);
}

void LinkSever::releaseData() {
    // The installed ports stay, but a request sent after this would have a path and no host until
    // initData runs again.
    apiBaseUrl.clear();
    stockChangePending = false;
}

void LinkSever::setAlertPort(AlertPort* port) { alertPort_ = port; }

void LinkSever::setGameNoticePort(GameNoticePort* port) { gameNoticePort_ = port; }

// [SECTION] the table of operations

const std::vector<LinkSever::Operation>& LinkSever::operations() {
    // Built once and never changed afterwards, so references and pointers to its rows stay valid.
    // Pending callbacks and unanswered_ both depend on that.
    static const std::vector<Operation> table = [] {
        std::vector<Operation> rows;
        for (std::span<const Operation> family :
             {accountOperations(), catalogOperations(), farmOperations(), tradeOperations(), factoryOperations(),
              progressionOperations(), messageOperations(), extraOperations()})
            rows.insert(rows.end(), family.begin(), family.end());
        return rows;
    }();
    return table;
}

const LinkSever::Operation& LinkSever::operationOf(ReplyHandler handler) {
    const std::vector<Operation>& table = operations();
    // The first match wins, so a handler must not be shared by two rows.
    auto row = std::find_if(table.begin(), table.end(), [handler](const Operation& op) { return op.handler == handler; });
    // A request naming a handler without a row is a programming error that every test of it shows.
    if (row == table.end()) std::abort();
    return *row;
}

// [SECTION] requests

void LinkSever::request(ReplyHandler handler, const FormBody& body) {
    request(operationOf(handler), body, [this, handler](const ServerReply& reply) { (this->*handler)(reply); });
}

void LinkSever::request(const Operation& operation, const FormBody& body, ReplyCallback onReply) {
    // Only Repeat::Dropped operations enter the set. The first tap inserts the row and sends; a
    // second before the answer finds it there, so the insert reports false and the request ends
    // without a callback.
    if (operation.repeat == Repeat::Dropped && !unanswered_.insert(&operation).second) return;
    // The callback holds the operation by reference, so callers must pass a table row, not a local
    // copy.
    send(apiBaseUrl + operation.path, body.text(),
         [this, &operation, onReply = std::move(onReply)](const engine::HttpResponse* response) {
             // Cleared before the outcome is known, so a failure also frees the operation, and a
             // handler or failure hook may send it again.
             unanswered_.erase(&operation);
             ServerReply reply;
             if (receive(operation, response, reply))
                 onReply(reply);
             else if (operation.onFailure)
                 (this->*operation.onFailure)();
         },
         operation.blocking);
}

void LinkSever::send(std::string url, std::string body, ResponseCallback onResponse, Blocking blocking) {
    if (blocking == Blocking::Yes) {
        // Shown before the request leaves, so even an immediate completion finds an overlay to
        // remove in receive.
        if (alertPort_) alertPort_->showWaitOverlay();
    }
    engine::HttpRequest request;
    request.url = std::move(url);
    request.body = std::move(body);
    request.onComplete = [onResponse = std::move(onResponse)](const engine::HttpResponse& response) {
        onResponse(&response);
    };
    engine::HttpClient::getInstance()->send(std::move(request));
}

// [SECTION] replies

bool LinkSever::receive(const Operation& operation, const engine::HttpResponse* response, ServerReply& reply) {
    // Comes before every early return, so no outcome leaves the screen covered, and an alert
    // raised below appears after the overlay has gone.
    if (operation.blocking == Blocking::Yes && alertPort_) alertPort_->removeWaitOverlay();
    // No response at all fails without an alert; the row's failure hook still runs.
    if (!response) return false;
    if (!response->succeeded) {
        onHttpErrorMessages(AlertNetworkError, "", 0);
        return false;
    }
    // The reply is still unparsed here, so the handler of such an operation must not read from it.
    if (operation.onRefusal == OnRefusal::BodyNotRead) return true;
    if (!reply.parse(response->body)) {
        rejectUnreadable(operation, "it is not a JSON object of the expected shape");
        return false;
    }
    if (operation.onRefusal != OnRefusal::CodeNotRead) {
        std::optional<int> code = reply.code();
        if (!code) {
            rejectUnreadable(operation, "its \"code\" is not an integer");
            return false;
        }
        // For the dial, code 2 goes on to the handler while code 3 is refused; for any other rule,
        // code 2 is a refusal like the rest.
        bool passedOn = operation.onRefusal == OnRefusal::ShortOfDiamonds && *code == kShortOfDiamondsCode;
        if (*code != 0 && !passedOn) {
            showRefusal(*code, reply.message(), operation.onRefusal);
            return false;
        }
    }
    // Tested after the code, so a refusal that lacks "data" shows the server's own text and not a
    // network error.
    if (operation.data == Data::Required && !reply.data()) {
        rejectUnreadable(operation, "it has no \"data\"");
        return false;
    }
    return true;
}

void LinkSever::rejectUnreadable(const Operation& operation, const char* why) {
    engine::Log::warn(std::string(operation.path) + ": reply not read, " + why);
    onHttpErrorMessages(AlertNetworkError, "", 0);
}

void LinkSever::showRefusal(int code, const std::string& text, OnRefusal onRefusal) {
    // Once the session has ended every later request is refused too, the refresh included: the alert
    // leads back to the start screen, which logs in again with the kept credentials.
    if (code == kSessionEndedCode && onRefusal != OnRefusal::ReturnToStart) {
        showAlert(AlertMessage, text, 1);
        return;
    }
    // A login or registration refused with the session-ended code also arrives here, because its
    // credentials have to be cleared, not kept.
    switch (onRefusal) {
        case OnRefusal::AlertOnly:
            // Calls showAlert directly: onHttpErrorMessages would ask for another refresh, and a
            // refused refresh would then repeat itself without end.
            showAlert(AlertMessage, text, 0);
            break;
        case OnRefusal::ReturnToStart:
            // Done before the alert, so the start screen it leads to does not find the refused
            // credentials.
            forgetCredentials();
            onHttpErrorMessages(AlertMessage, text, 1);
            break;
        // Takes AlertAndRefresh and the dial's other codes. CodeNotRead and BodyNotRead never get
        // here, since receive does not examine their code.
        default:
            onHttpErrorMessages(AlertMessage, text, 0);
            break;
    }
}

void LinkSever::onHttpErrorMessages(int alertType, const std::string& text, int returnToStart) {
    showAlert(alertType, text, returnToStart);
    // A network error asks for no refresh, since a refresh that failed in transfer would bring on
    // the next one.
    if (alertType != AlertNetworkError) onHttpUserInfoRequest();
}

void LinkSever::showAlert(int alertType, const std::string& text, int returnToStart) {
    // A missing port and a port with no scene end the same way: the alert is dropped with a log
    // line that leaves out its text.
    if (!alertPort_ || !alertPort_->showAlert(alertType, text, returnToStart))
        engine::Log::warn("server link: no running scene to show an alert on");
}

void LinkSever::advanceLoader() {
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->loadData();
}

// [SECTION] session fields, player, access key and server clock

FormBody LinkSever::sessionFields(const FormBody& between) {
    const UserData& user = player();
    FormBody body;
    // For player 7 and a between of "a=3" this gives "user_id=7&a=3&sess_key=" and the key; an
    // empty between adds nothing, not even a separator.
    body.field("user_id", user.id).append(between).field("sess_key", user.sessKey);
    return body;
}

FormBody LinkSever::sessionFields() { return sessionFields(FormBody()); }

const UserData& LinkSever::player() {
    static const UserData kNobody;
    std::shared_ptr<UserData> user = GameDataManage::getInstance()->getUserDynamicData();
    // The local shared_ptr ends here, so the reference is good only while the record is held
    // elsewhere. Use it at once and do not keep it across replies.
    return user ? *user : kNobody;
}

const std::string& LinkSever::accessKey() { return GameConfig::getInstance().accessKey; }

int LinkSever::serverTimeOf(const ServerReply& reply) {
    return reply.serverTime(ServerClock::now());
}

void LinkSever::storeServerTimeOffset(UserData& user, int serverTime) {
    // Server minus device: 1000 against 940 stores 60, a positive offset meaning the server is
    // ahead. Subtracting in 64 bits and then clamping keeps a wildly wrong device clock from
    // wrapping the int.
    user.serverTimeOffset = clampToInt(static_cast<int64_t>(serverTime) - engine::DeviceClock::now());
}

GameDataManage* LinkSever::store() { return GameDataManage::getInstance(); }

void LinkSever::post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

void LinkSever::forgetCredentials() {
    LocationGameData* local = LocationGameData::getInstance();
    local->setUserName("");
    local->setUserPassword("");
}

// Account operations. Password hashing (PBKDF2, slow on purpose) always runs outside a database
// transaction, so one login never holds up the other players' requests. The transactions here
// return what the reply needs and the reply is written after they commit: a transaction may run
// more than once.
#include "server/AccountOperations.h"

#include "server/AccountStore.h"
#include "server/AttemptCounters.h"
#include "server/Crypto.h"
#include "server/NewPlayerSetup.h"
#include "server/PhoneVerifications.h"
#include "server/PlayerReplies.h"
#include "server/Refusal.h"
#include "server/RegistrationTokens.h"
#include "server/Router.h"
#include "server/SessionStore.h"
#include "server/SignInCalendar.h"
#include "server/TextRules.h"

#include <algorithm>
#include <functional>

namespace farmserver {
namespace {

const char* const kEmptyLoginText = "帳號或密碼為空";
// Used for an unknown name, a name that is not clean text and a wrong password alike, so the reply
// does not tell which it was.
const char* const kWrongLoginText = "帳號或密碼錯誤";
const char* const kBadUsernameText = "帳號需為 3 到 32 個字元，且不可包含空白或看不見的字元";
const char* const kBadPasswordText = "密碼格式錯誤";
const char* const kUsernameTakenText = "此帳號已被使用";
const char* const kBadTokenText = "註冊憑證無效或已過期，請重新註冊";
const char* const kEmptyNicknameText = "暱稱不可為空";
const char* const kLongNicknameText = "暱稱最多 12 個字";
const char* const kBadNicknameText = "暱稱含有無效的字元";
const char* const kBadAvatarText = "頭像編號錯誤";
const char* const kWrongOldLoginText = "原帳號或密碼錯誤";
const char* const kBadPhoneText = "手機號碼格式錯誤";
// Given both when no SMS sender is configured and when the sender reports failure.
const char* const kNoSmsText = "目前無法發送簡訊驗證碼";
const char* const kWrongCodeText = "驗證碼錯誤";
const char* const kExpiredCodeText = "驗證碼已失效，請重新取得";
// This text and the next one are beginnings: refuseAtLimit appends the waiting time in minutes.
const char* const kTooManyLoginsText = "登入失敗次數過多";
const char* const kTooManyRegistrationsText = "快速註冊次數過多";

constexpr std::size_t kMaxNicknameCharacters = 12;
// Counted in bytes, unlike the nickname limit, which counts characters.
constexpr std::size_t kMaxPasswordBytes = 256;
constexpr int kAvatarCount = 8;

// The name as it is stored: its normal form.
std::string requireUsername(std::string_view raw) {
    const auto name = TextRules::normalisedName(raw);
    // cleanLength gives no value for text with characters that are not allowed. A name that cannot
    // be normalised has no length either, so the test below also guards the dereference of `name`.
    const auto length = name ? TextRules::cleanLength(*name) : std::nullopt;
    if (!length || *length < 3 || *length > 32) throw Refusal(RefusalCode::Account, kBadUsernameText);
    return *name;
}

// An account's name as the player typed it: the stored form, or an older account's name that
// was stored before names were normalised.
bool sameName(std::string_view typed, const std::string& stored) {
    // The second comparison is between an optional and a string: a typed name that has no normal
    // form simply compares unequal.
    return typed == stored || TextRules::normalisedName(typed) == stored;
}

// The words in front keep this counter apart from the registration counter of the same address.
std::string loginAddress(const Operation& op) { return "login address " + std::string(op.clientAddress); }

// Refuses once `limit` attempts are counted, saying when to try again.
void refuseAtLimit(const AttemptCounters::Count& count, int limit, const char* text) {
    if (count.attempts < limit) return;
    // Rounds up to whole minutes and never says 0: 61 seconds left give (61 + 59) / 60 = 2, 60
    // give 1, and 0 would give 0 but is raised to 1.
    const std::int64_t minutes = std::max<std::int64_t>(1, (count.secondsLeft + 59) / 60);
    throw Refusal(RefusalCode::Account, std::string(text) + "，請 " + std::to_string(minutes) + " 分鐘後再試");
}

void requirePassword(std::string_view password) {
    // The cheap size tests come first, so an overlong password is refused before its text is
    // examined, and before anything is hashed.
    if (password.empty() || password.size() > kMaxPasswordBytes || !TextRules::cleanLength(password)) {
        throw Refusal(RefusalCode::Account, kBadPasswordText);
    }
}

std::string requireNickname(std::string_view raw) {
    // Trimmed before it is measured: spaces around a 12-character nickname do not make it too
    // long, and one of spaces only counts as empty. The value returned, and so stored, is the
    // trimmed one.
    const std::string nickname = TextRules::trimmed(raw);
    const auto length = TextRules::cleanLength(nickname);
    if (!length) throw Refusal(RefusalCode::GameRule, kBadNicknameText);
    if (*length == 0) throw Refusal(RefusalCode::GameRule, kEmptyNicknameText);
    if (*length > kMaxNicknameCharacters) throw Refusal(RefusalCode::GameRule, kLongNicknameText);
    return nickname;
}

// Digits only, 8 to 15 of them, after dropping the spaces and dashes people type.
std::string requirePhone(std::string_view raw) {
    std::string digits;
    // For example \"12-34 5678\" becomes 12345678, which at 8 digits just passes. Any other
    // character refuses the whole number, including a leading plus sign.
    for (const char c : raw) {
        if (c == ' ' || c == '-') continue;
        if (c < '0' || c > '9') throw Refusal(RefusalCode::GameRule, kBadPhoneText);
        digits += c;
    }
    if (digits.size() < 8 || digits.size() > 15) throw Refusal(RefusalCode::GameRule, kBadPhoneText);
    return digits;
}

// writeProfile adds members to an object that is already open. Replies that need more members
// beside the profile open the object themselves instead of calling this.
void writeProfileObject(JsonWriter& out, const PlayerRecord& player) {
    out.beginObject();
    PlayerReplies::writeProfile(out, player);
    out.endObject();
}

}  // namespace

// Builds the version reply once; versionCheck then copies the finished text into each answer. A
// change to the catalog's version rules therefore shows only after this object is constructed
// anew.
AccountOperations::AccountOperations(ServerServices& services) : services_(services) {
    const VersionRules& version = services_.catalog.version;
    JsonWriter data;
    data.beginObject();
    data.text("APIVersion", version.apiVersion);
    data.digits("minGameVersion", version.minGameVersion);
    data.flag("suspended", version.suspended);
    data.flag("terminated", version.terminated);
    data.flag("promocodeenable", version.promoCodeEnabled);
    data.endObject();
    versionData_ = data.str();
}

void AccountOperations::addTo(Router& router) {
    // Turns a member function into a handler the router can call. The handler holds `this`, so
    // this object must live as long as the router may still run its operations.
    const auto bind = [this](void (AccountOperations::*method)(Operation&) const) {
        return [this, method](Operation& op) { (this->*method)(op); };
    };
    const OperationOptions open{true, Access::Public};
    // Handlers registered with this use op.playerId and op.transaction() without setting up
    // either. The public ones that need the database open their own transactions.
    const OperationOptions player{true, Access::Player};
    router.addOperation("Status/getServerVersion", open, bind(&AccountOperations::versionCheck));
    router.addOperation("User/login", open, bind(&AccountOperations::login));
    router.addOperation("User/register", {false, Access::Public}, bind(&AccountOperations::registerAccount));
    router.addOperation("User/view_s", {.access = Access::PlayerOrNobody, .readOnly = true},
                        bind(&AccountOperations::refreshPlayer));
    router.addOperation("User/addUserNickname", player, bind(&AccountOperations::changeNickname));
    router.addOperation("User/updataHeader", player, bind(&AccountOperations::changeAvatar));
    router.addOperation("user/requestRegisterToken", open, bind(&AccountOperations::issueRegistrationToken));
    router.addOperation("user/flashregister", open, bind(&AccountOperations::quickRegister));
    // These three check the session themselves: they hash passwords or send a code outside the transaction.
    router.addOperation("user/allocateUsernamePW_s", open, bind(&AccountOperations::bindAccount));
    router.addOperation("user/fireSMSVeriCode_s", open, bind(&AccountOperations::sendPhoneCode));
    router.addOperation("user/confirmSMSVeriCode_s", open, bind(&AccountOperations::confirmPhoneCode));
}

void AccountOperations::versionCheck(Operation& op) const { op.data.rawValue(versionData_); }

// Finds the account and refuses when too many logins have failed, all before any password is
// hashed. The result carries the counter's subject along, so that login can later add to or clear
// the same counter.
AccountOperations::LoginAttempt AccountOperations::beginLogin(const Operation& op, const std::string& username) const {
    const AttemptLimits& limits = services_.attempts;
    return services_.database.transaction([&](Transaction& tx) {
        AccountStore accounts(tx);
        const auto normalised = TextRules::normalisedName(username);
        // The name exactly as typed goes first, which reaches older accounts stored before names
        // were normalised; the normal form is tried only when that finds nothing.
        auto login = accounts.findLogin(username);
        if (!login && normalised) login = accounts.findLogin(*normalised);
        // A name without an account is kept as its digest: what is typed in the name field is now
        // and then the password, and a name has no length limit here.
        LoginAttempt attempt{login, login ? "login account " + std::to_string(login->id)
                                          : "login name " + crypto::sha256Hex(normalised.value_or(username))};
        AttemptCounters counters(tx);
        // Only failures are counted, and this try is not among them yet: with a limit of 5, five
        // wrong passwords are answered as such and the sixth try is refused. From then on the
        // right password is refused too, until the count expires.
        refuseAtLimit(counters.count(attempt.subject, op.now), limits.failedLoginsPerAccount, kTooManyLoginsText);
        refuseAtLimit(counters.count(loginAddress(op), op.now), limits.failedLoginsPerAddress, kTooManyLoginsText);
        return attempt;
    });
}

// Runs in a transaction of its own that commits before login raises its refusal; thrown inside the
// same transaction, the refusal would roll the count back. Each failure counts against both the
// account or name and the address.
void AccountOperations::countFailedLogin(const Operation& op, const LoginAttempt& attempt) const {
    const int window = services_.attempts.failedLoginWindowSeconds;
    services_.database.transaction([&](Transaction& tx) {
        AttemptCounters counters(tx);
        counters.add(attempt.subject, op.now, window);
        counters.add(loginAddress(op), op.now, window);
    });
}

// Goes through three stages: a transaction that looks up the account and its limits, the slow
// password check outside any transaction, then a second transaction that records the login and
// issues the session.
void AccountOperations::login(Operation& op) const {
    const std::string username = op.form.text("username");
    const std::string password = op.form.text("password");
    if (username.empty() || password.empty()) throw Refusal(RefusalCode::Account, kEmptyLoginText);
    // No account has a name that is not clean text; PostgreSQL would not even take it as a value.
    if (!TextRules::cleanLength(username)) throw Refusal(RefusalCode::Account, kWrongLoginText);

    const LoginAttempt attempt = beginLogin(op, username);
    // One password check whether the name has an account or not: the same work, the same time.
    const StoredPassword& stored = attempt.login ? attempt.login->password : services_.passwords.decoy();
    if (!PasswordHasher::matches(password, stored)) {
        countFailedLogin(op, attempt);
        throw Refusal(RefusalCode::Account, kWrongLoginText);
    }
    // `attempt.login` is dereferenced without a test, so this relies on no typed password ever
    // matching the decoy.
    const AccountStore::Login& login = *attempt.login;
    op.playerId = login.id;
    const std::int64_t today = services_.catalog.dayOf(op.now);
    const auto [player, sessionKey] = services_.database.transaction([&](Transaction& tx) {
        // Only the count of this account is cleared. The address keeps its own until the window
        // ends, so one right login does not wipe out failures on other names.
        AttemptCounters(tx).clear(attempt.subject);
        AccountStore accounts(tx);
        // Loaded before the new day is written: the copy keeps the previous login day, which the
        // reply needs below. In the other order every login would look like a repeated one.
        const PlayerRecord player = accounts.load(login.id);
        accounts.setLastLoginDay(player.id, today);
        return std::make_pair(player, SessionStore(tx).issue(login.id, op.now));
    });
    op.data.beginObject();
    // The last argument is true on the first login of a day: a previous day of 100 against today's
    // 101 gives true, and a second login the same day compares 101 with 101 and gives false.
    PlayerReplies::writeLoginUser(op.data, player, SignInCalendar::status(player, today),
                                  player.lastLoginDay != today);
    op.data.text("sess_key", sessionKey);
    op.data.endObject();
}

// Shared by both ways of registering. It leaves the reply object open on return, so that the
// caller can add members; each caller must close it with endObject.
void AccountOperations::createPlayer(Operation& op, const std::string& username, const StoredPassword& password,
                                     bool usernameBound) const {
    const auto [player, sessionKey] = services_.database.transaction([&](Transaction& tx) {
        // Checked in the transaction that creates the player, so a refusal leaves neither a player
        // nor a session behind.
        if (AccountStore(tx).usernameTaken(username)) throw Refusal(RefusalCode::Account, kUsernameTakenText);
        const std::int64_t id =
            NewPlayerSetup::create(tx, services_.catalog, username, password, usernameBound, op.now);
        const std::string sessionKey = SessionStore(tx).issue(id, op.now);
        // Reads the new player back, so the reply shows what was stored and not what was asked
        // for.
        return std::make_pair(AccountStore(tx).load(id), sessionKey);
    });
    op.playerId = player.id;
    op.data.beginObject();
    PlayerReplies::writeProfile(op.data, player);
    PlayerReplies::writeSignIn(op.data, SignInCalendar::status(player, services_.catalog.dayOf(op.now)));
    // A player created a moment ago cannot have signed in yet, so this is a constant.
    op.data.digits("u_isSign_today", 0);
    op.data.text("sess_key", sessionKey);
}

void AccountOperations::registerAccount(Operation& op) const {
    const std::string username = requireUsername(op.form.text("userName"));
    const std::string password = op.form.text("password");
    requirePassword(password);
    // Hashed before createPlayer opens its transaction. The price is that a name already taken is
    // noticed only after the hashing.
    const StoredPassword stored = services_.passwords.store(password);
    // The player chose this name, so it counts as bound from the start; quickRegister passes false
    // for the name it makes up.
    createPlayer(op, username, stored, true);
    op.data.endObject();
}

void AccountOperations::refreshPlayer(Operation& op) const {
    const PlayerRecord player = AccountStore(op.transaction()).load(op.playerId);
    op.data.beginObject();
    // The profile sits inside a userInfo member here, while the nickname and avatar operations
    // answer with the bare profile object.
    op.data.key("userInfo");
    op.data.beginObject();
    PlayerReplies::writeProfile(op.data, player);
    PlayerReplies::writeSignIn(op.data, SignInCalendar::status(player, services_.catalog.dayOf(op.now)));
    // Beyond what the client requires: the plant essence a production earns has no other way to it.
    op.data.digits("ame_point", player.amePoints);
    op.data.endObject();
    op.data.endObject();
}

void AccountOperations::changeNickname(Operation& op) const {
    const std::string nickname = requireNickname(op.form.text("nickname"));
    AccountStore accounts(op.transaction());
    accounts.setNickname(op.playerId, nickname);
    // Loaded after the update and in the same transaction, so the reply carries the new nickname.
    writeProfileObject(op.data, accounts.load(op.playerId));
}

void AccountOperations::changeAvatar(Operation& op) const {
    const int avatar = op.form.number("Hid");
    // Avatars are numbered from 1, so 0 is refused and 8 is the last one accepted.
    if (avatar < 1 || avatar > kAvatarCount) throw Refusal(RefusalCode::GameRule, kBadAvatarText);
    AccountStore accounts(op.transaction());
    accounts.setAvatar(op.playerId, avatar);
    writeProfileObject(op.data, accounts.load(op.playerId));
}

void AccountOperations::issueRegistrationToken(Operation& op) const {
    const AttemptLimits& limits = services_.attempts;
    const std::string subject = "registration address " + std::string(op.clientAddress);
    const std::string token = services_.database.transaction([&](Transaction& tx) {
        AttemptCounters counters(tx);
        // Counted before the count is read: the counter's row stays locked until the transaction
        // ends, so requests that other processes take at the same moment wait and see this one.
        // A refusal rolls its own count back.
        counters.add(subject, op.now, limits.quickRegistrationWindowSeconds);
        // The count already includes this request, hence the + 1. With a limit of 3 the third
        // request reads 3, which is below 4, and gets its token; the fourth reads 4 and is
        // refused, and its rollback leaves the count at 3.
        refuseAtLimit(counters.count(subject, op.now), limits.quickRegistrationsPerAddress + 1,
                      kTooManyRegistrationsText);
        return RegistrationTokens(tx).issue(op.now, services_.catalog.rules.registrationTokenSeconds);
    });
    op.data.beginObject();
    op.data.text("token", token);
    op.data.endObject();
}

void AccountOperations::quickRegister(Operation& op) const {
    const std::string token = op.form.text("token");
    // Redeeming commits by itself, before the slow hashing. If creating the player fails
    // afterwards, the redemption is not undone and the client has to ask for a new token.
    const bool redeemed =
        services_.database.transaction([&](Transaction& tx) { return RegistrationTokens(tx).redeem(token, op.now); });
    if (!redeemed) throw Refusal(RefusalCode::Account, kBadTokenText);

    // Both made here from the random source, hex only: the client sends them back unencoded.
    const std::string username = "farm" + crypto::randomHex(6);
    const std::string prePassword = crypto::randomHex(16);
    const StoredPassword stored = services_.passwords.store(prePassword);
    // The database gets the hash only; the plain password leaves through the reply below and is
    // not kept. createPlayer leaves the object open, and the members that follow go into it.
    createPlayer(op, username, stored, false);
    op.data.digits("username_binded", 0);
    op.data.digits("sms_verified", 0);
    op.data.text("u_username", username);
    op.data.text("pre_password", prePassword);
    op.data.endObject();
}

// Replaces name and password in two transactions with the hashing between them: the first reads
// the current credentials, the second writes the new ones. The new values are examined only after
// the old ones have matched, so a wrong old login is the first thing reported.
void AccountOperations::bindAccount(Operation& op) const {
    const std::string oldUsername = op.form.text("oldUsername");
    const std::string oldPassword = op.form.text("oldPassword");
    const std::string typedNewUsername = op.form.text("newUsername");
    const std::string newPassword = op.form.text("newPassword");

    // Carries copies out of the first transaction, since the slow comparison runs after it has
    // ended.
    struct Current {
        std::int64_t id;
        std::string username;
        StoredPassword password;
    };
    const Current current = services_.database.transaction([&](Transaction& tx) {
        const std::int64_t id = SessionStore(tx).requirePlayer(op.form, op.now);
        AccountStore accounts(tx);
        return Current{id, accounts.load(id).username, *accounts.storedPassword(id)};
    });
    op.playerId = current.id;
    if (!sameName(oldUsername, current.username) || !PasswordHasher::matches(oldPassword, current.password)) {
        throw Refusal(RefusalCode::GameRule, kWrongOldLoginText);
    }
    const std::string newUsername = requireUsername(typedNewUsername);
    requirePassword(newPassword);
    const StoredPassword stored = services_.passwords.store(newPassword);

    services_.database.transaction([&](Transaction& tx) {
        // The session is checked again because it may have ended while the passwords were being
        // hashed.
        const std::int64_t id = SessionStore(tx).requirePlayer(op.form, op.now);
        AccountStore accounts(tx);
        // Tested in the transaction that writes the name: another player may have taken it since
        // the first one.
        if (accounts.usernameTaken(newUsername, id)) throw Refusal(RefusalCode::GameRule, kUsernameTakenText);
        accounts.setCredentials(id, newUsername, stored);
    });
    op.data.beginObject();
    // Answers with the stored normal form, which may differ from what the player typed.
    op.data.text("u_username", newUsername);
    op.data.endObject();
}

void AccountOperations::sendPhoneCode(Operation& op) const {
    const std::string phone = requirePhone(op.form.text("phoneno"));
    const auto issued = services_.database.transaction([&](Transaction& tx) {
        // The session comes before the sender test, so a caller without a session is refused for
        // that reason even where no SMS can be sent.
        op.playerId = SessionStore(tx).requirePlayer(op.form, op.now);
        if (!services_.smsSender) throw Refusal(RefusalCode::GameRule, kNoSmsText);
        return PhoneVerifications(tx).issue(op.playerId, phone, op.now);
    });
    // Sent after the commit, because a transaction that runs again would send a second message. If
    // sending fails, the issued code stays stored, but the client never receives its handle.
    if (!services_.smsSender(phone, issued.code)) throw Refusal(RefusalCode::GameRule, kNoSmsText);
    op.data.beginObject();
    op.data.text("codeHandle", issued.handle);
    op.data.endObject();
}

void AccountOperations::confirmPhoneCode(Operation& op) const {
    const std::string handle = op.form.text("codeHandle");
    const std::string code = op.form.text("code");
    // A wrong code must cost an attempt, so the check commits before any refusal is raised.
    const auto outcome = services_.database.transaction([&](Transaction& tx) {
        op.playerId = SessionStore(tx).requirePlayer(op.form, op.now);
        // Declared inside the transaction, so that a repeated run starts with an empty number.
        // check fills it in, and it is used only when the code was right.
        std::string phone;
        const auto result = PhoneVerifications(tx).check(op.playerId, handle, code, op.now, phone);
        // Recorded in the transaction that accepts the code, so the check and the verified number
        // are committed together or not at all.
        if (result == PhoneVerifications::Outcome::Verified) AccountStore(tx).setPhoneVerified(op.playerId, phone);
        return result;
    });
    if (outcome == PhoneVerifications::Outcome::WrongCode) throw Refusal(RefusalCode::GameRule, kWrongCodeText);
    if (outcome == PhoneVerifications::Outcome::NoneOrExpired) throw Refusal(RefusalCode::GameRule, kExpiredCodeText);
    // Success has nothing to report, but the reply still carries an object, though an empty one.
    op.data.beginObject();
    op.data.endObject();
}

}  // namespace farmserver

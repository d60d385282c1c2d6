// Account rows in and out; every value bound, never spliced into SQL.
#include "server/AccountStore.h"

#include "server/GameCatalog.h"
#include "server/Refusal.h"

namespace farmserver {
namespace {

// Moves account rows between the database and structs, through statements prepared on the
// transaction the store was built with. Lookups give an empty optional for a missing row, while
// load turns that into an exception for callers that already rely on the account. Balance changes
// take their SQL from one table by currency. Whether a conditional update took effect is read from
// the count of changed rows, so that count must be read before the next statement runs.
const char* const kRecordColumns =
    "id, username, nickname, avatar, grade, experience, coins, diamonds, ame_points, username_bound, "
    "sms_verified, sign_in_streak, last_sign_in_day, last_login_day";

// Reads by position, in the order of kRecordColumns: 0 is id, 6 is coins, 13 is last_login_day. A
// column inserted in the middle of that list shifts every index after it, so both must change
// together.
PlayerRecord readRecord(const Statement& row) {
    PlayerRecord record;
    record.id = row.integer(0);
    record.username = row.text(1);
    record.nickname = row.text(2);
    record.avatar = static_cast<int>(row.integer(3));
    record.grade = static_cast<int>(row.integer(4));
    record.experience = row.integer(5);
    record.coins = row.integer(6);
    record.diamonds = row.integer(7);
    record.amePoints = row.integer(8);
    record.usernameBound = row.integer(9) != 0;
    record.smsVerified = row.integer(10) != 0;
    record.signInStreak = static_cast<int>(row.integer(11));
    // Both days may be NULL, and stay empty optionals so that "never" is not mistaken for game day
    // 0.
    record.lastSignInDay = row.optionalInteger(12);
    record.lastLoginDay = row.optionalInteger(13);
    return record;
}

// The column of each currency is fixed SQL text, chosen here and never taken from a request.
struct CurrencyColumn {
    int currency;
    const char* spendSql;
    const char* creditSql;
    const char* shortageText;
};

// All the statements bind the account id as ?1 and the amount as ?2, which lets spend and credit
// handle any currency with the same code.
const CurrencyColumn kCurrencies[] = {
    {kCoinCurrency, "UPDATE accounts SET coins = coins - ?2 WHERE id = ?1 AND coins >= ?2",
     "UPDATE accounts SET coins = coins + ?2 WHERE id = ?1", "金幣不足"},
    {kDiamondCurrency, "UPDATE accounts SET diamonds = diamonds - ?2 WHERE id = ?1 AND diamonds >= ?2",
     "UPDATE accounts SET diamonds = diamonds + ?2 WHERE id = ?1", "鑽石不足"},
    {kEssenceCurrency, "UPDATE accounts SET ame_points = ame_points - ?2 WHERE id = ?1 AND ame_points >= ?2",
     "UPDATE accounts SET ame_points = ame_points + ?2 WHERE id = ?1", "植物精華不足"},
};

// An unlisted currency throws instead of falling back to some row, so a wrong number cannot touch
// another balance.
const CurrencyColumn& columnOf(int currency) {
    for (const CurrencyColumn& column : kCurrencies) {
        if (column.currency == currency) return column;
    }
    throw DatabaseError("no balance for currency " + std::to_string(currency));
}

// Takes four neighbouring columns starting at `first`: salt, iterations, hash, typed hash.
// findLogin passes 1 because the id comes before them, storedPassword passes 0. The SELECT lists
// have to keep this order.
StoredPassword readPassword(const Statement& row, int first) {
    return {row.text(first), static_cast<int>(row.integer(first + 1)), row.text(first + 2), row.text(first + 3)};
}

}  // namespace

// The row goes in with an empty nickname because the id it is built from exists only after the
// insert. Columns not named here, such as experience, take the table's defaults.
std::int64_t AccountStore::create(const NewAccount& account, std::int64_t now) {
    tx_.prepare(
           "INSERT INTO accounts (username, password_salt, password_iterations, password_hash, "
           "password_typed_hash, nickname, avatar, grade, coins, diamonds, username_bound, created_at) "
           "VALUES (?1, ?2, ?3, ?4, ?5, '', ?6, ?7, ?8, ?9, ?10, ?11)")
        .bind(1, account.username)
        .bind(2, account.password.salt)
        .bind(3, static_cast<std::int64_t>(account.password.iterations))
        .bind(4, account.password.hash)
        .bind(5, account.password.typedHash)
        .bind(6, static_cast<std::int64_t>(account.avatar))
        .bind(7, static_cast<std::int64_t>(account.grade))
        .bind(8, account.coins)
        .bind(9, account.diamonds)
        .bind(10, static_cast<std::int64_t>(account.usernameBound ? 1 : 0))
        .bind(11, now)
        .run();
    // Read straight after the insert, before another statement runs. With prefix "P" and id 17 the
    // nickname becomes "P17".
    const std::int64_t id = tx_.lastInsertId();
    setNickname(id, account.nicknamePrefix + std::to_string(id));
    return id;
}

std::optional<PlayerRecord> AccountStore::find(std::int64_t id) {
    Statement query = tx_.prepare(std::string("SELECT ") + kRecordColumns + " FROM accounts WHERE id = ?1");
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    return readRecord(query);
}

PlayerRecord AccountStore::load(std::int64_t id) {
    auto record = find(id);
    if (!record) throw DatabaseError("account " + std::to_string(id) + " is missing");
    return *record;
}

// Only fetches the stored hash parts; comparing a password with them is left to the caller.
std::optional<AccountStore::Login> AccountStore::findLogin(std::string_view username) {
    Statement query = tx_.prepare(
        "SELECT id, password_salt, password_iterations, password_hash, password_typed_hash "
        "FROM accounts WHERE username = ?1");
    query.bind(1, username);
    if (!query.step()) return std::nullopt;
    return Login{query.integer(0), readPassword(query, 1)};
}

std::optional<StoredPassword> AccountStore::storedPassword(std::int64_t id) {
    Statement query = tx_.prepare(
        "SELECT password_salt, password_iterations, password_hash, password_typed_hash FROM accounts WHERE id = ?1");
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    return readPassword(query, 0);
}

// Leaving out `exceptId` lets an account keep its own name: when account 17 holds it, the answer
// is false for 17 and true for another id.
bool AccountStore::usernameTaken(std::string_view username, std::int64_t exceptId) {
    Statement query = tx_.prepare("SELECT 1 FROM accounts WHERE username = ?1 AND id <> ?2");
    query.bind(1, username).bind(2, exceptId);
    return query.step();
}

bool AccountStore::spend(std::int64_t id, int currency, std::int64_t amount) {
    // A negative amount would pass the balance test and add to the balance: subtracting -5 gives
    // 5.
    if (amount < 0) throw DatabaseError("a negative amount to spend");
    tx_.prepare(columnOf(currency).spendSql).bind(1, id).bind(2, amount).run();
    // With 50 coins and an amount of 80 the WHERE clause matches no row, so the balance stays 50
    // and this is false. An id without a row gives false too.
    return tx_.changes() == 1;
}

void AccountStore::pay(std::int64_t id, int currency, std::int64_t amount) {
    // Throwing stops the caller before its later steps: a coin purchase pays its diamonds first,
    // so a shortage means no coins are credited.
    if (!spend(id, currency, amount)) throw Refusal(RefusalCode::GameRule, columnOf(currency).shortageText);
}

void AccountStore::credit(std::int64_t id, int currency, std::int64_t amount) {
    // Crediting has no balance condition, so a negative amount could push the balance below zero.
    if (amount < 0) throw DatabaseError("a negative amount to credit");
    tx_.prepare(columnOf(currency).creditSql).bind(1, id).bind(2, amount).run();
    // The id is the only condition of the update, so no changed row can only mean that the account
    // is gone.
    if (tx_.changes() != 1) throw DatabaseError("account " + std::to_string(id) + " is missing");
}

void AccountStore::setNickname(std::int64_t id, std::string_view nickname) {
    tx_.prepare("UPDATE accounts SET nickname = ?2 WHERE id = ?1").bind(1, id).bind(2, nickname).run();
}

void AccountStore::setAvatar(std::int64_t id, int avatar) {
    tx_.prepare("UPDATE accounts SET avatar = ?2 WHERE id = ?1")
        .bind(1, id)
        .bind(2, static_cast<std::int64_t>(avatar))
        .run();
}

// Name and all password parts change in one statement, so a hash is never left beside another
// password's salt or iteration count. It also marks the username as bound.
void AccountStore::setCredentials(std::int64_t id, std::string_view username, const StoredPassword& password) {
    tx_.prepare(
           "UPDATE accounts SET username = ?2, password_salt = ?3, password_iterations = ?4, password_hash = ?5, "
           "password_typed_hash = ?6, username_bound = 1 WHERE id = ?1")
        .bind(1, id)
        .bind(2, username)
        .bind(3, password.salt)
        .bind(4, static_cast<std::int64_t>(password.iterations))
        .bind(5, password.hash)
        .bind(6, password.typedHash)
        .run();
}

void AccountStore::setPhoneVerified(std::int64_t id, std::string_view phone) {
    tx_.prepare("UPDATE accounts SET phone = ?2, sms_verified = 1 WHERE id = ?1").bind(1, id).bind(2, phone).run();
}

void AccountStore::setLastLoginDay(std::int64_t id, std::int64_t day) {
    tx_.prepare("UPDATE accounts SET last_login_day = ?2 WHERE id = ?1").bind(1, id).bind(2, day).run();
}

// The IS NULL test is needed for the first claim, since NULL <> day is not true in SQL and would
// match nothing. With day 20 stored, a claim for day 20 changes nothing and one for day 21 is
// written.
bool AccountStore::recordSignIn(std::int64_t id, int streak, std::int64_t day) {
    tx_.prepare(
           "UPDATE accounts SET sign_in_streak = ?2, last_sign_in_day = ?3 "
           "WHERE id = ?1 AND (last_sign_in_day IS NULL OR last_sign_in_day <> ?3)")
        .bind(1, id)
        .bind(2, static_cast<std::int64_t>(streak))
        .bind(3, day)
        .run();
    return tx_.changes() == 1;
}

}  // namespace farmserver

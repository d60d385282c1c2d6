// Message rows; an expired coupon is kept but no longer listed.
#include "server/MessageStore.h"

#include "server/Crypto.h"

#include <algorithm>
#include <cctype>

namespace farmserver {
namespace {

// Ten characters from the cryptographic random source, upper-case so that a player reads and
// types them easily.
std::string onlineCouponCode() {
    // Each random byte becomes two hex digits, so 5 bytes give the ten characters.
    std::string code = crypto::randomHex(5);
    // The lambda takes unsigned char because toupper is undefined for negative char values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code;
}

// SQL NULL gives nullopt, which keeps it apart from an empty string.
std::optional<std::string> optionalText(const Statement& row, int column) {
    if (row.isNull(column)) return std::nullopt;
    return row.text(column);
}

}  // namespace

// The id, read and deleted values of `message` are not stored. A code made up here is not written
// back to `message` either; listActive reads it from the row.
std::int64_t MessageStore::add(std::int64_t accountId, const MessageRow& message, std::int64_t now) {
    Statement insert = tx_.prepare(
        "INSERT INTO messages (account_id, company_id, item_id, record_id, text, company_name, item_category, "
        "sponsor_code, sponsor_code_id, post_read_action, expire_at, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)");
    insert.bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(message.companyId))
        .bind(3, static_cast<std::int64_t>(message.itemId))
        .bind(4, message.recordId)
        .bind(5, message.text)
        .bind(6, message.companyName)
        .bind(10, static_cast<std::int64_t>(message.postReadAction))
        .bind(11, message.expireAt)
        .bind(12, now)
        .bind(9, message.sponsorCodeId);
    // Parameters 7 and 8 are bound only when there is a value; SQLite stores an unbound parameter
    // as NULL, which optionalText later turns back into nullopt.
    if (message.itemCategory) insert.bind(7, *message.itemCategory);
    std::optional<std::string> sponsorCode = message.sponsorCode;
    // A code the caller supplied is kept, even for the online partner.
    if (!sponsorCode && message.companyId == kOnlineCouponCompany) sponsorCode = onlineCouponCode();
    if (sponsorCode) insert.bind(8, *sponsorCode);
    insert.run();
    return tx_.lastInsertId();
}

// The record id and post-read action keep MessageRow's default of 0, and an empty category becomes
// an absent one. The other overload does the insert, so an online partner's template gets a code
// too.
std::int64_t MessageStore::add(std::int64_t accountId, const MessageTemplate& message, std::int64_t now) {
    MessageRow row;
    row.companyId = message.companyId;
    row.itemId = message.itemId;
    row.text = message.text;
    row.companyName = message.companyName;
    if (!message.itemCategory.empty()) row.itemCategory = message.itemCategory;
    row.expireAt = expiryAfter(message.validDays, now);
    return add(accountId, row, now);
}

std::int64_t MessageStore::expiryAfter(int validDays, std::int64_t now) {
    // 7 days from 1000000 give 1000000 + 7 * 86400 = 1604800. The cast makes the product 64-bit;
    // in a 32-bit int it would overflow from 24856 days.
    return validDays > 0 ? now + static_cast<std::int64_t>(validDays) * 86400 : 0;
}

std::vector<MessageRow> MessageStore::listActive(std::int64_t accountId, std::int64_t now) {
    // A message whose expiry equals `now` is already left out. The column indexes below follow the
    // order of this SELECT, so change both together.
    Statement query = tx_.prepare(
        "SELECT id, company_id, item_id, record_id, text, company_name, item_category, sponsor_code, "
        "sponsor_code_id, post_read_action, is_read, is_deleted, expire_at FROM messages "
        "WHERE account_id = ?1 AND is_deleted = 0 AND (expire_at = 0 OR expire_at > ?2) ORDER BY id");
    query.bind(1, accountId).bind(2, now);
    std::vector<MessageRow> rows;
    while (query.step()) {
        MessageRow row;
        row.id = query.integer(0);
        row.companyId = static_cast<int>(query.integer(1));
        row.itemId = static_cast<int>(query.integer(2));
        row.recordId = query.integer(3);
        row.text = query.text(4);
        row.companyName = query.text(5);
        row.itemCategory = optionalText(query, 6);
        row.sponsorCode = optionalText(query, 7);
        row.sponsorCodeId = query.optionalInteger(8);
        row.postReadAction = static_cast<int>(query.integer(9));
        row.read = query.integer(10) != 0;
        row.deleted = query.integer(11) != 0;
        row.expireAt = query.integer(12);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool MessageStore::markRead(std::int64_t accountId, std::int64_t messageId) {
    // SQLite counts a matched row as changed even if it was already read, so a repeated mark still
    // returns true.
    tx_.prepare("UPDATE messages SET is_read = 1 WHERE id = ?1 AND account_id = ?2")
        .bind(1, messageId)
        .bind(2, accountId)
        .run();
    return tx_.changes() == 1;
}

bool MessageStore::markDeleted(std::int64_t accountId, std::int64_t messageId) {
    // The is_deleted = 0 condition makes a second call match no row, so it returns false.
    tx_.prepare("UPDATE messages SET is_deleted = 1 WHERE id = ?1 AND account_id = ?2 AND is_deleted = 0")
        .bind(1, messageId)
        .bind(2, accountId)
        .run();
    return tx_.changes() == 1;
}

}  // namespace farmserver

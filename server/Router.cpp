// Dispatch and the envelope. Refusals are HTTP 200 with a non-zero code (the client shows a
// network error for any other status); an unknown path under the API base is refused the same way.
#include "server/Router.h"

#include "server/Crypto.h"
#include "server/Refusal.h"
#include "server/SessionStore.h"

namespace farmserver {
namespace {

// Turns one request into one RoutedReply: a path lookup finds the route, and the route's kind
// decides which checks follow. Health checks and downloads answer before the method or the form is
// looked at; documents and operations need POST and, where the route asks for it, the access key.
// Handlers that need a player run inside a database transaction that also settles who that player
// is, and they leave their result in the Operation. A handler reports failure by throwing: a
// Refusal keeps its own code and text, while other standard exceptions become the general server
// fault.
const char* const kAccessKeyText = "存取金鑰錯誤";
const char* const kUnknownOperationText = "找不到這項服務";
const char* const kServerFaultText = "伺服器忙碌中，請稍後再試";

// A success carries `now` as a bare JSON number in "message", where a refusal carries text. With
// now = 1700000000 and nothing written by the handler, the body is
// {"code":0,"message":1700000000}: "data" is left out, not sent as null.
std::string successEnvelope(std::int64_t now, const JsonWriter& data) {
    std::string body = "{\"code\":0,\"message\":" + std::to_string(now);
    if (!data.empty()) body += ",\"data\":" + data.str();
    body += "}";
    return body;
}

// `message` is written as a JSON text, but `data` goes in raw, so whoever throws a Refusal with
// data must supply finished JSON.
std::string refusalEnvelope(RefusalCode code, std::string_view message, std::string_view data) {
    JsonWriter writer;
    writer.beginObject();
    writer.integer("code", static_cast<int>(code));
    writer.text("message", message);
    if (!data.empty()) {
        writer.key("data");
        writer.rawValue(data);
    }
    writer.endObject();
    return writer.str();
}

RoutedReply refusalReply(RefusalCode code, std::string_view message, std::int64_t playerId = 0,
                         std::string_view data = {}) {
    RoutedReply reply;
    reply.body = refusalEnvelope(code, message, data);
    reply.code = static_cast<int>(code);
    reply.playerId = playerId;
    return reply;
}

// A transaction that runs again after a conflict starts its reply afresh.
void beginAttempt(Operation& operation, Transaction& tx) {
    // A handler may have written half its JSON before the conflict, and a second run would append
    // to it. The same reset serves when a reading attempt gives way to a writing one.
    operation.data.clear();
    operation.tx = &tx;
}

RoutedReply plainReply(int status, const char* text) {
    RoutedReply reply;
    reply.status = status;
    reply.contentType = "text/plain";
    reply.body = text;
    return reply;
}

}  // namespace

Router::Router(std::string accessKey, Database& database) : accessKey_(std::move(accessKey)), database_(database) {}

void Router::addOperation(const std::string& path, OperationOptions options, OperationHandler handler) {
    // The braces fill Route in member order, and only the handler that matches the kind is set.
    // dispatch() picks the handler by kind without testing it, so one put in the wrong slot would
    // throw std::bad_function_call when called.
    Route route{Route::Kind::Operation, options, std::move(handler), {}, {}, {}};
    // kApiBase ends in a slash, so `path` comes without a leading one, as in
    // "user/get_sign_in_reward_list". Adding a path a second time replaces its earlier route.
    routes_.insert_or_assign(std::string(kApiBase) + path, std::move(route));
}

void Router::addDocument(const std::string& absolutePath, DocumentHandler handler) {
    // Of these default options, dispatch() reads only accessKey for a document; the access level
    // plays no part, since no session is checked.
    Route route{Route::Kind::Document, OperationOptions{}, {}, std::move(handler), {}, {}};
    routes_.insert_or_assign(absolutePath, std::move(route));
}

void Router::addDownload(const std::string& absolutePath, DownloadHandler handler) {
    Route route{Route::Kind::Download, OperationOptions{false, Access::Public}, {}, {}, std::move(handler), {}};
    routes_.insert_or_assign(absolutePath, std::move(route));
}

void Router::addHealthCheck(const std::string& absolutePath, HealthCheck healthy) {
    Route route{Route::Kind::Health, OperationOptions{false, Access::Public}, {}, {}, {}, std::move(healthy)};
    routes_.insert_or_assign(absolutePath, std::move(route));
}

bool Router::accessKeyMatches(const FormFields& form) const {
    const auto key = form.find("pky");
    return key && crypto::constantTimeEqual(*key, accessKey_);
}

RoutedReply Router::dispatch(std::string_view method, std::string_view path, std::string_view body,
                             std::int64_t now, std::string_view clientAddress) const {
    const auto found = routes_.find(std::string(path));
    if (found == routes_.end()) {
        // The envelope is for POST alone: a GET of the same unknown path gets the plain 404.
        if (method == "POST" && path.substr(0, kApiBase.size()) == kApiBase) {
            return refusalReply(RefusalCode::UnknownOperation, kUnknownOperationText);
        }
        return plainReply(404, "Not Found");
    }
    const Route& route = found->second;
    // Only a passed probe is marked quiet; the 503 returns before that, so a failing one still
    // shows in the log.
    if (route.kind == Route::Kind::Health) {
        if (!route.health()) return plainReply(503, "unavailable");
        RoutedReply reply = plainReply(200, "ok");
        reply.quiet = true;
        return reply;
    }
    if (route.kind == Route::Kind::Download) {
        Download download = route.download();
        RoutedReply reply;
        reply.contentType = std::move(download.contentType);
        reply.body = std::move(download.bytes);
        return reply;
    }
    if (method != "POST") {
        return plainReply(405, "Method Not Allowed");
    }
    const FormFields form = FormFields::parse(body);
    // The key is checked before a handler or the database is touched, so a request without it
    // costs no more than parsing the form.
    if (route.options.accessKey && !accessKeyMatches(form)) {
        return refusalReply(RefusalCode::AccessKey, kAccessKeyText);
    }
    if (route.kind == Route::Kind::Document) {
        RoutedReply reply;
        reply.body = route.document();
        return reply;
    }
    return runOperation(route, form, now, clientAddress);
}

RoutedReply Router::runOperation(const Route& route, const FormFields& form, std::int64_t now,
                                 std::string_view clientAddress) const {
    // Declared outside the try so that the catch blocks can still read playerId: a refusal thrown
    // after the session check is reported with its player.
    Operation operation{.form = form, .now = now, .clientAddress = clientAddress};
    try {
        runHandler(route, operation);
    } catch (const Refusal& refusal) {
        return refusalReply(refusal.code(), refusal.what(), operation.playerId, refusal.data());
    } catch (const std::exception& error) {
        // The failed transaction was rolled back; the cause goes to the log line, never to the player.
        RoutedReply fault = refusalReply(RefusalCode::ServerFault, kServerFaultText, operation.playerId);
        fault.fault = error.what();
        return fault;
    }
    RoutedReply reply;
    // Built only after runHandler() has returned, so no success is told while the transaction
    // could still fail.
    reply.body = successEnvelope(now, operation.data);
    reply.code = 0;
    reply.playerId = operation.playerId;
    return reply;
}

void Router::runHandler(const Route& route, Operation& operation) const {
    const Access access = route.options.access;
    // A public handler gets neither a session check nor a transaction from the router.
    if (access == Access::Public) {
        route.operation(operation);
        return;
    }
    // The handler is skipped and the data stays empty, so the caller answers with a success that
    // has no "data".
    if (access == Access::PlayerOrNobody && SessionStore::namesNobody(operation.form)) return;
    if (route.options.readOnly) {
        // A reading handler may find halfway that it has to write. WritingRequired then abandons
        // the reading attempt, and control falls through to the writing transaction below, which
        // runs the handler again from its start.
        try {
            runReadingHandler(route, operation);
            return;
        } catch (const WritingRequired&) {
            operation.readOnly = false;
        }
    }
    database_.transaction([&](Transaction& tx) {
        beginAttempt(operation, tx);
        // The session check comes first and in the handler's own transaction, so the player's lock
        // is already held when the handler reads anything.
        operation.playerId = SessionStore(tx).requirePlayer(operation.form, operation.now);
        route.operation(operation);
    });
}

void Router::runReadingHandler(const Route& route, Operation& operation) const {
    operation.readOnly = true;
    const bool lastSeenDue = database_.readTransaction([&](Transaction& tx) {
        beginAttempt(operation, tx);
        const SessionStore::Check session = SessionStore(tx).checkPlayer(operation.form, operation.now);
        operation.playerId = session.playerId;
        route.operation(operation);
        return session.lastSeenDue;
    });
    // The read transaction has ended, so the pointer to it must not outlive it. The last-seen time
    // needs a writing transaction of its own, which is why the flag is carried out as the return
    // value.
    operation.tx = nullptr;
    if (lastSeenDue) {
        database_.transaction([&](Transaction& tx) { SessionStore(tx).touch(operation.playerId, operation.now); });
    }
}

}  // namespace farmserver

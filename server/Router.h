// Maps each exact, case-sensitive path of the client to its handler, checks the access key and
// the session, and wraps the result in the reply envelope. Knows nothing of HTTP transport.
#pragma once

#include "server/Operation.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace farmserver {

class Database;

// What goes back over HTTP, plus what the request log line reports.
struct RoutedReply {
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    std::optional<int> code;  // the envelope's code, when there is one
    std::int64_t playerId = 0;
    std::string fault;  // why the server failed, for the log
    bool quiet = false;  // a passed health check: not worth a log line every second
};

struct Download {
    std::string contentType;
    std::string bytes;
};

using DocumentHandler = std::function<std::string()>;
using DownloadHandler = std::function<Download()>;
using HealthCheck = std::function<bool()>;

class Router {
public:
    static constexpr std::string_view kApiBase = "/v3/www/index.php/api/";

    Router(std::string accessKey, Database& database);

    // An operation under the API base, answered in the envelope.
    void addOperation(const std::string& path, OperationOptions options, OperationHandler handler);
    // A JSON document outside the envelope at an absolute path (the game notice).
    void addDocument(const std::string& absolutePath, DocumentHandler handler);
    // A file at an absolute path (pictures, the picture archive); no body, no access key.
    void addDownload(const std::string& absolutePath, DownloadHandler handler);
    // The load balancer's probe at an absolute path: 200 "ok" while `healthy()`, else 503.
    void addHealthCheck(const std::string& absolutePath, HealthCheck healthy);

    // `clientAddress` is the sender as per-address limits count it.
    RoutedReply dispatch(std::string_view method, std::string_view path, std::string_view body, std::int64_t now,
                         std::string_view clientAddress = {}) const;

private:
    struct Route {
        enum class Kind { Operation, Document, Download, Health } kind;
        OperationOptions options;
        OperationHandler operation;
        DocumentHandler document;
        DownloadHandler download;
        HealthCheck health;
    };

    RoutedReply runOperation(const Route& route, const FormFields& form, std::int64_t now,
                             std::string_view clientAddress) const;
    void runHandler(const Route& route, Operation& operation) const;
    void runReadingHandler(const Route& route, Operation& operation) const;
    bool accessKeyMatches(const FormFields& form) const;

    std::string accessKey_;
    Database& database_;
    std::unordered_map<std::string, Route> routes_;
};

}  // namespace farmserver

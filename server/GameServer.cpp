// Start-up: the data file, the database, the pictures, the operation families and the listener.
// A start-up problem is one log line naming the file, and start() returns false.
#include "server/GameServer.h"

#include "server/AccountOperations.h"
#include "server/CoinExchangeOperations.h"
#include "server/DialOperations.h"
#include "server/DownloadOperations.h"
#include "server/FactoryOperations.h"
#include "server/FarmOperations.h"
#include "server/GameCatalogLoader.h"
#include "server/GradeOperations.h"
#include "server/HttpListener.h"
#include "server/ItemOperations.h"
#include "server/LogFile.h"
#include "server/MessageOperations.h"
#include "server/NoticeOperations.h"
#include "server/PartnerOperations.h"
#include "server/PictureArchive.h"
#include "server/PromotionCodeOperations.h"
#include "server/ResearchOperations.h"
#include "server/Router.h"
#include "server/SignInOperations.h"
#include "server/TaskOperations.h"

#include <chrono>
#include <iostream>
#include <vector>

namespace farmserver {
namespace {

// Whole seconds since the Unix epoch, the fraction cut off: 1.9 s gives 1. It stands in when
// ServerConfig::clock is empty.
std::int64_t systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void logToStandardError(std::string_view line) { std::cerr << "farm-server: " << line << '\n'; }

// What the load balancer asks; outside the API base, so no client path can collide with it.
const char* const kHealthPath = "/health";

// Picks the sink once. The returned function shares ownership of the LogFile, because
// std::function must be copyable, so the file lives as long as the last copy of that function.
std::function<void(std::string_view)> logTo(const std::string& path) {
    if (path.empty()) return logToStandardError;
    auto file = std::make_shared<LogFile>(path);
    if (!file->isOpen()) {
        logToStandardError("cannot write the log file " + path + "; logging here instead");
        return logToStandardError;
    }
    return [file](std::string_view line) { file->write(line); };
}

}  // namespace

// Declared so that each part is destroyed before what it refers to.
struct GameServer::Impl {
    ServerConfig config;
    GameCatalog catalog;
    std::unique_ptr<Database> database;
    PictureArchive pictures;
    std::unique_ptr<ServerServices> services;
    std::vector<std::unique_ptr<OperationFamily>> families;
    std::unique_ptr<Router> router;
    std::unique_ptr<HttpListener> listener;

    // Runs on every start() that finds no listener, so also after stop() or a failed start. It
    // first drops what an earlier run left, users before what they use, then builds in the
    // opposite order. Failures leave as exceptions, which start() turns into a log line.
    void prepare() {
        router.reset();
        families.clear();
        services.reset();
        // The old database goes before the new one is opened, so two never hold the same file at
        // once.
        database.reset();
        const std::string dataFile = config.dataFilePath.empty() ? FARM_SERVER_DATA_FILE : config.dataFilePath;
        // Comes before the pictures and services, which are both built from the catalog.
        catalog = GameCatalogLoader::loadFile(dataFile);
        database = std::make_unique<Database>(config.databasePath.empty() ? ":memory:" : config.databasePath,
                                              config.databaseConnections);
        pictures = PictureArchive::build(catalog, config.picturesDir);
        services.reset(new ServerServices{catalog, *database, PasswordHasher(config.passwordIterations), pictures,
                                          config.smsSender, config.attempts});
        router = std::make_unique<Router>(config.accessKey, *database);
        // Looks the database up through this Impl at each call. The Impl sits on the heap, so the
        // captured pointer stays valid.
        router->addHealthCheck(kHealthPath, [this] { return database->healthy(); });
        // A family may register handlers that capture its own address, as GradeOperations does.
        // Holding each by unique_ptr keeps that address fixed while the vector grows.
        families.push_back(std::make_unique<AccountOperations>(*services));
        families.push_back(std::make_unique<ItemOperations>(*services));
        families.push_back(std::make_unique<CoinExchangeOperations>(*services));
        families.push_back(std::make_unique<FarmOperations>(*services));
        families.push_back(std::make_unique<FactoryOperations>(*services));
        families.push_back(std::make_unique<ResearchOperations>(*services));
        families.push_back(std::make_unique<TaskOperations>(*services));
        families.push_back(std::make_unique<SignInOperations>(*services));
        families.push_back(std::make_unique<GradeOperations>(*services));
        families.push_back(std::make_unique<MessageOperations>(*services));
        families.push_back(std::make_unique<PartnerOperations>(*services));
        families.push_back(std::make_unique<PromotionCodeOperations>(*services));
        families.push_back(std::make_unique<DialOperations>(*services));
        families.push_back(std::make_unique<NoticeOperations>(*services));
        families.push_back(std::make_unique<DownloadOperations>(*services));
        // All routes are in place before start() creates the listener, so no request meets a
        // half-filled router.
        for (const auto& family : families) family->addTo(*router);
    }
};

GameServer::GameServer(ServerConfig config) : impl_(std::make_unique<Impl>()) {
    // An empty std::function throws when called; filling both here lets the later code call them
    // unchecked.
    if (!config.clock) config.clock = systemClock;
    if (!config.log) config.log = logTo(config.logFilePath);
    // Moved last, since the lines above still read config.
    impl_->config = std::move(config);
}

GameServer::~GameServer() { stop(); }

// Returns true at once when already listening. After false it may be called again, and prepare()
// rebuilds everything from the kept config.
bool GameServer::start() {
    Impl& impl = *impl_;
    if (impl.listener) return true;
    try {
        impl.prepare();
    } catch (const std::exception& error) {
        impl.config.log(std::string("cannot start: ") + error.what());
        return false;
    }
    // Stays local until it listens: on failure it is destroyed here, port() remains 0 and a later
    // start() tries afresh.
    auto listener = std::make_unique<HttpListener>(*impl.router, impl.config.clock, impl.config.log,
                                                   impl.config.listener, impl.config.trustedProxies);
    if (!listener->start(impl.config.host, impl.config.port)) {
        impl.config.log("cannot listen on " + impl.config.host + ":" + std::to_string(impl.config.port));
        return false;
    }
    impl.listener = std::move(listener);
    return true;
}

// Asks the listener, not the config, whose port may be 0 for "pick one".
int GameServer::port() const { return impl_->listener ? impl_->listener->port() : 0; }

// Does nothing when not listening, so the destructor can follow an explicit stop(). Only the
// listener goes; the database and router stay until the next prepare() or destruction.
void GameServer::stop() {
    if (!impl_->listener) return;
    // Requests still running finish here, while the router and database they use exist.
    impl_->listener->stop();
    impl_->listener.reset();
}

}  // namespace farmserver

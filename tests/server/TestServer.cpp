// The test server: fixed start time, 1000 PBKDF2 rounds, a database of the suite's kind or the one
// the test names, and few PostgreSQL connections (many test servers share the scratch server).
#include "server/TestServer.h"

#include "loopback/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace farmserver::testing {

// A failed start is reported as a test failure, not thrown, so the object exists either way. The
// callbacks capture this, so the object must stay at one address while the server runs.
TestServer::TestServer(std::string databasePath, std::function<void(ServerConfig&)> adjust) {
    // With PostgreSQL, ":memory:" is replaced by a scratch database that this object owns. Any
    // other path is used as given, which lets two servers open the same data one after the other.
    if (databasePath == ":memory:" && ScratchDatabase::suiteKind() == DatabaseKind::Postgres) {
        scratch_ = std::make_unique<ScratchDatabase>(DatabaseKind::Postgres);
        databasePath = scratch_->location();
    }
    ServerConfig config;
    config.databasePath = std::move(databasePath);
    config.databaseConnections = 4;
    config.passwordIterations = 1000;
    // The server reads the time from now_ on every call, so a test can move the clock while the
    // server is running.
    config.clock = [this] { return now_.load(); };
    config.log = [this](std::string_view line) {
        // Server threads can log while a test reads the lines, so both sides take the same mutex.
        std::lock_guard<std::mutex> lock(mutex_);
        log_.emplace_back(line);
    };
    // Keeps the code for sentCodes() and reports success without sending anything; the phone
    // number is ignored.
    config.smsSender = [this](const std::string&, const std::string& code) {
        std::lock_guard<std::mutex> lock(mutex_);
        sentCodes_.push_back(code);
        return true;
    };
    // Runs after all the defaults and before the server is built from the config, so a test can
    // override any of them, such as the 1000 rounds.
    if (adjust) adjust(config);
    server_ = std::make_unique<GameServer>(config);
    if (!server_->start()) {
        ADD_FAILURE() << "the server did not start: " << (log_.empty() ? std::string() : log_.back());
        // Leaves client_ null, which send() checks before each request.
        return;
    }
    // The port is asked for only after a successful start.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    client_->set_read_timeout(30, 0);
    // Small requests go out at once instead of waiting to be combined with later data.
    client_->set_tcp_nodelay(true);
}

// The server is stopped here explicitly, while the log, the sent codes, the mutex and the scratch
// database still exist, whatever the order in which the members are declared.
TestServer::~TestServer() {
    client_.reset();
    server_.reset();
}

// Any method other than "GET" is sent as a POST, and a GET ignores the body and content type.
httplib::Result TestServer::send(const std::string& method, const std::string& absolutePath, const std::string& body,
                                 const std::string& contentType) {
    // A server that did not start has failed the test already; its requests find nobody.
    if (!client_) return httplib::Result(nullptr, httplib::Error::Connection);
    if (method == "GET") return client_->Get(absolutePath.c_str());
    return client_->Post(absolutePath.c_str(), body, contentType.c_str());
}

namespace {

// A wrong status or unreadable JSON is recorded as a failure but still yields a document. It
// becomes an empty object if parsing failed, so callers can use HasMember on it.
rapidjson::Document parseReply(const std::string& path, int status, const std::string& body) {
    rapidjson::Document document;
    EXPECT_EQ(status, 200) << path;
    document.Parse(body.c_str());
    EXPECT_FALSE(document.HasParseError()) << path << ": " << body;
    if (document.HasParseError()) document.SetObject();
    return document;
}

}  // namespace

rapidjson::Document TestServer::api(const std::string& path, const std::string& body) {
    auto result = send("POST", "/v3/www/index.php/api/" + path, body);
    if (!result) {
        ADD_FAILURE() << path << ": no HTTP exchange";
        // The failure is already recorded, so a made-up 200 with an empty object avoids reporting
        // it twice.
        return parseReply(path, 200, "{}");
    }
    return parseReply(path, result->status, result->body);
}

// Writes the HTTP request by hand because the connection has to come from a chosen source address.
// Content-Length counts the bytes of the body, and the blank line before it ends the headers.
rapidjson::Document TestServer::apiFrom(const std::string& source, const std::string& path, const std::string& body) {
    const std::string request = "POST /v3/www/index.php/api/" + path +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    const std::string response = loopback::LoopbackSocket::exchange(port(), request, source);
    const auto bodyStart = response.find("\r\n\r\n");
    // The body starts four characters after the first blank line is found: in "HTTP/1.1 200
    // OK\r\n\r\n{}" that is at 15, so the text from 19 on is "{}". Without a blank line the empty
    // text fails to parse and is reported.
    return parseReply(path, loopback::LoopbackSocket::statusOf(response),
                      bodyStart == std::string::npos ? std::string() : response.substr(bodyStart + 4));
}

std::vector<rapidjson::Document> TestServer::apiInParallel(const std::string& path, const std::string& body,
                                                          int count) {
    // Each thread writes only to its own slot and the vector is never resized, so no lock is
    // needed.
    std::vector<std::string> bodies(static_cast<std::size_t>(count));
    // One client per request, since a single client would send its requests one after another.
    std::vector<std::unique_ptr<httplib::Client>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port()));
        clients.back()->set_read_timeout(30, 0);
    }
    // Holds every thread until all of them have arrived, so the requests leave together and really
    // compete.
    std::latch start(count);
    std::vector<std::thread> senders;
    for (int i = 0; i < count; ++i) {
        // The index is captured by value because the loop changes it. The other captures are
        // references, which stay valid because the threads are joined before this method returns.
        senders.emplace_back([&, i] {
            start.arrive_and_wait();
            const auto result = clients[static_cast<std::size_t>(i)]->Post(
                ("/v3/www/index.php/api/" + path).c_str(), body, "application/x-www-form-urlencoded");
            // A failed exchange or another status leaves the slot empty; parsing it below then
            // fails and is reported on the calling thread.
            if (result && result->status == 200) bodies[static_cast<std::size_t>(i)] = result->body;
        });
    }
    for (std::thread& sender : senders) sender.join();
    std::vector<rapidjson::Document> replies(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        replies[i].Parse(bodies[i].c_str());
        EXPECT_FALSE(replies[i].HasParseError()) << path << " reply " << i << ": " << bodies[i];
        if (replies[i].HasParseError()) replies[i].SetObject();
    }
    return replies;
}

// Registers in two requests, because the second needs the token given by the first. If either
// reply lacks "data", the failure is recorded and an empty player is returned.
TestPlayer TestServer::quickRegister() {
    const auto token = api("user/requestRegisterToken", std::string("pky=") + kAccessKey);
    if (!token.HasMember("data")) {
        ADD_FAILURE() << "no registration token";
        return {};
    }
    const auto reply =
        api("user/flashregister", std::string("pky=") + kAccessKey + "&token=" + token["data"]["token"].GetString());
    if (!reply.HasMember("data")) {
        ADD_FAILURE() << "quick registration refused";
        return {};
    }
    const auto& data = reply["data"];
    // The values follow the field order of TestPlayer: id, session key, user name, password. They
    // must be copied into the player here, as data points into a reply that ends with this method.
    return {std::atoll(data["u_id"].GetString()), data["sess_key"].GetString(), data["u_username"].GetString(),
            data["pre_password"].GetString()};
}

// Has no "&" at either end, so callers join further fields themselves.
std::string TestServer::sessionFields(const TestPlayer& player) {
    return "user_id=" + std::to_string(player.id) + "&sess_key=" + player.sessKey;
}

// Returns a copy made under the lock, so the caller can go through it while the server keeps
// logging.
std::vector<std::string> TestServer::logLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

// Codes are in the order they were sent, so back() is the latest; it needs at least one code to
// have been sent.
std::vector<std::string> TestServer::sentCodes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sentCodes_;
}

}  // namespace farmserver::testing

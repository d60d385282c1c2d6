// The server link over the real libcurl client against a real HTTP server on a loopback port: the POST
// and its form body arrive byte for byte, replies complete on the main thread, and a refused
// connection or a reply that never comes ends as the network-error alert.
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/HttpClient.h"

using Strings = std::vector<std::string>;

namespace {

struct Received {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

// A port on which nothing listens: bound once, then closed.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace

class NetLoopbackTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            received_.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
            if (request.path.ends_with("task/auto_start_task_s")) {
                // Holds the reply back until the test ends, long past the client's time-out.
                released_.wait(lock, [this] { return release_; });
            }
            response.set_content(replyBody_, "application/json");
        });
        // One request a connection, so that stopping the server never waits for an idle connection.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        engine::HttpClient::setInstance(&curl_);
        useApiAt(port_);
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        serving_.join();
        NetTest::TearDown();
    }

    void useApiAt(int port) {
        GameConfig::getInstance().apiBaseUrl = "http://127.0.0.1:" + std::to_string(port) + "/v3/www/index.php/api/";
        link().initData();
    }

    // Waits for every transfer (real time) and delivers the replies on this thread.
    void deliverAll() {
        ASSERT_TRUE(curl_.waitForAll(10));
        curl_.deliverCompleted();
    }

    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    std::string replyBody_;

private:
    engine::CurlHttpClient curl_{engine::CurlHttpOptions{engine::CurlHttpOptions::DeliveryOrder::Send, 2, 1}};
    httplib::Server server_;
    std::thread serving_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::vector<Received> received_;
};

TEST_F(NetLoopbackTest, ALoginIsPostedAsAFormAndItsReplyCompletesOnTheMainThread) {
    replyBody_ = success(R"({"sess_key":"k1","user":{"id":"42","nickname":"小農","avatar":"1","grade":"1",)"
                         R"("experience":"0","diamond":"5","gold":"300","is_first_sign_in_today":"1",)"
                         R"("consecutive_sign_in_day":"1","ame_point":"0","claimed_sign_in_reward":"0"}})");
    link().onHttpLoginRequest("農夫 1", "0cc175b9c0f1b6a831c399e269772661");
    deliverAll();

    std::vector<Received> requests = received();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v3/www/index.php/api/User/login");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body,
              "username=%E8%BE%B2%E5%A4%AB+1&password=0cc175b9c0f1b6a831c399e269772661&pky=QWZKPLVBNXJYTCD");

    ASSERT_NE(store().getUserDynamicData(), nullptr);
    EXPECT_EQ(store().getUserDynamicData()->coin, 300);
    ASSERT_EQ(startScreen.calls, Strings{"enterLoadLayer"});
    EXPECT_EQ(startScreen.threads[0], std::this_thread::get_id());
}

TEST_F(NetLoopbackTest, ARefusedConnectionEndsAsTheNetworkErrorAlert) {
    filePlayer();
    useApiAt(closedPort());
    link().onHttpLandDynamicRequest();
    deliverAll();

    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
    EXPECT_TRUE(startScreen.calls.empty());
    EXPECT_TRUE(received().empty());
}

TEST_F(NetLoopbackTest, AReplyThatNeverComesEndsAsTheNetworkErrorAndLiftsTheWaitOverlay) {
    filePlayer();
    link().onHttpAcceptTaskRequest();
    EXPECT_TRUE(waitOverlayShown());
    deliverAll();

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
}

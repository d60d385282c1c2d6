// The server link over the real libcurl client against a real HTTP server on a loopback port: the POST
// and its form body arrive byte for byte, replies complete on the main thread, and a refused
// connection or a reply that never comes ends as the network-error alert.
#include <httplib.h>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "support/RefusingPort.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/HttpClient.h"

using Strings = std::vector<std::string>;

namespace {

constexpr double kPatience = 30;  // seconds a reply that comes may take on a loaded machine

struct Received {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
};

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
        useClientTimingOutAfter(kPatience);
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

    // A client whose transfers fail after `seconds`: a reply that should come gets the whole
    // patience of a loaded machine, one that never comes a short wait.
    void useClientTimingOutAfter(double seconds) {
        curl_ = std::make_unique<engine::CurlHttpClient>(
            engine::CurlHttpOptions{engine::CurlHttpOptions::DeliveryOrder::Send, seconds, seconds});
        engine::HttpClient::setInstance(curl_.get());
    }

    // Waits for every transfer (real time) and delivers the replies on this thread.
    void deliverAll() {
        ASSERT_TRUE(curl_->waitForAll(kPatience + 5));
        curl_->deliverCompleted();
    }

    std::vector<Received> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    std::string replyBody_;

private:
    std::unique_ptr<engine::CurlHttpClient> curl_;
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
    RefusingPort refusing;
    useApiAt(refusing.port());
    link().onHttpLandDynamicRequest();
    deliverAll();

    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
    EXPECT_TRUE(startScreen.calls.empty());
    EXPECT_TRUE(received().empty());
}

TEST_F(NetLoopbackTest, AReplyThatNeverComesEndsAsTheNetworkErrorAndLiftsTheWaitOverlay) {
    useClientTimingOutAfter(1);
    filePlayer();
    link().onHttpAcceptTaskRequest();
    EXPECT_TRUE(waitOverlayShown());
    deliverAll();

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
}

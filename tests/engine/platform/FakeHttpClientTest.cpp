// The HTTP test double behaves like the real client towards the game: requests are recorded,
// answers wait for deliverCompleted(), and misuse fails the test that made it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/FakeHttpClient.h"

using engine::HttpRequest;
using engine::HttpResponse;

namespace {
// Builds a request that appends its response to `into`; the vector is held by reference and must
// outlive any delivery.
HttpRequest tagged(const std::string& url, const std::string& body, const std::string& tag,
                   std::vector<HttpResponse>& into) {
    return HttpRequest{url, body, tag, [&into](const HttpResponse& response) { into.push_back(response); }};
}
}  // namespace

TEST(FakeHttpClientTest, RecordsRequestsAndDeliversAnswersOnlyFromDeliverCompleted) {
    FakeHttpClient http;
    std::vector<HttpResponse> delivered;
    http.send(tagged("https://api/Shop/buy", "id=3&count=5", "5", delivered));
    http.send(tagged("https://api/User/info", "user_id=1", "", delivered));
    http.send(tagged("https://res/working.png", "", "", delivered));
    ASSERT_EQ(http.requests().size(), 3u);
    EXPECT_EQ(http.requests()[0].url, "https://api/Shop/buy");
    EXPECT_EQ(http.requests()[0].body, "id=3&count=5");
    EXPECT_EQ(http.requests()[0].tag, "5");
    EXPECT_EQ(http.inFlight(), 3u);
    // No answer has been given, so waiting cannot succeed.
    EXPECT_FALSE(http.waitForAll(1.0));

    // The number is the place in requests(), counted from 0, so the second request is answered
    // before the first.
    http.answer(1, "{\"code\":500}", 500);
    // The oldest request without an answer is now number 0.
    http.answerOldest("{\"code\":0}");
    EXPECT_TRUE(delivered.empty());
    // Two of three are answered, but all three stay in flight until delivery, as with the real
    // client.
    EXPECT_EQ(http.unansweredCount(), 1u);
    EXPECT_EQ(http.inFlight(), 3u);

    http.deliverCompleted();
    ASSERT_EQ(delivered.size(), 2u);
    // Delivery follows the order of the answers, not of the sends: request 1 comes before request
    // 0.
    EXPECT_EQ(delivered[0].request.url, "https://api/User/info");
    // The answer's status decides success, and a failing one still brings its body.
    EXPECT_FALSE(delivered[0].succeeded);
    EXPECT_EQ(delivered[0].statusCode, 500);
    EXPECT_EQ(std::string(delivered[0].body.begin(), delivered[0].body.end()), "{\"code\":500}");
    EXPECT_EQ(delivered[1].request.tag, "5");
    EXPECT_TRUE(delivered[1].succeeded);

    http.failOldest();
    // Every request now has an answer, which is enough for the wait even though the last is not
    // yet delivered.
    EXPECT_TRUE(http.waitForAll(1.0));
    http.deliverCompleted();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_FALSE(delivered[2].succeeded);
    // A failed transfer has status 0, the same as a refused connection with the real client.
    EXPECT_EQ(delivered[2].statusCode, 0);
    EXPECT_EQ(delivered[2].request.url, "https://res/working.png");
    EXPECT_EQ(http.inFlight(), 0u);
}

TEST(FakeHttpClientTest, ACompletionMaySendAndTheNewRequestWaitsForItsOwnAnswer) {
    FakeHttpClient http;
    std::vector<HttpResponse> delivered;
    // The completion sends while deliverCompleted() is still running, which the double has to
    // bear.
    http.send(HttpRequest{"https://api/first", "", "", [&](const HttpResponse& response) {
                              delivered.push_back(response);
                              http.send(tagged("https://api/second", "", "", delivered));
                          }});
    http.answerOldest("{}");
    http.deliverCompleted();
    // Only the first has arrived; the new request has no answer yet.
    EXPECT_EQ(delivered.size(), 1u);
    ASSERT_EQ(http.requests().size(), 2u);
    // Numbers count every request ever sent, so the second is 1 although the first is already
    // delivered.
    http.answer(1, "{}");
    http.deliverCompleted();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST(FakeHttpClientTest, AnsweringAnUnknownOrAnsweredRequestFailsTheTest) {
    FakeHttpClient http;
    std::vector<HttpResponse> delivered;
    http.send(tagged("https://api/x", "", "", delivered));
    http.answer(0, "{}");
    // The macro catches the failure the call reports and passes only if its message contains the
    // given text, so the misuse does not fail this test itself.
    EXPECT_NONFATAL_FAILURE(http.answer(0, "{}"), "already answered");
    EXPECT_NONFATAL_FAILURE(http.failTransfer(4), "no request #4");
    // The only request is already answered, so there is no oldest one to pick, although it is not
    // yet delivered.
    EXPECT_NONFATAL_FAILURE(http.answerOldest("{}"), "no request is waiting");
    http.deliverCompleted();
    // The rejected calls left no extra answer behind: only the first one is delivered.
    EXPECT_EQ(delivered.size(), 1u);
}

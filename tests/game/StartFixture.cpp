// The start scene runs on the real director, with the app's own GameLogin and GameNotice layouts.
#include "StartFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/ui/LoadingBar.h"
#include "game/app/Global.h"
#include "game/app/LocationGameData.h"
#include "game/app/StartScene.h"
#include "game/data/GameDataManage.h"
#include "game/ui/UIManage.h"

// Runs the start scene on the real director, feeds it canned server replies and drives its login
// tree by widget name. enterStartScreen has to come first, since it sets `start`, through which
// the widget lookups go; while `start` is null, widget gives null, shown gives false and progress
// gives -1. Requests are named by their index among those sent, and that index is what reply
// takes, so a test finds a request by its path and then answers it.
void StartTest::enterStartScreen() {
    size_t before = sentCount();
    engine::Director::getInstance()->runWithScene(StartScene::create());
    start = dynamic_cast<StartLayer*>(Global::getInstance()->startLayer);
    ASSERT_NE(start, nullptr) << "the start layer holds the start screen slot";
    ASSERT_EQ(sentCount(), before + 1) << "entering sends the version check";
}

void StartTest::acceptVersion() { reply(lastRequestTo("Status/getServerVersion"), acceptedVersion()); }

void StartTest::reachStartPanel() {
    enterStartScreen();
    acceptVersion();
    // The delay counts in seconds at 60 frames each: 2 s makes 120 frames, and the extra one
    // carries the screen past the edge of the delay.
    frames(static_cast<int>(StartLayer::kAutoLoginDelay * 60) + 1);
}

// `start` keeps its old value here; the next enterStartScreen points it at the new layer.
void StartTest::discardSession() {
    GameDataManage::clearData();
    UIManage::clearData();
}

void StartTest::storeCredentials(const std::string& name, const std::string& password) {
    LocationGameData::getInstance()->setUserName(name);
    LocationGameData::getInstance()->setUserPassword(password);
}

engine::Node* StartTest::widget(const std::string& name) const {
    return start ? engine::ui::Widget::seekByName(start->getLoginTree(), name) : nullptr;
}

engine::ui::TextField* StartTest::field(const std::string& name) const {
    // Null covers both a missing widget and one that is no text field, because the cast of a null
    // pointer is null too.
    return dynamic_cast<engine::ui::TextField*>(widget(name));
}

bool StartTest::shown(const std::string& name) const {
    engine::Node* node = widget(name);
    return node && node->isVisibleOnStage();
}

void StartTest::tapWidget(const std::string& name) {
    engine::Node* node = widget(name);
    // A failed ASSERT leaves this method only, and the calling test goes on.
    ASSERT_NE(node, nullptr) << name;
    ASSERT_TRUE(node->isVisibleOnStage()) << name << " is not on stage";
    tap(*node);
}

void StartTest::type(const std::string& fieldName, const std::string& text) {
    engine::ui::TextField* target = field(fieldName);
    ASSERT_NE(target, nullptr) << fieldName;
    target->typeText(text);
}

void StartTest::pressBack() { engine::Director::getInstance()->keyReleased(engine::KeyCode::Back); }

float StartTest::progress() const {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(widget("ProgressBar_load"));
    // -1 marks a missing bar, so it cannot be mistaken for an empty one at 0.
    return bar ? bar->getPercent() : -1;
}

size_t StartTest::requestTo(const std::string& path, size_t from) const {
    for (size_t i = from; i < sentCount(); ++i)
        if (pathOf(i) == path) return i;
    ADD_FAILURE() << "no request to " << path;
    // ADD_FAILURE does not stop the test, so the caller still gets a value: one past the last
    // request's index.
    return sentCount();
}

size_t StartTest::lastRequestTo(const std::string& path) const {
    // The test comes before the decrement, so three requests are visited as 2, 1, 0, and the
    // unsigned index ends the loop instead of wrapping.
    for (size_t i = sentCount(); i-- > 0;)
        if (pathOf(i) == path) return i;
    ADD_FAILURE() << "no request to " << path;
    return sentCount();
}

std::string StartTest::versionReply(const std::string& members) {
    // `members` is one or more JSON members without braces; the literal before it already ends in
    // a comma.
    return success(R"({"APIVersion":"3",)" + members + "}");
}

std::string StartTest::acceptedVersion() {
    return versionReply(R"("minGameVersion":"16","suspended":false,"terminated":false,"promocodeenable":true)");
}

std::string StartTest::acceptedLogin() {
    return success(
        R"({"user":{"id":"7","nickname":"小明","avatar":"2","grade":"3","experience":"120","diamond":"5",)"
        R"("gold":"900","is_first_sign_in_today":"0","consecutive_sign_in_day":"2","claimed_sign_in_reward":"1"},)"
        R"("sess_key":"s3ss10n"})");
}

std::string StartTest::quickRegistration() {
    // Unlike the login reply, the player's fields lie flat beside sess_key, under their own names,
    // with no "user" object.
    return success(
        R"({"u_id":"8","u_nickname":"新農夫","u_head_portrait_path":"1","u_grade":"1","u_experience":"0",)"
        R"("u_DiamondsNumber":"10","u_goldNumber":"500","sess_key":"fresh","consecutive_sign_in_day":"0",)"
        R"("username_binded":"0","sms_verified":"0","u_username":"guest_9f3a","pre_password":"p4ss",)"
        R"("claimed_sign_in_reward":"0"})");
}

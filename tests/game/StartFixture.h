// The fixture of the start screen's tests: the server link's fixture (HTTP test double, virtual
// device clock, fresh data folder, the app's real layouts) with a running start scene, the replies the
// start screen waits for, and lookups and taps on its login tree.
#pragma once

#include <string>

#include "NetFixture.h"
#include "engine/ui/TextField.h"
#include "game/ui/StartLayer.h"

class StartTest : public NetTest {
protected:
    // The MD5 hex digest of "secret".
    static constexpr const char* kSecretDigest = "5ebe2294ecd0e0f08eab7690d2a6ee69";

    // Runs a fresh start scene; its layer is `start`. The version check it sends is request 0.
    void enterStartScreen();
    // Answers the entry's version check with an acceptance: the title starts.
    void acceptVersion();
    // The start screen as the player first sees it: entered, version accepted, 2 s of title.
    void reachStartPanel();

    // What the way back to the start screen discards: the data store and the UI registry (so the next
    // start screen gets a fresh login tree).
    void discardSession();
    void storeCredentials(const std::string& name, const std::string& password);

    engine::Node* widget(const std::string& name) const;
    engine::ui::TextField* field(const std::string& name) const;
    // Visible on stage: the widget and every ancestor.
    bool shown(const std::string& name) const;
    // A tap at the widget's centre through the real touch dispatch (fails when it is not on stage).
    void tapWidget(const std::string& name);
    void type(const std::string& fieldName, const std::string& text);
    void pressBack();
    float progress() const;

    // The index of the first request sent to `path` from `from` on; fails the test when there is none.
    size_t requestTo(const std::string& path, size_t from = 0) const;
    // The index of the latest request sent to `path`; fails the test when there is none.
    size_t lastRequestTo(const std::string& path) const;

    // Replies of the server.
    static std::string versionReply(const std::string& members);
    static std::string acceptedVersion();
    static std::string acceptedLogin();
    static std::string quickRegistration();

    StartLayer* start = nullptr;
};

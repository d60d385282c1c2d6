// The fixture of the application shell's tests: the real director with a running scene, a fresh
// player data folder (settings, credentials, writable folder) and a data folder searched before the
// app's assets, captured log lines, and touches through the real touch dispatch.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/ui/Button.h"
#include "game/app/StartScreenPort.h"

// A start screen that counts the loader steps it is asked for.
class CountingStartScreen : public StartScreenPort {
public:
    void loadData() override { ++loadSteps; }
    void enterLoadLayer() override {}
    void initAnimation() override {}
    void registerSucess() override {}
    void ContinueRegister() override {}
    int loadSteps = 0;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file of the test's own data folder, searched before the app's assets.
    void writeDataFile(const std::string& name, const std::string& text) const;
    // A file of the player's writable folder.
    void writeWritableFile(const std::string& name, const std::string& text) const;
    // Only the test's own data folder is searched: every asset of the app is missing.
    void hideAppAssets() const;
    std::string settingsFilePath() const { return folder / "settings.json"; }
    std::string credentialsFilePath() const { return folder / "private/credentials"; }

    void frames(int count) const;
    void tapAt(engine::Vec2 point) const;
    void tap(const engine::Node& node) const;
    static engine::Vec2 centreOf(const engine::Node& node);

    // A button on the test scene (z 0, under any panel) that counts its taps (touch ended).
    engine::ui::Button* addCountingButton(engine::Vec2 position, int& taps) const;

    engine::Scene* runningScene() const;
    static const engine::AudioState& audio() { return engine::AudioPlayer::getInstance()->state(); }

    TempFolder folder;
    LogCapture log;
    engine::Ptr<engine::Scene> scene;
};

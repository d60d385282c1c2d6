// The fixture of the widget, layout, scene and armature tests: a running scene on the real director,
// a fresh data folder searched before the app's assets, captured log lines, and touch helpers that
// go through the real touch dispatch.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // -- data folder
    // Writes a file under the test's own data folder (searched first).
    void writeFile(const std::string& name, const std::string& text) const;
    // Writes a plain PNG picture of the given size.
    void writePicture(const std::string& name, int width, int height) const;

    // -- time and touches (design coordinates)
    void frames(int count);
    void tapAt(engine::Vec2 point);
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release(engine::Vec2 point);
    // A press, `steps` moves and a release along a straight line.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    static engine::Vec2 centreOf(const engine::Node& node);

    // -- log
    std::vector<std::string> logLines() const;
    int logLinesContaining(const std::string& text) const;

    engine::Ptr<engine::Scene> scene;

private:
    std::string folder_;
};

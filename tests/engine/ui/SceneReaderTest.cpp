// Scene files: nodes with tags, places and pictures, and named components whose display node is a
// child of their node; bad files give no tree and one log line.
#include "UiTest.h"
#include "engine/studio/SceneReader.h"

using namespace engine;
using namespace engine::studio;

namespace {

// Loads scene files into trees of SceneNode and checks them level by level, then feeds in bad text
// and expects a refusal with a reason. A scene node is found by its tag, and its components by
// name; a component leads on to its display node. Tags are unique only among siblings: tag 1 is
// both a field under group 0 and a house under group 100, so a lookup has to go through the group
// first.
const char* const kScene = R"({
  "format": "farm-scene", "version": 1,
  "root": {"name": "FarmScene", "size": [2272, 1280], "children": [
    {"tag": 0, "name": "fields", "children": [
      {"tag": 1, "position": [900, 500], "components": [
        {"name": "land", "display": {"picture": "s/field.png", "name": "field1"}}]},
      {"tag": 2, "position": [1100, 500], "components": [
        {"name": "land", "display": {"picture": "s/field.png"}}]}]},
    {"tag": 100, "name": "buildings", "children": [
      {"tag": 1, "position": [400, 800], "scale": 1, "components": [
        {"name": "build", "display": {"picture": "s/house.png", "z": 2}}]}]}
  ]}
})";

// The good scene and its two pictures are written before each test. The picture sizes return as
// the expected sizes of the display nodes, since the file gives those no size.
class SceneReaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("s/field.png", 126, 76);
        writePicture("s/house.png", 200, 180);
        writeFile("studio/Scene/publish/FarmScene.json", kScene);
    }
};

TEST_F(SceneReaderTest, ReadsTagsPlacesPicturesAndComponents) {
    Ptr<SceneNode> map = SceneReader::load("studio/Scene/publish/FarmScene.json");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(map->getContentSize(), Size(2272, 1280));
    // 0 is an ordinary tag here, not a mark for "no tag".
    Node* fields = map->getChildByTag(0);
    ASSERT_NE(fields, nullptr);
    // The group has no position in the file, so it stays at the origin and its children's
    // positions count from there.
    EXPECT_EQ(fields->getPosition(), Vec2(0, 0));

    // getChildByTag gives a plain Node, while components belong to SceneNode, so the cast is
    // needed before getComponent.
    auto* field = nodeCast<SceneNode>(fields->getChildByTag(1));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPosition(), Vec2(900, 500));
    SceneComponent* land = field->getComponent("land");
    ASSERT_NE(land, nullptr);
    Node* display = land->getDisplayNode();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getParent(), field);
    EXPECT_EQ(display->getName(), "field1");
    EXPECT_EQ(display->getContentSize(), Size(126, 76));
    EXPECT_EQ(display->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Asking for a component the node does not have gives null, so callers have to check before
    // they use it.
    EXPECT_EQ(field->getComponent("build"), nullptr);

    // The same tag as the field above, reached through the other group.
    auto* building = nodeCast<SceneNode>(map->getChildByTag(100)->getChildByTag(1));
    ASSERT_NE(building, nullptr);
    Node* house = building->getComponent("build")->getDisplayNode();
    EXPECT_EQ(house->getParent(), building);
    // The "z" inside "display" orders the display node within its own node, not the node among the
    // buildings.
    EXPECT_EQ(house->getLocalZOrder(), 2);
    EXPECT_EQ(house->getContentSize(), Size(200, 180));
}

TEST_F(SceneReaderTest, EveryLoadGivesAFreshTree) {
    Ptr<SceneNode> first = SceneReader::load("studio/Scene/publish/FarmScene.json");
    Ptr<SceneNode> second = SceneReader::load("studio/Scene/publish/FarmScene.json");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
}

TEST_F(SceneReaderTest, BadFilesGiveNoTreeAndOneLogLine) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const std::string header = R"("format": "farm-scene", "version": 1, )";
    // Each row pairs a bad text with a fragment of the log line it must cause. The truncated row
    // cuts kScene after 200 characters, well before its closing brackets, so it fails as JSON
    // before any member is looked at.
    const Case cases[] = {
        {"missing", "", "file not found"},
        {"truncated", std::string(kScene).substr(0, 200), "not valid JSON"},
        {"layout instead", R"({"format": "farm-layout", "version": 1, "root": {}})", "\"format\""},
        {"unknown member", "{" + header + R"("root": {"components": [], "kinds": 1}})", "unknown member \"kinds\""},
        {"component without name", "{" + header + R"("root": {"components": [{"display": {}}]}})", "needs a \"name\""},
        {"component without display", "{" + header + R"("root": {"components": [{"name": "land"}]}})", "\"display\""},
        {"wrong tag type", "{" + header + R"("root": {"tag": 1.5}})", "\"tag\""},
        {"absurd position", "{" + header + R"("root": {"position": [1e12, 0]}})", "\"position\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = std::string("bad/") + c.what + ".json";
        if (!c.text.empty()) writeFile(path, c.text);
        // Log lines pile up over the loop, so one new line is counted from here.
        size_t before = logLines().size();
        EXPECT_FALSE(SceneReader::load(path));
        std::vector<std::string> lines = logLines();
        // Stops the test before back() could be called on an empty list.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().find(path), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.reason), std::string::npos) << lines.back();
    }
}

TEST_F(SceneReaderTest, NestingBeyondTheLimitIsRefused) {
    std::string text = R"({"format": "farm-scene", "version": 1, "root": )";
    // The <= makes kMaxDepth + 1 wrappers around the innermost node, one more than the limit. Both
    // loops need the same count, or the text would be refused as broken JSON instead.
    for (int i = 0; i <= SceneReader::kMaxDepth; ++i) text += R"({"children": [)";
    // An empty object is enough for a node, since its members are optional.
    text += "{}";
    for (int i = 0; i <= SceneReader::kMaxDepth; ++i) text += "]}";
    std::string error;
    EXPECT_FALSE(SceneReader::parse(text + "}", error));
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
}

}  // namespace

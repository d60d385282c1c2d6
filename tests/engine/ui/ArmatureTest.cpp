// Armatures: names resolve per file, movements play with the file's duration and loop, the
// armature's opacity reaches its bones, and bad files give no armature and one log line.
#include "UiTest.h"
#include "engine/core/IntervalActions.h"
#include "engine/studio/Armature.h"

using namespace engine;
using namespace engine::studio;

namespace {

// One armature "NewAnimation" with a drop bone (and a splash on it) and one movement.
std::string armatureFile(const std::string& movement, float duration, bool loop) {
    // Plays armatures built from small JSON files and reads bone positions and opacities after a
    // counted number of frames, 60 to the second. The text built here varies in movement name,
    // duration and loop flag; SetUp writes it to two files, so both hold an armature of the same
    // name with different movements. A test creates an Armature from a path and a name, adds it to
    // the scene, starts a movement and steps time with frames(). The last test feeds broken texts
    // to the same create call and reads the log.
    return R"({"format": "farm-armature", "version": 1, "armatures": [{"name": "NewAnimation",
      "bones": [{"name": "drop", "picture": "a/drop.png", "position": [0, 100], "opacity": 200},
                {"name": "splash", "parent": "drop", "picture": "a/drop.png", "position": [5, 0]}],
      "movements": [{"name": ")" + movement + R"(", "duration": )" + std::to_string(duration) +
           R"(, "loop": )" + (loop ? "true" : "false") + R"(,
        "tracks": [{"bone": "drop", "frames": [{"time": 0, "offset": [0, 0]}, {"time": 1, "offset": [0, -100]}]}]}]}]})";
}

class ArmatureTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        writePicture("a/drop.png", 10, 20);
        // This movement lasts 2 s and loops, the other lasts 1 s and stops. The track inside is 1
        // s long in both, so only the movement's own settings make them differ.
        writeFile("studio/Animation/xiaoyu/NewAnimation.ExportJson", armatureFile("xiaoyu", 2, true));
        writeFile("studio/Animation/baoyu/NewAnimation.ExportJson", armatureFile("baoyu", 1, false));
    }

    // The drop rests at y 100 and its track moves the offset from 0 to -100 in one second, so y is
    // 100 - 100 * t during that second and 0 from then until the movement ends.
    static float dropY(Armature& armature) { return armature.getBone("drop")->getPosition().y; }
};

TEST_F(ArmatureTest, TheSameArmatureNameResolvesInEachFileOnItsOwn) {
    Ptr<Armature> light = Armature::create("studio/Animation/xiaoyu/NewAnimation.ExportJson", "NewAnimation");
    Ptr<Armature> heavy = Armature::create("studio/Animation/baoyu/NewAnimation.ExportJson", "NewAnimation");
    ASSERT_TRUE(light && heavy);
    EXPECT_TRUE(light->play("xiaoyu"));
    // Data shared by armature name alone would let one file's movements answer for the other. A
    // refused play returns false and, as the last two checks show, leaves the current movement as
    // it was.
    EXPECT_FALSE(light->play("baoyu"));
    EXPECT_TRUE(heavy->play("baoyu"));
    EXPECT_FALSE(heavy->play("xiaoyu"));
    EXPECT_EQ(light->getCurrentMovement(), "xiaoyu");
    EXPECT_EQ(heavy->getCurrentMovement(), "baoyu");
}

TEST_F(ArmatureTest, MovementsPlayWithTheFilesDurationAndLoop) {
    Ptr<Armature> light = Armature::create("studio/Animation/xiaoyu/NewAnimation.ExportJson", "NewAnimation");
    Ptr<Armature> heavy = Armature::create("studio/Animation/baoyu/NewAnimation.ExportJson", "NewAnimation");
    scene->addChild(light);
    scene->addChild(heavy);
    light->play("xiaoyu");
    heavy->play("baoyu");
    EXPECT_FLOAT_EQ(dropY(*light), 100);
    // 30 frames are 0.5 s, halfway along the track in both: 100 - 50 = 50.
    frames(30);
    EXPECT_NEAR(dropY(*light), 50, 0.5);
    EXPECT_NEAR(dropY(*heavy), 50, 0.5);
    frames(60);  // 1.5 s: the track ended at 1 s; the loop runs to 2 s, the other has stopped
    EXPECT_NEAR(dropY(*light), 0, 0.5);
    EXPECT_TRUE(light->isPlaying());
    EXPECT_NEAR(dropY(*heavy), 0, 0.5);
    EXPECT_FALSE(heavy->isPlaying());
    // 135 frames in all: 2.25 s less one loop of 2 s leaves 0.25 s, so y is 100 - 25 = 75. The
    // stopped armature keeps its last pose at 0 and does not jump back to 100.
    frames(45);  // 2.25 s: the loop began again
    EXPECT_NEAR(dropY(*light), 75, 0.5);
    EXPECT_NEAR(dropY(*heavy), 0, 0.5);
}

TEST_F(ArmatureTest, ItsOpacityPassesToTheBones) {
    Ptr<Armature> light = Armature::create("studio/Animation/xiaoyu/NewAnimation.ExportJson", "NewAnimation");
    scene->addChild(light);
    light->setOpacity(0);
    EXPECT_EQ(light->getBone("drop")->getDisplayedOpacity(), 0);
    light->runAction(FadeIn::create(1));
    // One frame more than the fade's second, so that it has surely finished.
    frames(61);
    EXPECT_EQ(light->getBone("drop")->getDisplayedOpacity(), 200);
    // The file gives the splash no opacity; its 200 comes down from its parent bone, the drop.
    // With the armature back at 255, the drop shows its own 200 in full.
    EXPECT_EQ(light->getBone("splash")->getDisplayedOpacity(), 200);
}

TEST_F(ArmatureTest, AnArmatureRemovedWithCleanupGoesOnPlayingWhenAddedAgain) {
    Ptr<Armature> light = Armature::create("studio/Animation/xiaoyu/NewAnimation.ExportJson", "NewAnimation");
    scene->addChild(light);
    light->play("xiaoyu");
    frames(30);
    // Cleanup must not lose the movement or its time. After 0.5 s the drop is at 50, and 0.25 s
    // more brings it to 25; a movement begun anew would give 75.
    light->removeFromParent(true);
    scene->addChild(light);
    frames(15);
    EXPECT_NEAR(dropY(*light), 25, 0.5);
}

TEST_F(ArmatureTest, BadFilesAndUnknownNamesGiveNoArmatureAndOneLogLine) {
    struct Case {
        const char* what;
        std::string text;
        const char* name;
        const char* reason;
    };
    // Leaves the root object, the armature list and the armature open, so each text added to it
    // ends with the brackets that close them.
    const std::string header = R"({"format": "farm-armature", "version": 1, "armatures": [{"name": "NewAnimation", )";
    const Case cases[] = {
        {"missing", "", "NewAnimation", "file not found"},
        {"unknown armature", armatureFile("xiaoyu", 1, true), "OldAnimation", "no armature named"},
        {"truncated", armatureFile("xiaoyu", 1, true).substr(0, 90), "NewAnimation", "not valid JSON"},
        {"no armatures", R"({"format": "farm-armature", "version": 1, "armatures": []})", "NewAnimation",
         "at least one armature"},
        {"unknown parent", header + R"("bones": [{"name": "a", "parent": "b"}]}]})", "NewAnimation", "\"parent\""},
        {"two bones of a name", header + R"("bones": [{"name": "a"}, {"name": "a"}]}]})", "NewAnimation", "second bone"},
        {"track of no bone", header +
             R"("movements": [{"name": "m", "duration": 1, "tracks": [{"bone": "x", "frames": [{"time": 0}]}]}]}]})",
         "NewAnimation", "names no bone"},
        {"zero duration", header + R"("movements": [{"name": "m", "duration": 0}]}]})", "NewAnimation", "\"duration\""},
        {"no duration", header + R"("movements": [{"name": "m"}]}]})", "NewAnimation", "needs a \"duration\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a path of its own, so no result from an earlier case can answer for it.
        std::string path = std::string("bad/") + c.what + ".ExportJson";
        // The "missing" case has an empty text and gets no file, so its path leads nowhere.
        if (!c.text.empty()) writeFile(path, c.text);
        size_t before = logLines().size();
        EXPECT_FALSE(Armature::create(path, c.name));
        std::vector<std::string> lines = logLines();
        // Exactly one new line, counted from the size before the call. It is an ASSERT because the
        // checks below read the newest line.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().find(path), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.reason), std::string::npos) << lines.back();
    }
}

}  // namespace

// The story: who is due for it, its layout read straight from the file, and its button that opens
// the game scene; without its layout it gives way to the game scene at once.
#include <memory>

#include <gtest/gtest.h>

#include "fixtures/ShellFixture.h"
#include "engine/core/Director.h"
#include "game/app/GameScene.h"
#include "game/data/UserData.h"
#include "game/ui/start/StoryLayer.h"

namespace {

engine::Node* named(engine::Node* root, const char* name) { return engine::ui::Widget::seekByName(root, name); }

}  // namespace

TEST(StoryLayerDueTest, OnlyAPlayerTheServerHasJustRegisteredReadsTheStory) {
    UserData returning;
    UserData registered;
    registered.isNewPlayer = true;
    EXPECT_FALSE(StoryLayer::isDueFor(nullptr));
    EXPECT_FALSE(StoryLayer::isDueFor(&returning));
    EXPECT_TRUE(StoryLayer::isDueFor(&registered));
}

using StoryLayerTest = ShellTest;

TEST_F(StoryLayerTest, TellsTheStoryAndItsButtonOpensTheGameScene) {
    engine::Ptr<StoryLayer> story = StoryLayer::create();
    scene->addChild(story, 10);
    ASSERT_NE(story->getTree(), nullptr);
    EXPECT_EQ(story->getTree()->getParent(), story.get());
    EXPECT_NE(named(story->getTree(), "Label_story"), nullptr);
    engine::Node* sure = named(story->getTree(), "Button_sure");
    ASSERT_NE(sure, nullptr);

    frames(5);
    EXPECT_EQ(runningScene(), scene.get()) << "the story waits for the player";
    tap(*sure);
    frames(1);
    EXPECT_NE(engine::nodeCast<GameScene>(runningScene()), nullptr);
}

TEST_F(StoryLayerTest, WithoutItsLayoutTheStoryGivesWayToTheGameScene) {
    hideAppAssets();
    engine::Ptr<StoryLayer> story = StoryLayer::create();
    scene->addChild(story, 10);
    frames(1);
    EXPECT_NE(engine::nodeCast<GameScene>(runningScene()), nullptr);
    EXPECT_TRUE(log.contains("studio/UI/GameStory/GameStory.json"));
}

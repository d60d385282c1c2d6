// The short story of the farm shown once to a player whose account was just created, between the
// loader's end and the game scene. Its confirm button opens the game scene.
#pragma once

#include "engine/ui/Widget.h"
#include "game/ui/common/LayerBase.h"

class UserData;

class StoryLayer : public LayerBase {
public:
    static constexpr const char* kLayoutPath = "studio/UI/GameStory/GameStory.json";

    static engine::Ptr<StoryLayer> create();
    const char* className() const override { return "StoryLayer"; }

    // The story is due for a player the server has just registered (docs/story.md).
    static bool isDueFor(const UserData* player);

    void onEnter() override;

    // Confirm button: replaces the running scene with a new game scene.
    void sure(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    engine::ui::Widget* getTree() const { return tree.get(); }

private:
    StoryLayer() = default;

    engine::Ptr<engine::ui::Widget> tree;
};

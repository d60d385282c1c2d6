// `show-layout PATH` replaces the running scene with a fresh tree of the layout;
// `play-action FILE ACTION` plays a named UI action of that file on the shown tree.
#include "host/ViewerCommands.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/UIActionManager.h"

namespace host {

namespace {
// Ties the two commands together: show-layout gives this name to the root of the tree, and
// play-action finds the tree by it.
constexpr const char* kShownLayoutName = "shownLayout";
}

// addCommand takes no argument counts, so both handlers check their own and answer with the usage
// line on a mismatch.
void addViewerCommands(ScriptDriver& driver) {
    driver.addCommand("show-layout", "show-layout PATH", [](const std::vector<std::string>& a) {
        if (a.size() != 1) return CommandResult{false, "usage: show-layout PATH", ""};
        engine::Ptr<engine::ui::Widget> tree = engine::ui::LayoutReader::load(a[0]);
        if (!tree) return CommandResult{false, "cannot load the layout " + a[0] + " (the log says why)", ""};
        // Replaces any name the root brought along from its file; play-action looks for this one
        // only.
        tree->setName(kShownLayoutName);
        engine::Ptr<engine::Scene> scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4{60, 110, 60, 255}));
        scene->addChild(tree);
        auto* director = engine::Director::getInstance();
        director->replaceScene(scene);
        // Puts the scene in place now instead of leaving it pending, so a play-action on the very
        // next script line already finds the tree.
        director->applyPendingScene();
        return CommandResult{};
    });
    driver.addCommand("play-action", "play-action FILE ACTION", [](const std::vector<std::string>& a) {
        if (a.size() != 2) return CommandResult{false, "usage: play-action FILE ACTION", ""};
        engine::Node* scene = engine::Director::getInstance()->getRunningScene();
        // No running scene and a scene without a child of that name both lead to the refusal
        // below.
        engine::Node* tree = scene ? scene->getChildByName(kShownLayoutName) : nullptr;
        if (!tree) return CommandResult{false, "no layout shown (use show-layout first)", ""};
        if (!engine::ui::UIActionManager::getInstance()->playActionByName(a[0], a[1], tree))
            return CommandResult{false, "no action " + a[1] + " in " + a[0], ""};
        return CommandResult{};
    });
}

}  // namespace host

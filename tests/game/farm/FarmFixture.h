// The fixture of the farm field's tests: the server link's fixture (fake HTTP, virtual device clock,
// real director, alerts and overlay), a logged-in player, plots and crops in the store, and the farm
// field built on the running scene from the app's own farm map, with a HUD that writes down the seed
// panes it is asked for.
#pragma once

#include <string>
#include <vector>

#include "fixtures/NetFixture.h"
#include "game/data/CropDynamicData.h"
#include "game/data/LandDynamicData.h"
#include "game/ui/common/MenuTypeEnum.h"
#include "game/ui/farm/GameLayer.h"
#include "game/ui/farm/GameMenuPort.h"

class Crop;
class Land;

class RecordingGameMenu : public GameMenuPort {
public:
    void showCropPage(int landId) override { seedPanes.push_back(landId); }
    std::vector<int> seedPanes;
};

class FarmTest : public NetTest {
protected:
    // A planting's growing time in the tests.
    static constexpr int kGrowSeconds = 300;

    void SetUp() override;

    // Plots 1..count, all in `state`, with `price` to reclaim.
    void filePlots(int count, int state, int price = 300);
    std::shared_ptr<LandDynamicData> plot(int id) const;
    // A crop on plot `landId` of seed 2 planted at the device clock's start, mature kGrowSeconds later.
    std::shared_ptr<CropDynamicData> fileCrop(int id, int landId, int pestState = 0);
    // Harvest product 2 with its name and description.
    void fileCarrotCatalog();

    // Builds the farm field on the running scene, with the recording HUD.
    GameLayer& buildField();
    Land& land(int tag) const;
    // The crop sprite standing on the plot of that tag, or null.
    Crop* cropOn(int tag) const;
    // Where a map point shows on the screen.
    engine::Vec2 screenPointOf(engine::Vec2 mapPoint) const;
    // The centre of the plot of that tag, on the screen.
    engine::Vec2 plotCentre(int tag) const;
    // Runs whole seconds of game time, the device clock going with them.
    void passSeconds(int seconds);
    // Touch began at `from` and ended at `to`, through the real touch dispatch.
    void touch(engine::Vec2 from, engine::Vec2 to) const;

    // Checks that one panel of `kind` was opened over the field, or "即將推出！" while it is not built or
    // not `allowed`, and takes it away again.
    void expectOpened(MenuTypeEnum kind, bool allowed);

    // The running scene's children of class T, bottom first.
    template <class T>
    std::vector<T*> onScene() const {
        std::vector<T*> found;
        for (engine::Node* child : runningScene()->sortedChildren())
            if (auto* node = dynamic_cast<T*>(child)) found.push_back(node);
        return found;
    }

    GameLayer* field = nullptr;
    RecordingGameMenu hud;
};

// The farm field: the farm map with a plot sprite on each of its fifteen fields and a crop on each
// planted plot, dragged by the finger within the map's edges, with taps on plots and buildings, and the
// farm's clock check, pest roll and weather. The store shows plot and crop changes through FarmFieldPort.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "game/data/FarmFieldPort.h"
#include "game/ui/common/LayerBase.h"
#include "game/ui/weather/WeatherCycle.h"

class Crop;
class GameMenuPort;
class Land;

// The buildings of the farm map by their tag; the tags not named here are decoration.
enum BuildTypeEnum : int {
    BuildWarehouse = 1,
    BuildFactory = 5,
    BuildPartner6 = 6,
    BuildPartner1 = 7,
    BuildPartner3 = 8,
    BuildResearch = 13,
    BuildPartner4 = 14,
    BuildDial = 17,
};

class GameLayer : public LayerBase, public FarmFieldPort {
public:
    static constexpr int kLandCount = 15;
    static constexpr int kBuildingCount = 17;
    // The map starts (and is put back) with its centre on the screen's.
    static constexpr engine::Vec2 kMapStart{-568, -320};
    // A touch that ends closer than this to where it began is a tap.
    static constexpr float kTapDistance = 5;
    // A device clock that jumps this far between two ticks asks the server's time again.
    static constexpr int kClockJumpSeconds = 300;
    static constexpr float kClockTickSeconds = 1.0f;
    static constexpr float kPestRollSeconds = 60.0f;

    static engine::Ptr<GameLayer> create();
    const char* className() const override { return "GameLayer"; }

    void onEnter() override;
    void onExit() override;

    // Puts the store's plots on the fields and its crops on their plots.
    void setGameByData();

    // -- FarmFieldPort
    void changeLandState(int landId, int state) override;
    void changeLandNature(int landId, int nature, int value) override;
    void saw(const CropDynamicData& crop) override;
    void harvestCrop(int cropId) override;
    void changeCropState(int cropId, int state) override;
    engine::Node* fieldNode() override { return this; }

    // The HUD whose seed pane a tap on a plantable plot opens; none until the game scene gives it.
    GameMenuPort* getGameMenuLayer() const { return gameMenuLayer; }
    void setGameMenuLayer(GameMenuPort* hud) { gameMenuLayer = hud; }
    void setScaler(float scale) { scaler = scale; }
    void setPosForScale();

    // -- input
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // The plot or building under a tap, plots first.
    void checkClick(engine::Vec2 location);
    void clickLand(engine::Vec2 location, int landTag);
    void clickBuild(engine::Vec2 location, int buildingTag);

    // -- timers
    void timeChange(float dt);
    void bugCreate(float dt);
    // One step of the weather over the farm, every WeatherCycle::kStepSeconds while on stage.
    void weatherChange(float dt);
    const WeatherCycle& getWeather() const { return weather; }

    engine::Node* getFarmMap() const { return farmMap.get(); }
    const std::vector<engine::Ptr<Land>>& getLands() const { return lands; }
    const std::vector<engine::Ptr<Crop>>& getCrops() const { return crops; }

private:
    GameLayer();
    ~GameLayer() override;
    // Both put every member back to its start (the lists empty, the clock read anew).
    void initData();
    void releaseData();
    void placeLands();
    void collectBuildings();
    // The map's own movements: the windmill's sails turn.
    void startAmbience();
    // A new crop sprite for the record, on its plot when the plot is found.
    Crop* addCrop(const CropDynamicData& record);
    Land* landOf(int landId) const;
    Crop* cropOf(int cropId) const;
    bool inDragLimits(engine::Vec2 position) const;
    void openPartnerShop(int companyId);

    GameMenuPort* gameMenuLayer = nullptr;
    engine::Ptr<engine::Node> farmMap;
    WeatherCycle weather;
    engine::Vec2 lastTouchPoint;
    engine::Vec2 touchStartPoint;
    float scaler = 1.0f;
    std::vector<engine::Ptr<Land>> lands;
    std::vector<engine::Ptr<engine::Node>> buildings;
    // Every crop made while the field lives, harvested ones too.
    std::vector<engine::Ptr<Crop>> crops;
    long long lastTickTime = 0;
};

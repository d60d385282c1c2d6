// The player's level in one research entry; one is made beside each catalog entry at level 0.
#pragma once

#include <memory>

#include "game/data/GameData.h"

class ResearchDynamicData final : public GameRecord<ResearchDynamicData> {
public:
    int getId() const override { return id; }

    // The progress record that starts beside catalog entry `researchId`, at `level`.
    static std::shared_ptr<ResearchDynamicData> forEntry(int researchId, int level = 0) {
        auto progress = std::make_shared<ResearchDynamicData>();
        progress->id = researchId;
        progress->level = level;
        return progress;
    }

    int id = 1;
    int level = 0;
};

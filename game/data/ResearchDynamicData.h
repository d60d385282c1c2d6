// The player's level in one research entry; one is made beside each catalog entry at level 0.
#pragma once

#include <memory>

#include "game/data/GameData.h"

class ResearchDynamicData final : public GameRecord<ResearchDynamicData> {
public:
    int getId() const override { return id; }

    // The progress record that starts beside catalog entry `researchId`.
    static std::shared_ptr<ResearchDynamicData> forEntry(int researchId) {
        auto progress = std::make_shared<ResearchDynamicData>();
        progress->id = researchId;
        return progress;
    }

    int id = 1;
    int level = 0;
};

// What the research panel shows of one item: its catalog entry beside the level the player reached in
// it (0 = not researched). Level n of an entry is the n-th of its levels.
#pragma once

#include <string>

#include "game/data/ResearchStaticData.h"

class ResearchProgress {
public:
    ResearchProgress(const ResearchStaticData& entry, int level) : entry_(entry), level_(level) {}

    int level() const { return level_; }
    // Every level is bought (or the player is past the last one the catalog knows).
    bool isMaxed() const { return level_ >= entry_.levels.count(); }
    // "Lv. Max", "Lv. 2 -> Max" before the last level, "Lv. 0 -> 1"; empty past the last level.
    std::string levelText() const;
    // What the reached level gives; "未研究" before the first.
    std::string currentEffect() const;
    // What the next level gives; empty once every level is bought.
    std::string nextEffect() const;
    // The coins the next level costs: its first requirement (0 when it names none, or when maxed).
    int price() const;

private:
    const ResearchLevelStaticData* levelAt(int level) const { return entry_.levels.at(level - 1).get(); }

    const ResearchStaticData& entry_;
    int level_;
};

/*
 * Turns a level number into the panel's texts and price: the effect texts and the price look up
 * one level of the catalog entry and fall back to a fixed value when that lookup gives null.
 */
#include "game/ui/research/ResearchProgress.h"

namespace {
constexpr const char* kNotResearched = "未研究";
}  // namespace

std::string ResearchProgress::levelText() const {
    const int count = entry_.levels.count();
    // An entry without levels reads "Lv. Max" at level 0, since 0 equals its count.
    if (level_ == count) return "Lv. Max";
    if (level_ > count) return "";
    if (level_ + 1 == count) return "Lv. " + std::to_string(level_) + " -> Max";
    return "Lv. " + std::to_string(level_) + " -> " + std::to_string(level_ + 1);
}

std::string ResearchProgress::currentEffect() const {
    if (level_ <= 0) return kNotResearched;
    const ResearchLevelStaticData* reached = levelAt(level_);
    return reached ? reached->description : "";
}

std::string ResearchProgress::nextEffect() const {
    const ResearchLevelStaticData* next = levelAt(level_ + 1);
    return next ? next->description : "";
}

int ResearchProgress::price() const {
    const ResearchLevelStaticData* next = levelAt(level_ + 1);
    if (!next) return 0;
    const auto& first = next->requirements.at(0);
    return first ? first->getQuantity() : 0;
}

// Whole hours, minutes and seconds of a duration; below a minute (also below zero) only the seconds.
#include "game/ui/common/DurationText.h"

std::string DurationText::format(int seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    if (seconds < kMinute) return std::to_string(seconds) + " 秒";
    const std::string secondsPart = std::to_string(seconds % kMinute) + " 秒";
    if (seconds < kHour) return std::to_string(seconds / kMinute) + " 分 " + secondsPart;
    return std::to_string(seconds / kHour) + " 時 " + std::to_string(seconds % kHour / kMinute) + " 分 " + secondsPart;
}

// How a duration reads to the player: "%d 秒" below a minute, "%d 分 %d 秒" below an hour, otherwise
// "%d 時 %d 分 %d 秒" (crop time left, growth times, production times).
#pragma once

#include <string>

class DurationText {
public:
    static std::string format(int seconds);
};

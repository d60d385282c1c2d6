// A moment as the player's device shows it: the calendar fields in the device's time zone.
#pragma once

#include <cstdint>
#include <ctime>

class LocalTime {
public:
    // Seconds since 1970 broken down in the time zone the device is set to (TZ), read afresh.
    static std::tm of(int64_t seconds);
};

// localtime_r need not read the time zone itself: tzset first, so the first date shown is already in
// the device's zone.
#include "game/ui/common/LocalTime.h"

std::tm LocalTime::of(int64_t seconds) {
    tzset();
    std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

// The device clock in seconds since 1970: the real clock, or a virtual one that the headless host
// advances frame by frame and that the script driver can move.
#pragma once

#include <cstdint>

namespace engine {

class DeviceClock {
public:
    static int64_t now();
    static double nowPrecise();

    // Switches to virtual time starting at `seconds`.
    static void useVirtual(double seconds);
    static void useReal();
    static bool isVirtual();
    // Virtual time only.
    static void advance(double seconds);
    static void set(double seconds);
};

}  // namespace engine

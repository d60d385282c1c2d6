// Device clock: real time from the C library, or a virtual counter.
#include "engine/core/DeviceClock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {
// Atomic: an embedded server's threads read the clock while the main thread moves it.
std::atomic<bool> virtualMode = false;
std::atomic<double> virtualSeconds = 0;
}  // namespace

int64_t DeviceClock::now() { return static_cast<int64_t>(std::floor(nowPrecise())); }

double DeviceClock::nowPrecise() {
    if (virtualMode) return virtualSeconds;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

void DeviceClock::useVirtual(double seconds) {
    virtualMode = true;
    virtualSeconds = seconds;
}

void DeviceClock::useReal() { virtualMode = false; }

bool DeviceClock::isVirtual() { return virtualMode; }

void DeviceClock::advance(double seconds) {
    if (virtualMode) virtualSeconds = virtualSeconds + seconds;
}

void DeviceClock::set(double seconds) {
    if (virtualMode) virtualSeconds = seconds;
}

}  // namespace engine

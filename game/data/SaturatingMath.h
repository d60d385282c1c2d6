// Integer arithmetic for balances, countdowns and server times that stops at the int bounds instead of
// overflowing, so that a hostile or broken reply cannot drive the client into undefined behaviour.
#pragma once

#include <algorithm>
#include <climits>

inline int saturatingAdd(int base, long long delta) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(base) + delta, INT_MIN, INT_MAX));
}

inline int saturatingNegate(int value) { return saturatingAdd(0, -static_cast<long long>(value)); }

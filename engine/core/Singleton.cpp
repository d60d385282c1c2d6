// The resets in the order added; resetAll runs them newest first, so an object made while another
// was being made goes before it.
#include "engine/core/Singleton.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Singletons::Reset>& resets() {
    static std::vector<Singletons::Reset> all;
    return all;
}
}  // namespace

bool Singletons::onReset(Reset reset) {
    std::vector<Reset>& all = resets();
    if (std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
    return true;
}

void Singletons::resetAll() {
    // A copy: a reset that makes another object on first use adds its reset for the next time.
    std::vector<Reset> all = resets();
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)();
}

}  // namespace engine

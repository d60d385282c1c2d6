// What `farm` shows headless without a script: a short tour of the game, one screenshot a view. It
// registers a new player and moves the clock on, so it plays in a scratch data folder of its own and
// never in the folder of the player's farm.
#pragma once

#include <optional>
#include <string>

#include "host/ScriptDriver.h"

namespace host {

class HeadlessTour {
public:
    // A fresh folder under the system's temporary folder; nothing when none can be made.
    static std::optional<std::string> makeScratchFolder();

    // The game's tour, or with `demo` the engine demo's one view, saving its screenshots in `folder`.
    HeadlessTour(std::string folder, bool demo);

    // Runs every step through the driver; false at the first step that fails (its answer goes to
    // standard error).
    bool run(ScriptDriver& driver) const;

private:
    std::string folder_;
    bool demo_;
};

}  // namespace host

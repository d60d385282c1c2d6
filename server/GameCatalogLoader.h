// Reads the game data file into a GameCatalog and checks every rule the client relies on
// (matching seed and harvest ids, the three fertilisers, research items 2 and 3, 10 dial slots, ...).
// Any problem is one error naming the file and the entry.
#pragma once

#include "server/GameCatalog.h"

#include <stdexcept>
#include <string>

namespace farmserver {

class CatalogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameCatalogLoader {
public:
    static GameCatalog loadFile(const std::string& path);
    // `origin` names the source in error messages.
    static GameCatalog loadText(const std::string& json, const std::string& origin);
};

}  // namespace farmserver

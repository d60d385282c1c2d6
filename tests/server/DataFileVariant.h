// The shipped data file with one change, for a test server that needs a catalog the game does not
// ship (an item off sale, a dial without diamond prizes).
#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

namespace farmserver::testing {

// Writes the shipped data file, changed by `change`, to `path`; answers `path`.
std::string writeDataFileVariant(const std::string& path, const std::function<void(rapidjson::Document&)>& change);

}  // namespace farmserver::testing

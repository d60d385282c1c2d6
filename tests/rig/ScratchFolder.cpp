// Scratch folders named from a random suffix, so parallel test runs never share one.
#include "rig/ScratchFolder.h"

#include "server/Crypto.h"

namespace farmserver::testing {

ScratchFolder::ScratchFolder()
    : path_(std::filesystem::temp_directory_path() / ("farm-server-test-" + crypto::randomHex(8))) {
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace farmserver::testing

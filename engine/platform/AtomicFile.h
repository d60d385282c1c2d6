// Whole-file replacement that a crash or a full disk can never leave half written: the bytes go to a
// new file beside the target, reach the disk, and only then take the target's name.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

class AtomicFile {
public:
    // False (with a log line naming the file) when any step fails; the old file is then untouched.
    static bool replace(const std::string& path, std::string_view bytes, mode_t mode = 0644);
    // When the folder's entry for the new name reaches the disk: at once, or with the caller's own
    // fsync of the folder after several files (one folder fsync for a whole archive).
    enum class FolderSync { Now, ByCaller };

    // The same inside an open folder. `leaf` is a plain name; a symbolic link of that name is
    // replaced by the new file, never written through.
    static bool replaceAt(int folderFd, const std::string& leaf, std::string_view bytes, mode_t mode,
                          const std::string& nameForLog, FolderSync folderSync = FolderSync::Now);
};

}  // namespace engine

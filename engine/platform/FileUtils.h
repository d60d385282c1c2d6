// The app's data folders and the player's writable folder: lookup by relative name, whole-file reads
// and atomic whole-file writes. Never caches a lookup, so files written at run time are seen at once.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();
    FileUtils() = default;

    void setSearchPaths(std::vector<std::string> folders);   // data folders, in order
    void setWritablePath(std::string folder);                // ends with '/'; created when missing
    const std::string& getWritablePath() const;
    // Absolute path as is; else the first search folder holding it; "" if none.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // "" or empty when the file cannot be read (one log line names it).
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // Atomic replace; the folder must exist.
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;

    // Creates `folder` and every missing folder above it with `mode`; true when it is a folder.
    static bool createDirectories(const std::string& folder, mode_t mode = 0755);

private:
    bool readWholeFile(const std::string& name, std::string& out) const;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine

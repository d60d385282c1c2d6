// The login credentials ("UserName", "Password"), kept apart from the settings in a file of their own
// (mode 0600, in a folder of mode 0700). Values are never printed or logged.
#pragma once

#include <string>

#include "engine/platform/KeyValueFile.h"

namespace engine {

class CredentialStore {
public:
    // The process's store; memory only until the host calls setFilePath.
    static CredentialStore* getInstance();

    explicit CredentialStore(std::string filePath = {});
    // Creates the file's folder (0700) or narrows it to 0700, then reads the file.
    void setFilePath(std::string filePath);
    const std::string& getFilePath() const { return file_.path(); }

    std::string get(const std::string& key) const;  // "" when absent
    // True when the change is on disk.
    bool set(const std::string& key, std::string value);
    bool erase(const std::string& key);

private:
    bool flush() const;

    KeyValueFile file_;
    KeyValueFile::Values values_;
};

}  // namespace engine

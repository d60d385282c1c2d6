// Credentials: a private KeyValueFile. Log lines name the file only, never a key's value.
#include "engine/platform/CredentialStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Other users must not even list the folder; a folder we do not own is left alone and reported.
void makePrivateFolder(const std::string& folder) {
    if (!FileUtils::createDirectories(folder, kFolderMode)) {
        Log::warn("cannot create the credential folder " + folder);
        return;
    }
    struct stat st{};
    if (::lstat(folder.c_str(), &st) != 0 || (st.st_mode & 077) == 0) return;
    if (st.st_uid != ::geteuid() || ::chmod(folder.c_str(), kFolderMode) != 0) {
        Log::warn("the credential folder " + folder + " is open to other users");
    }
}

// A file left by an older run with wider rights is narrowed before it is read.
void narrowFileMode(const std::string& path) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 077) == 0) return;
    if (::chmod(path.c_str(), kFileMode) != 0) Log::warn("the credential file " + path + " is open to other users");
}
}  // namespace

CredentialStore* CredentialStore::getInstance() {
    static CredentialStore instance;
    return &instance;
}

CredentialStore::CredentialStore(std::string filePath) : file_({}, kFileMode) { setFilePath(std::move(filePath)); }

void CredentialStore::setFilePath(std::string filePath) {
    file_ = KeyValueFile(std::move(filePath), kFileMode);
    values_.clear();
    if (file_.path().empty()) return;
    makePrivateFolder(folderOf(file_.path()));
    narrowFileMode(file_.path());
    values_ = file_.load();
}

std::string CredentialStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string();
}

bool CredentialStore::set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    return flush();
}

bool CredentialStore::erase(const std::string& key) {
    if (values_.erase(key) == 0) return true;
    return flush();
}

bool CredentialStore::flush() const {
    if (file_.path().empty()) return false;
    return file_.save(values_);
}

}  // namespace engine

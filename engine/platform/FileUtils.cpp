// Lookups stat the file system every time; reads take the whole file in one buffer.
#include "engine/platform/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A folder given relative to the working directory is made absolute once, so that a path it resolves
// to is itself absolute and resolves to the same file when it is looked up again.
std::string asFolder(std::string folder) {
    if (folder.empty()) return folder;
    std::error_code error;
    // If the absolute form cannot be found, the folder stays relative and is still used, so
    // lookups then depend on the working directory.
    if (folder.front() != '/') {
        const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        if (!error) folder = absolute.string();
    }
    // The closing slash lets lookups join folder and name by plain concatenation: "/srv/data"
    // becomes "/srv/data/", and the name "a.png" gives "/srv/data/a.png".
    if (folder.back() != '/') folder += '/';
    return folder;
}

// stat follows symbolic links, so a link to a regular file counts, while a folder of the same name
// does not.
bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_.clear();
    // An empty entry stays empty, so for that entry names are tried relative to the working
    // directory.
    for (auto& folder : folders) searchPaths_.push_back(asFolder(std::move(folder)));
}

void FileUtils::setWritablePath(std::string folder) {
    writablePath_ = asFolder(std::move(folder));
    // The path is kept even when the folder cannot be created; the warning is the sole sign of it
    // here.
    if (!writablePath_.empty() && !createDirectories(writablePath_)) {
        Log::warn("cannot create the writable folder " + writablePath_);
    }
}

const std::string& FileUtils::getWritablePath() const { return writablePath_; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return name;
    // The order of the folders decides: a name present in two of them resolves to the earlier one.
    for (const auto& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    // The second check is needed because an absolute name comes back from the lookup without
    // having been tested.
    return !path.empty() && isRegularFile(path);
}

// On failure `out` is left empty and the result is false. An empty file also leaves it empty but
// returns true, a difference the two public readers drop.
bool FileUtils::readWholeFile(const std::string& name, std::string& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        Log::warn("file not found: " + name);
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::warn("cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    struct stat st{};
    // The size only saves reallocations. The loop below reads until the end, so a file that
    // reports 0 or grows meanwhile is still read to its end.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal arrived before any data was read; the same read is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::warn("cannot read " + path + ": " + std::strerror(errno));
            ok = false;
            // Drops the part already read, so a caller never takes a truncated file for a whole
            // one.
            out.clear();
        }
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    readWholeFile(name, text);
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string bytes;
    readWholeFile(name, bytes);
    return {bytes.begin(), bytes.end()};
}

// The path is used as given; the search folders play no part in writing.
bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    return AtomicFile::replace(fullPath, bytes);
}

bool FileUtils::createDirectories(const std::string& folder, mode_t mode) {
    if (folder.empty()) return false;
    // Starting at 1 skips the leading slash of an absolute path. For "/a/b/" the levels are "/a",
    // "/a/b" and finally "/a/b/", which already exists by then.
    for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        std::string level = folder.substr(0, slash);
        if (::mkdir(level.c_str(), mode) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST is also what mkdir reports when a plain file has that name, so the result needs this
    // last look.
    return isFolder(folder);
}

}  // namespace engine

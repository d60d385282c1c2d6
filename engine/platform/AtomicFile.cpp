// Temp file (exclusive create, no link following), write, fsync, rename, fsync of the folder.
#include "engine/platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {
std::atomic<unsigned> tempCounter{0};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Opens a fresh temp file beside `leaf`; -1 when none can be made.
int createTemp(int folderFd, const std::string& leaf, mode_t mode, std::string& tempName) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = "." + leaf + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
        int fd = ::openat(folderFd, tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool fail(const std::string& nameForLog, const char* step) {
    Log::warn("cannot write " + nameForLog + " (" + step + ": " + std::strerror(errno) + ")");
    return false;
}
}  // namespace

bool AtomicFile::replace(const std::string& path, std::string_view bytes, mode_t mode) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
    if (leaf.empty()) {
        Log::warn("cannot write " + path + " (not a file name)");
        return false;
    }
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return fail(path, "open folder");
    bool ok = replaceAt(folderFd, leaf, bytes, mode, path);
    ::close(folderFd);
    return ok;
}

bool AtomicFile::replaceAt(int folderFd, const std::string& leaf, std::string_view bytes, mode_t mode,
                           const std::string& nameForLog, FolderSync folderSync) {
    std::string tempName;
    int fd = createTemp(folderFd, leaf, mode, tempName);
    if (fd < 0) return fail(nameForLog, "create");
    const char* failedStep = nullptr;
    if (!writeAll(fd, bytes)) failedStep = "write";
    else if (::fsync(fd) != 0) failedStep = "fsync";
    if (::close(fd) != 0 && !failedStep) failedStep = "close";
    if (!failedStep && ::renameat(folderFd, tempName.c_str(), folderFd, leaf.c_str()) != 0) failedStep = "rename";
    if (failedStep) {
        int saved = errno;
        ::unlinkat(folderFd, tempName.c_str(), 0);
        errno = saved;
        return fail(nameForLog, failedStep);
    }
    // The rename itself is durable only once the folder's entry is on disk.
    if (folderSync == FolderSync::Now) ::fsync(folderFd);
    return true;
}

}  // namespace engine

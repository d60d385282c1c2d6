// open() with the mode at creation, so the file is never readable by others, not even for a moment.
#include "server/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace farmserver {
namespace {

constexpr mode_t kOwnerOnly = 0600;

bool narrow(int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) return false;
    return (status.st_mode & 0077) == 0 || fchmod(fd, kOwnerOnly) == 0;
}

}  // namespace

bool PrivateFile::prepare(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return false;
    const bool narrowed = narrow(fd);
    ::close(fd);
    return narrowed;
}

void PrivateFile::narrowIfPresent(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    narrow(fd);
    ::close(fd);
}

}  // namespace farmserver

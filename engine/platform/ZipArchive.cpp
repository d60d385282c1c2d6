// libzip over an in-memory buffer. Extraction walks each path part with openat(O_NOFOLLOW) from the
// target folder, so a link planted anywhere on the way stops the entry instead of being followed.
#include "engine/platform/ZipArchive.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Keeps a private copy of a zip's bytes, opens it with libzip, and either hands each file to a
// callback or writes the files to disk. Both routes go index by index through readEntry, which
// takes the name from fileNameAt and unpacks under a byte cap. For extraction, extractEntry then
// splits the name with safePathParts and descends one folder descriptor at a time before the file
// is written. Until openFromMemory has succeeded, both routes do nothing.
bool isFolderName(const std::string& name) { return !name.empty() && name.back() == '/'; }

// Opens (creating when missing) the sub-folder `part` of `parentFd`; -1 when it is a link or no folder.
int openSubFolder(int parentFd, const std::string& part) {
    int fd = ::openat(parentFd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    // EEXIST means the name appeared since the first openat; the second one still refuses it
    // unless it is a real folder.
    if (::mkdirat(parentFd, part.c_str(), 0755) != 0 && errno != EEXIST) return -1;
    return ::openat(parentFd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}
}  // namespace

void ZipArchive::Closer::operator()(zip_t* archive) const { zip_discard(archive); }

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() = default;
// A moved vector hands over its heap buffer at the same address, so the pointer libzip holds into
// bytes_ stays valid.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;

bool ZipArchive::openFromMemory(std::span<const char> bytes) {
    // The old archive reads from bytes_, so it has to go before the buffer is replaced.
    archive_.reset();
    bytes_.assign(bytes.begin(), bytes.end());
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads from bytes_ for as long as the archive
    // is open; bytes_ is declared before archive_, so it is destroyed after it.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        Log::warn(std::string("not a readable zip archive: ") + zip_error_strerror(&error));
        // A successful open takes over the source, while a failed one leaves it with the caller,
        // so it is freed only on this path.
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        bytes_.clear();
        return false;
    }
    zip_error_fini(&error);
    archive_.reset(archive);
    return true;
}

std::optional<std::string> ZipArchive::fileNameAt(size_t index) const {
    zip_stat_t st;
    if (zip_stat_index(archive_.get(), index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) return std::nullopt;
    std::string name = st.name;
    if (isFolderName(name)) return std::nullopt;
    return name;
}

std::optional<ZipArchive::Entry> ZipArchive::readEntry(size_t index, size_t maxBytes, bool& tooLarge) const {
    tooLarge = false;
    std::optional<std::string> name = fileNameAt(index);
    if (!name) return std::nullopt;
    Entry entry{std::move(*name), {}};
    zip_file_t* file = zip_fopen_index(archive_.get(), index, 0);
    if (!file) {
        Log::warn("cannot open zip entry " + entry.name + ": " + zip_strerror(archive_.get()));
        return std::nullopt;
    }
    unsigned char chunk[64 * 1024];
    zip_int64_t n;
    while ((n = zip_fread(file, chunk, sizeof chunk)) > 0) {
        // Counts the bytes really unpacked, not the size the archive declares. With maxBytes
        // 100000 and full chunks, the first 65536 bytes are kept; the second chunk would make
        // 131072, so reading stops there.
        tooLarge = entry.bytes.size() + static_cast<size_t>(n) > maxBytes;
        if (tooLarge) break;
        entry.bytes.insert(entry.bytes.end(), chunk, chunk + n);
    }
    if (tooLarge) Log::warn("zip entry " + entry.name + " holds more than " + std::to_string(maxBytes) + " bytes; skipped");
    else if (n < 0) Log::warn("cannot read zip entry " + entry.name + ": " + zip_file_strerror(file));
    zip_fclose(file);
    // Bytes gathered before a failure are dropped, so a caller never gets a truncated file.
    if (tooLarge || n < 0) return std::nullopt;
    return entry;
}

void ZipArchive::forEachEntry(const std::function<void(const Entry&)>& visit) const {
    if (!archive_) return;
    zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        bool tooLarge = false;
        if (auto entry = readEntry(static_cast<size_t>(i), kMaxEntryBytes, tooLarge)) visit(*entry);
    }
}

std::optional<std::vector<std::string>> ZipArchive::safePathParts(const std::string& name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= lets a trailing slash end the loop with one last empty part. "a//./b/" gives "a" and
    // "b": empty parts and "." are left out.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Refused anywhere in the name, even in "a/../b", which would end up inside the folder.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

int ZipArchive::extractAll(const std::string& folder, const ZipExtractLimits& limits) const {
    if (!archive_) return 0;
    if (!FileUtils::createDirectories(folder)) {
        Log::warn("cannot create " + folder + " to unpack an archive");
        return 0;
    }
    int rootFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) return 0;
    int written = 0;
    size_t unpacked = 0;
    size_t totalBytes = 0;
    size_t passedOver = 0;
    zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const size_t index = static_cast<size_t>(i);
        std::optional<std::string> name = fileNameAt(index);
        if (!name) continue;
        if (limits.accepts && !limits.accepts(*name)) {
            // Names refused here use up neither the entry cap nor the byte cap.
            ++passedOver;
            continue;
        }
        if (unpacked >= limits.maxEntries) {
            Log::warn("archive holds more than " + std::to_string(limits.maxEntries) + " entries; the rest are not unpacked");
            break;
        }
        // Counted before reading, so an entry that fails to read or to be written still uses up
        // one of maxEntries.
        ++unpacked;
        // The subtraction cannot wrap: no entry returned is larger than its budget, so totalBytes
        // stays within maxTotalBytes. With a cap of 100 MiB and 70 MiB unpacked, the budget is 30
        // MiB.
        const size_t budget = std::min(kMaxEntryBytes, limits.maxTotalBytes - totalBytes);
        bool tooLarge = false;
        std::optional<Entry> entry = readEntry(index, budget, tooLarge);
        // A budget below kMaxEntryBytes means the total cap was the limit that was hit, so
        // extraction ends. Otherwise the entry is too large by itself, and only that entry is
        // skipped.
        if (tooLarge && budget < kMaxEntryBytes) {
            Log::warn("archive holds more than " + std::to_string(limits.maxTotalBytes) + " bytes; the rest are not unpacked");
            break;
        }
        if (!entry) continue;
        totalBytes += entry->bytes.size();
        if (extractEntry(rootFd, *entry)) ++written;
    }
    if (passedOver > 0) Log::warn("archive: " + std::to_string(passedOver) + " entries of names not wanted, passed over");
    ::fsync(rootFd);
    ::close(rootFd);
    return written;
}

bool ZipArchive::extractEntry(int rootFd, const Entry& entry) const {
    auto parts = safePathParts(entry.name);
    if (!parts) {
        Log::warn("skipped zip entry " + entry.name + ": absolute or outside the folder");
        return false;
    }
    // Works on a duplicate so that the loop can close each descriptor it leaves while rootFd stays
    // open for the next entry.
    int folderFd = ::dup(rootFd);
    // Stops before the last part, which is the file itself: "a/b/c.txt" opens "a", then "b". A
    // failed step sets folderFd to -1 and ends the loop.
    for (size_t i = 0; folderFd >= 0 && i + 1 < parts->size(); ++i) {
        int next = openSubFolder(folderFd, (*parts)[i]);
        ::close(folderFd);
        folderFd = next;
    }
    if (folderFd < 0) {
        Log::warn("skipped zip entry " + entry.name + ": a part of its path is a link or not a folder");
        return false;
    }
    const std::string& leaf = parts->back();
    struct stat st{};
    // Looks at the name itself without following a link, so a symbolic link shows up as not a
    // regular file and is refused below.
    bool present = ::fstatat(folderFd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    bool ok = false;
    if (present && !S_ISREG(st.st_mode)) {
        Log::warn("skipped zip entry " + entry.name + ": a link or folder has its name");
    } else {
        std::string_view bytes(reinterpret_cast<const char*>(entry.bytes.data()), entry.bytes.size());
        // Files at the top are made durable by extractAll's one fsync of the folder; a sub-folder's now.
        const auto folderSync = parts->size() == 1 ? AtomicFile::FolderSync::ByCaller : AtomicFile::FolderSync::Now;
        ok = AtomicFile::replaceAt(folderFd, leaf, bytes, 0644, entry.name, folderSync);
    }
    ::close(folderFd);
    return ok;
}

}  // namespace engine

// A zip archive held in memory (such as a downloaded reply): its entries in archive order, and
// extraction into a folder that never writes outside it, never through a symbolic link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

typedef struct zip zip_t;

namespace engine {

// What an extraction may unpack: at most so many entries and so many bytes in all (an archive of a
// few megabytes can hold a gigabyte or a hundred thousand files), and only the names it accepts.
// Extraction stops, with a log line, at the first entry that would pass a cap.
struct ZipExtractLimits {
    size_t maxEntries = SIZE_MAX;
    size_t maxTotalBytes = SIZE_MAX;
    // Null accepts every name; a name it refuses is passed over unread.
    std::function<bool(const std::string& name)> accepts;
};

class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::vector<unsigned char> bytes;
    };

    // An entry larger than this is not read: a small download must not unpack into gigabytes.
    static constexpr size_t kMaxEntryBytes = 64u << 20;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;

    // Copies the bytes. False (with a log line) when they are not a readable archive.
    bool openFromMemory(std::span<const char> bytes);
    bool isOpen() const { return archive_ != nullptr; }

    // Every file entry in archive order. Folder entries and entries that fail to read are passed over.
    void forEachEntry(const std::function<void(const Entry&)>& visit) const;
    // Writes every file entry under `folder` (created when missing), replacing existing files and
    // creating sub-folders, within `limits`. Skips, with a log line, names that are absolute or climb
    // out with "..", and any entry whose path would pass through a symbolic link. Each file reaches
    // the disk before it takes its name; the folder's entries reach it once, at the end. Returns how
    // many files were written.
    int extractAll(const std::string& folder, const ZipExtractLimits& limits = {}) const;

private:
    // The path parts of a name that is safe to write under a folder; none for an unsafe one.
    static std::optional<std::vector<std::string>> safePathParts(const std::string& name);
    // The entry's name, or none for a folder entry or one that cannot be read.
    std::optional<std::string> fileNameAt(size_t index) const;
    // The entry's bytes; none when it cannot be read or holds more than `maxBytes` (then `tooLarge`).
    std::optional<Entry> readEntry(size_t index, size_t maxBytes, bool& tooLarge) const;
    bool extractEntry(int rootFd, const Entry& entry) const;

    struct Closer {
        void operator()(zip_t* archive) const;
    };
    std::vector<char> bytes_;
    std::unique_ptr<zip_t, Closer> archive_;
};

}  // namespace engine

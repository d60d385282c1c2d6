// The zip layout: a local header and the bytes of each entry, the central directory, and the
// end-of-directory record. Method 0 (stored), a fixed 1980-01-01 timestamp, CRC-32 from zlib.
#include "server/ZipWriter.h"

#include <zlib.h>

#include <cstdint>

namespace farmserver {
namespace {

// Gathers named entries and turns them into one zip string, with numbers written low byte first.
// Finishing walks the entries once and fills two strings side by side: the archive gets each local
// header with its name and bytes, the directory a record that points back to that header. The
// directory and the end record are then appended. The writer itself is not changed by this, so
// more entries can be added and the archive built again.
void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

// The low half goes first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, which
// begin with "PK".
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Years since 1980 sit from bit 9 up, the month in bits 5 to 8 and the day in bits 0 to 4, which
// gives 33 here. Month and day count from 1, so a plain 0 would be no date.
constexpr std::uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

}  // namespace

void ZipWriter::add(const std::string& name, const std::string& bytes) { entries_.push_back({name, bytes}); }

std::string ZipWriter::finish() const {
    std::string archive;
    std::string directory;
    for (const Entry& entry : entries_) {
        const auto crc = static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(entry.bytes.data()), static_cast<uInt>(entry.bytes.size())));
        const auto size = static_cast<std::uint32_t>(entry.bytes.size());
        const auto nameLength = static_cast<std::uint32_t>(entry.name.size());
        // Taken before the header is written, so it is where this entry's header starts. The
        // header has 30 fixed bytes: after a first entry with a 5-byte name and 10 bytes of data,
        // the second starts at 45.
        const auto offset = static_cast<std::uint32_t>(archive.size());

        put32(archive, 0x04034b50);
        put16(archive, 10);  // version needed
        put16(archive, 0);   // flags
        put16(archive, 0);   // stored
        put16(archive, 0);   // time
        put16(archive, kDosDate);
        put32(archive, crc);
        // Compressed and uncompressed size, equal because the bytes are stored as they are.
        put32(archive, size);
        put32(archive, size);
        put16(archive, nameLength);
        put16(archive, 0);
        archive += entry.name;
        archive += entry.bytes;

        put32(directory, 0x02014b50);
        put16(directory, 20);  // made by
        put16(directory, 10);  // version needed
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, kDosDate);
        put32(directory, crc);
        put32(directory, size);
        put32(directory, size);
        put16(directory, nameLength);
        put16(directory, 0);  // extra
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        put32(directory, 0);  // external attributes
        put32(directory, offset);
        directory += entry.name;
    }
    // Read before the directory is appended; afterwards the size would point past it.
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    // Entries on this disk, then entries in total: the same number, as the archive is a single
    // piece.
    put16(archive, static_cast<std::uint32_t>(entries_.size()));
    put16(archive, static_cast<std::uint32_t>(entries_.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}

}  // namespace farmserver

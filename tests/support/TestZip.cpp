// libzip writes into a buffer source kept open after the archive closes; its bytes are the archive.
#include "support/TestZip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <sstream>

std::vector<char> makeZip(const std::vector<ZipTestEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    // Takes a second reference, since zip_close drops the archive's own and the buffer must
    // outlive it; zip_source_free below releases this one.
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    for (const auto& e : entries) {
        if (e.kind == ZipTestEntry::Folder) {
            EXPECT_GE(zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8), 0) << e.name;
            continue;
        }
        // The bytes are borrowed, not copied, and get read during zip_close, so entries must stay
        // unchanged until then.
        zip_source_t* data = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
        zip_int64_t index = zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << e.name;
        if (e.kind == ZipTestEntry::StoredFile) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The high 16 bits carry the Unix mode: 0xA000 | 0x1FF is 0xA1FF, shifted to 0xA1FF0000, a
        // symlink whose target is the entry's bytes.
        if (e.kind == ZipTestEntry::LinkAttributes)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    EXPECT_EQ(zip_close(archive), 0);
    zip_source_open(out);
    // At the end, tell gives the archive's size; the later seek rewinds so reading starts at byte
    // 0.
    zip_source_seek(out, 0, SEEK_END);
    std::vector<char> bytes(static_cast<size_t>(zip_source_tell(out)));
    zip_source_seek(out, 0, SEEK_SET);
    zip_source_read(out, bytes.data(), bytes.size());
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

std::string makeZipText(const std::vector<ZipTestEntry>& entries) {
    std::vector<char> bytes = makeZip(entries);
    return std::string(bytes.begin(), bytes.end());
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    // A missing file and an empty one both insert nothing, so callers get "" for either.
    all << in.rdbuf();
    return all.str();
}

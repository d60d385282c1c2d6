// Zip archives built in memory with libzip for tests, and a whole-file read to check what came out.
#pragma once

#include <string>
#include <vector>

struct ZipTestEntry {
    std::string name;
    std::string bytes;
    enum Kind { File, Folder, StoredFile, LinkAttributes } kind = File;
};

// The archive's bytes, entries in the order given.
std::vector<char> makeZip(const std::vector<ZipTestEntry>& entries);
std::string makeZipText(const std::vector<ZipTestEntry>& entries);

// The file's bytes, or "" when it cannot be read.
std::string readWholeFile(const std::string& path);

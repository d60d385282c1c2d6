// Builds a zip archive in memory from named entries, stored uncompressed (the entries are PNGs,
// already compressed). Entry names are the caller's and are written as given.
#pragma once

#include <string>
#include <vector>

namespace farmserver {

class ZipWriter {
public:
    void add(const std::string& name, const std::string& bytes);
    std::string finish() const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
    };
    std::vector<Entry> entries_;
};

}  // namespace farmserver

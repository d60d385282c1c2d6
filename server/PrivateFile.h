// Files only their owner may read: the database with SQLite's files beside it, and the request log.
// Created with mode 0600; one that exists with wider rights is narrowed to 0600.
#pragma once

#include <string>

namespace farmserver {

class PrivateFile {
public:
    // Creates `path` when missing; false when it can neither be created nor narrowed.
    static bool prepare(const std::string& path);
    // Narrows `path` if it exists; creates nothing.
    static void narrowIfPresent(const std::string& path);
};

}  // namespace farmserver

// Reads scene files (docs/scene-format.md): a tree of nodes with tags, places, pictures and named
// components. A fresh tree per call; a missing or malformed file gives none and one log line.
#pragma once

#include <string>
#include <string_view>

#include "engine/studio/SceneNode.h"

namespace engine::studio {

class SceneReader {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxNodes = 5000;

    static Ptr<SceneNode> load(const std::string& path);
    // The tree of a scene file's text, or null with `error` saying what is wrong and where.
    static Ptr<SceneNode> parse(std::string_view text, std::string& error);
    // The tree of a file, or null with `error` set; logs nothing.
    static Ptr<SceneNode> read(const std::string& path, std::string& error);
};

}  // namespace engine::studio

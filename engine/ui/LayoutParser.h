// Reads the layout file format (docs/layout-format.md) into a LayoutDocument, checking every member:
// types, ranges, the members each kind knows, nesting depth and size limits, and that every UI action
// animates a widget of the file. Never builds widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/LayoutDocument.h"

namespace engine::ui {

class LayoutParser {
public:
    static constexpr int kMaxDepth = 32;
    static constexpr size_t kMaxWidgets = 5000;

    // The document, or nothing with `error` saying what is wrong and where.
    static std::optional<LayoutDocument> parse(std::string_view text, std::string& error);
};

}  // namespace engine::ui

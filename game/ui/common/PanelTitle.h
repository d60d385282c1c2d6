// The title a panel writes on its plaque: the game's font, in light text.
#pragma once

#include <string>

#include "engine/render/Label.h"

class PanelTitle {
public:
    static constexpr const char* kFont = "font/wa_hong.TTF";
    static constexpr float kFontSize = 40;
    static constexpr engine::Color3 kColour{247, 249, 189};

    // The title at `position` of `holder`; null when there is no holder.
    static engine::Ptr<engine::Label> add(engine::Node* holder, const std::string& text, engine::Vec2 position);
};

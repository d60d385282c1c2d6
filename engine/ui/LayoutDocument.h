// A layout file as read: the widget tree described (not built) and the named UI actions. Parsed once
// per path and kept, so every later load builds its tree from memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIActionManager.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

enum class WidgetKind {
    Panel, Button, CheckBox, TextField, Text, TextAtlas, Slider, LoadingBar, ImageView, ScrollView, PageView
};

// One widget of the file. Members a kind does not have keep their defaults.
struct WidgetDescription {
    WidgetKind kind = WidgetKind::Panel;
    std::string name;
    int tag = kNoTag;
    Vec2 position;
    std::optional<Size> size;
    std::optional<Vec2> anchor;  // the kind's own default when absent
    Vec2 scale{1, 1};
    float rotation = 0;
    bool visible = true;
    uint8_t opacity = 255;
    int z = 0;
    std::optional<bool> touchEnabled;  // the kind's own default when absent
    bool bright = true;
    std::optional<Color3> color;

    // Pictures in the order of the kind: button normal, pressed, disabled; check box background,
    // background pressed, tick, background disabled, tick disabled; slider bar, progress, ball, ball
    // pressed, ball disabled; the one picture of an image, a loading bar, a panel's background.
    std::vector<std::string> pictures;
    std::optional<CapInsets> capInsets;
    std::optional<Color4> backgroundColor;
    std::optional<bool> clipping;

    std::string text;
    std::string placeholder;
    std::string font = "Arial";
    float fontSize = 20;
    Color4 textColor{255, 255, 255, 255};
    std::optional<Color4> placeholderColor;
    TextHAlignment align = TextHAlignment::Left;
    std::optional<TextVAlignment> verticalAlign;
    bool password = false;
    int maxLength = 0;
    bool editable = true;

    bool selected = false;
    float percent = 0;
    LoadingBarDirection barDirection = LoadingBarDirection::LeftToRight;
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    std::optional<Size> innerSize;

    int cellWidth = 0;
    int cellHeight = 0;
    char32_t firstCharacter = '0';

    std::vector<WidgetDescription> children;
};

struct LayoutDocument {
    WidgetDescription root;
    UIActionManager::ActionTable actions;
};

}  // namespace engine::ui

// The pane of the shop and the warehouse in which one item is bought or sold: the item's picture,
// name, unit price and description, the count chosen and its total, and the minus button, dimmed and
// untouchable at a count of 0. The panel owns the rules for the count; the pane only shows them.
// The layout is kept between openings, so whatever the pane adds to it is taken off by detach.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Label.h"
#include "engine/ui/LayoutContract.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class ImageView;
class TextAtlas;
}  // namespace engine::ui

// The names of one layout's pane and where its name plate's centre is.
struct TradePaneNames {
    const char* pane;
    const char* countLabel;
    engine::Vec2 nameAt;
};

class TradePane {
public:
    // The names the pane looks up, for the panel's layout contract.
    static std::vector<engine::ui::LayoutName> contractNames(const TradePaneNames& names);

    static constexpr const char* kTitlePlate = "Image_title";
    static constexpr const char* kPicture = "Image_detailPic";
    static constexpr const char* kUnitPrice = "AtlasLabel_coin";
    static constexpr const char* kTotal = "AtlasLabel_totalFee";
    static constexpr const char* kCut = "Button_cut";

    // Finds the pane's widgets in `tree` and adds the name and description labels.
    void attach(const engine::ui::LayoutContract& layout, engine::Node* tree, const TradePaneNames& names);
    // Takes the labels off, empties the name plate and hides the pane.
    void detach();

    void setVisible(bool visible);
    bool isVisible() const;
    void showItem(const std::string& picture, const std::string& name, int unitPrice, const std::string& description);
    void showCount(int count, int total);
    void enableCut(bool enabled);

private:
    engine::Node* pane_ = nullptr;
    engine::ui::ImageView* titlePlate_ = nullptr;
    engine::ui::ImageView* picture_ = nullptr;
    engine::ui::TextAtlas* unitPrice_ = nullptr;
    engine::ui::TextAtlas* count_ = nullptr;
    engine::ui::TextAtlas* total_ = nullptr;
    engine::ui::Button* cut_ = nullptr;
    engine::Ptr<engine::Label> name_;
    engine::Ptr<engine::Label> description_;
};

// The labels are the panel's own and leave the kept tree when it closes; the crop's link to the panel is
// cleared then, so a later tick does not reach a closed panel.
#include "game/ui/farm/CropLayer.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/TextureMapper.h"
#include "game/ui/common/DurationText.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/farm/Crop.h"

namespace {

constexpr const char* kCropPicture = "Image_crop";
constexpr const char* kTitlePlaque = "Image_tittle";
constexpr const char* kContentPanel = "Panel_content";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuCrop),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kCropPicture, "ImageView"},
                                          {kTitlePlaque, "ImageView"},
                                          {kContentPanel, "Panel"}}};

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr engine::Color3 kTitleColour{247, 249, 189};
constexpr engine::Color3 kInk{0, 0, 0};
constexpr float kTextWidth = 230;
constexpr const char* kTimeLeft = "時間尚餘\n";

// Creates a label in the panel's font and hangs it on the parent. Without a parent the label is
// still returned, so callers can go on setting its text and anchor.
engine::Ptr<engine::Label> addLabel(engine::Node* parent, const std::string& text, float size, engine::Color3 colour,
                                    engine::Vec2 position, engine::Size box = {},
                                    engine::TextHAlignment align = engine::TextHAlignment::Left) {
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, kFont, size, box, align);
    label->setColor(colour);
    label->setPosition(position);
    if (parent) parent->addChild(label);
    return label;
}

}  // namespace

engine::Ptr<CropLayer> CropLayer::create() { return initialised(engine::Ptr<CropLayer>(new CropLayer())); }

CropLayer::CropLayer() : PanelLayer(MenuCrop) { initData(); }

CropLayer::~CropLayer() { releaseData(); }

void CropLayer::initData() {
    crop = nullptr;
    landId = cropId = 0;
}

void CropLayer::releaseData() {
    // Covers a panel destroyed without closePanel: the crop holds a plain pointer to it, which
    // must not outlive the panel. After closePanel the crop is already null and nothing happens
    // here.
    if (crop) crop->setCropLayer(nullptr);
    initData();
}

void CropLayer::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    GameDataManage& store = *GameDataManage::getInstance();
    // The crop id must be set before the panel enters the scene, as Crop::openInformation does.
    // With no record the seed id falls back to 0, and with no product the title and description
    // stay empty.
    auto record = store.getCropDynamicData(cropId);
    const int seedId = record ? record->seedId : 0;
    auto product = store.getOutComeStaticData(seedId);
    if (auto* picture = kLayout.find<engine::ui::ImageView>(tree, kCropPicture))
        picture->loadTexture(TextureMapper::getElementTextureWithId(kItemOutCome, seedId));
    titleLabel = addLabel(kLayout.find(tree, kTitlePlaque), product ? product->name : "",
                          20, kTitleColour, {85, 26});
    engine::Node* content = kLayout.find(tree, kContentPanel);
    contentLabel = addLabel(content, product ? product->description : "", 16, kInk, {150, 165}, {kTextWidth, 0},
                            engine::TextHAlignment::Center);
    // Anchored at its top edge, the description keeps its first line in place however many lines
    // it wraps to.
    contentLabel->setAnchorPoint({0.5f, 1.0f});
    timeLabel = addLabel(content, "", 20, kInk, {150, 220}, {kTextWidth, 0}, engine::TextHAlignment::Center);
}

void CropLayer::SetTime(int secondsLeft, int state) {
    // The label exists only after onEnter has found the tree, so an earlier call shows nothing.
    // Crop::openInformation therefore adds the panel first and then has the crop send the time.
    if (timeLabel) timeLabel->setString(kTimeLeft + DurationText::format(secondsLeft));
    // This call comes from inside Crop::stateDetermination, so closing is left to the next frame.
    // The isClosing check keeps a repeated mature state from asking for it again.
    if (state == CropMature && !isClosing()) closeAtNextFrame();
}

void CropLayer::closePanel() {
    // The labels go first, while the panel still has its tree; left there, they would show up
    // again under the labels of the next panel to use it.
    removeLabels();
    if (crop) crop->setCropLayer(nullptr);
    // Forgetting the crop keeps the destructor from clearing the crop's link a second time, when
    // it may already point to a newer panel.
    crop = nullptr;
    PanelLayer::closePanel();
}

void CropLayer::removeLabels() {
    // Each pointer is cleared along with its node, so the method can run twice, and the text
    // getters return an empty string afterwards.
    for (auto* label : {&titleLabel, &contentLabel, &timeLabel}) {
        if (*label) (*label)->removeFromParent();
        *label = nullptr;
    }
}

std::string CropLayer::getTitleText() const { return titleLabel ? titleLabel->getString() : ""; }
std::string CropLayer::getContentText() const { return contentLabel ? contentLabel->getString() : ""; }
std::string CropLayer::getTimeText() const { return timeLabel ? timeLabel->getString() : ""; }

// The scroll view is filled from the bottom: each location's address lines and then its name, the
// description above them, the partner button on top, where the view opens. A file that cannot be
// read says so instead of showing a button that has nothing to open.
#include "game/ui/partner/PartnerShop.h"

#include <cmath>

#include "engine/platform/WebOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutContract.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/PanelTitle.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kNoticePanel = "NoticePanel";
constexpr const char* kNoticeCloseButton = "ButtonClose";
constexpr const char* kTitleHolder = "titleHolder";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuPartnerShop),
                                         {{kNoticePanel, "ScrollView"},
                                          {kNoticeCloseButton, "Button"},
                                          {kTitleHolder, "Panel"}}};

constexpr const char* kFont = "font/wa_hong.TTF";
constexpr float kTextSize = 20;
constexpr engine::Vec2 kTitlePosition{125, 25};
// Distances for stacking upwards: kLineStep and kLocationGap move the running height, while the
// two lifts only place a label above it.
constexpr float kLineStep = 25;
constexpr float kLineLift = 10;
constexpr float kNameLift = 50;
constexpr float kLocationGap = 60;
constexpr float kMargin = 30;
constexpr float kDescriptionGap = 20;
constexpr int kPartnerButtonZOrder = 100;

// The location codes' colours; any other code keeps the ink of the other texts.
engine::Color3 locationColour(int code) {
    switch (code) {
        case 3: return {13, 135, 13};
        case 2: return {75, 75, 190};
        case 1: return {180, 75, 190};
        default: return engine::colors::kBlack;
    }
}

// The anchor is the middle of the left edge, so `position` gives where the text starts and the
// height of its centre. Lines of different lengths therefore line up at the same x.
engine::Ptr<engine::Label> leftLabel(const std::string& text, engine::Color3 colour, engine::Vec2 position) {
    engine::Ptr<engine::Label> label = engine::Label::createWithTTF(text, kFont, kTextSize);
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    label->setAnchorPoint({0.0f, 0.5f});
    label->setColor(colour);
    label->setPosition(position);
    return label;
}

}  // namespace

engine::Ptr<PartnerShop> PartnerShop::create() { return initialised(engine::Ptr<PartnerShop>(new PartnerShop())); }

PartnerShop::PartnerShop() : PanelLayer(MenuPartnerShop) { initData(); }

PartnerShop::~PartnerShop() { releaseData(); }

void PartnerShop::initData() {
    shopId = 0;
    partnerFile.reset();
    titleLabel = nullptr;
}

void PartnerShop::releaseData() { initData(); }

// The shop id has to be set before entry, because the file is loaded here. The order of the add
// calls is the order on screen from the bottom up: each takes the height reached so far and
// returns the new one, and the last result becomes the height of the scrolled area.
void PartnerShop::onEnter() {
    PanelLayer::onEnter();
    engine::Node* tree = getTree();
    if (!tree) return;
    bindTouch(kNoticeCloseButton, &PartnerShop::close);
    auto* view = kLayout.find<engine::ui::ScrollView>(tree, kNoticePanel);
    if (!view) return;
    partnerFile = PartnerFile::load(shopId);
    float y = 0;
    // Without a file the message stands in the middle of the view and the method ends here, since
    // the add methods below read partnerFile without testing it.
    if (!partnerFile) {
        engine::Ptr<engine::Label> missing = engine::Label::createWithTTF(kNoInformationText, kFont, kTextSize);
        missing->setColor(engine::colors::kBlack);
        missing->setPosition({view->getContentSize().width / 2, view->getContentSize().height / 2});
        view->addChild(missing);
        return;
    }
    // The description decides for the locations and the title too. Without one, y stays 0 and the
    // partner button stands alone at the bottom.
    if (partnerFile->hasDescription()) {
        y = addLocations(*view, y);
        addTitle();
        y = addDescription(*view, y);
    }
    y = addPartnerButton(*view, y);
    view->setInnerContainerSize({view->getContentSize().width, y});
}

// The title hangs in its own holder and not in the scroll view, so clearing the view would leave
// it behind; it is removed separately. onEnter builds all of this anew, and leftovers would show
// twice on a second entry.
void PartnerShop::onExit() {
    if (titleLabel) titleLabel->removeFromParent();
    titleLabel = nullptr;
    if (auto* view = kLayout.find<engine::ui::ScrollView>(getTree(), kNoticePanel)) view->removeAllChildren();
    PanelLayer::onExit();
}

// Since y grows upwards, the first address line is the lowest and the name comes above the last.
// From y = 0, two lines sit at 35 and 60, the name at 50 + 50 = 100, and the next location starts
// from 110. A location without lines still takes its name and the gap of 60.
float PartnerShop::addLocations(engine::ui::ScrollView& view, float y) {
    for (const PartnerLocation& location : partnerFile->locations) {
        const engine::Color3 colour = locationColour(location.colourCode);
        for (const std::string& line : location.addressLines) {
            y += kLineStep;
            view.addChild(leftLabel(line, colour, {kTextX, y + kLineLift}));
        }
        view.addChild(leftLabel(location.name, colour, {kTextX, y + kNameLift}));
        y += kLocationGap;
    }
    return y;
}

void PartnerShop::addTitle() {
    titleLabel = PanelTitle::add(kLayout.findNode(getTree(), kTitleHolder), partnerFile->partner, kTitlePosition);
}

// The width is fixed and the height is left at 0 for the text to decide, so the height is read
// from the finished label. From y = 110 with a height of 72, the centre is at 176 and the text
// reaches from 140 to 212. The result is 202; the button adds kMargin to that and so starts at
// 232, 20 above the text.
float PartnerShop::addDescription(engine::ui::ScrollView& view, float y) {
    engine::Ptr<engine::Label> description = engine::Label::createWithTTF(
        partnerFile->description, kFont, kTextSize, {kDescriptionWidth, 0}, engine::TextHAlignment::Left);
    description->setColor(engine::colors::kBlack);
    const float height = description->getContentSize().height;
    description->setPosition({view.getContentSize().width / 2, y + height / 2 + kMargin});
    view.addChild(description);
    return std::floor(y + height + kDescriptionGap);
}

// From y = 202 with a height of 50, the centre is at 257 and the button reaches from 232 to 282.
// The result is also 282, so the scrolled area ends at the button's top edge.
float PartnerShop::addPartnerButton(engine::ui::ScrollView& view, float y) {
    engine::Ptr<engine::ui::Button> button =
        engine::ui::Button::create(kPartnerButtonPicture, kPartnerButtonPicture, kPartnerButtonPicture);
    const float height = button->getContentSize().height;
    button->setPosition({view.getContentSize().width / 2, y + height / 2 + kMargin});
    // The listener holds a plain `this`, so the button must not be touched after the panel is
    // gone; onExit takes it out of the view.
    button->addTouchEventListener([this](engine::ui::Widget* sender, TouchEventType event) { externalLink(sender, event); });
    view.addChild(button, kPartnerButtonZOrder);
    return std::floor(y + height) + kMargin;
}

// The method is public and can be called without the button, so it tests for the file before
// reading the address.
void PartnerShop::externalLink(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended || !partnerFile) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    engine::WebOpener::getInstance()->open(partnerFile->website);
}

// The welcome code goes only from the game tutorial and only while the player is new, so neither the
// profile panel's tutorial nor a partner's ever claims it again.
#include "game/ui/partner/Tutorial.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutContract.h"
#include "game/data/GameDataManage.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/PanelTitle.h"
#include "game/ui/common/UIManage.h"

namespace {

using engine::ui::TouchEventType;

constexpr const char* kTitleHolder = "titleHolder";
constexpr const char* kConfirmButton = "Button_confirm";
constexpr const char* kRightButton = "Button_Right";
constexpr const char* kLeftButton = "Button_Left";
constexpr const char* kPagePicture = "tutorialImg";
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuTutorial),
                                         {{kTitleHolder, "Panel"},
                                          {kConfirmButton, "Button"},
                                          {kRightButton, "Button"},
                                          {kLeftButton, "Button"},
                                          {kPagePicture, "ImageView"}}};

constexpr engine::Vec2 kTitlePosition{150, 20};

}  // namespace

engine::Ptr<Tutorial> Tutorial::create() { return initialised(engine::Ptr<Tutorial>(new Tutorial())); }

Tutorial::Tutorial() : PanelLayer(MenuTutorial) { initData(); }

Tutorial::~Tutorial() { releaseData(); }

// Page 1 is also what onEnter takes for granted when it hides the left and confirm buttons.
// lastPage stays 0 until setCompanyID, and no page reached by turning right equals 0.
void Tutorial::initData() {
    page = 1;
    companyId = kGameTutorial;
    lastPage = 0;
    titleLabel = nullptr;
}

void Tutorial::releaseData() { initData(); }

// Has to be called before the panel is entered: onEnter picks the title and the first picture from
// companyId, and the arrows need lastPage to know where to stop. Any id other than kGameTutorial
// counts as a partner and gets two pages.
void Tutorial::setCompanyID(int id) {
    companyId = id;
    lastPage = id != kGameTutorial ? kPartnerPages : kGamePages;
}

// The starting state fits the first page: right arrow shown, left arrow and confirm button hidden.
// From here on the two arrow handlers keep the buttons in step with the page.
void Tutorial::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    addTitle();
    bindTouch(kConfirmButton, &Tutorial::close);
    bindTouch(kRightButton, &Tutorial::rightButton);
    bindTouch(kLeftButton, &Tutorial::leftButton);
    setShown(kConfirmButton, false);
    setShown(kLeftButton, false);
    loadPage();
}

void Tutorial::onExit() {
    if (engine::Node* holder = kLayout.findNode(getTree(), kTitleHolder)) holder->removeAllChildren();
    titleLabel = nullptr;
    PanelLayer::onExit();
}

void Tutorial::addTitle() {
    titleLabel = PanelTitle::add(kLayout.findNode(getTree(), kTitleHolder),
                                 companyId != kGameTutorial ? kPartnerTitle : kGameTitle, kTitlePosition);
}

// The page number has no upper test; hiding the right arrow on the last page is what stops it. In
// a partner's tutorial one tap goes from 1 to 2, which is the last page, so the confirm button
// takes the arrow's place and the left arrow appears.
void Tutorial::rightButton(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    ++page;
    loadPage();
    if (page == lastPage) {
        setShown(kRightButton, false);
        setShown(kConfirmButton, true);
    }
    if (page != 1) setShown(kLeftButton, true);
}

// The mirror of rightButton, with the hidden left arrow as the lower limit. From page 5 of the
// game tutorial a tap gives 4, so the right arrow returns and the confirm button goes; from 2 it
// gives 1 and the left arrow goes.
void Tutorial::leftButton(engine::ui::Widget*, TouchEventType event) {
    if (event != TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    --page;
    loadPage();
    if (page == 1) setShown(kLeftButton, false);
    if (page != lastPage) {
        setShown(kRightButton, true);
        setShown(kConfirmButton, false);
    }
}

// Once the panel is closing, further taps end at the first test, so they neither close it again
// nor reach the claim.
void Tutorial::close(engine::ui::Widget* sender, TouchEventType event) {
    if (event != TouchEventType::Ended || isClosing()) return;
    PanelLayer::close(sender, event);
    claimWelcomeCode();
}

// The flag lives in the shared player data and not in the panel, so a tutorial opened later finds
// it cleared and sends nothing. It is cleared right after the request is made, without looking at
// an answer. Without player data nothing is sent.
void Tutorial::claimWelcomeCode() {
    if (companyId != kGameTutorial) return;
    std::shared_ptr<UserData> player = GameDataManage::getInstance()->getUserDynamicData();
    if (!player || !player->isNewPlayer) return;
    LinkSever::getInstance()->onHttpPromotionCodeRequest(kWelcomeCode);
    player->isNewPlayer = false;
}

// The picture depends on both companyId and page, so it must be called after every change of page.
void Tutorial::loadPage() {
    if (auto* picture = kLayout.find<engine::ui::ImageView>(getTree(), kPagePicture))
        picture->loadTexture(TextureMapper::getTutorialWithId(companyId, page));
}

void Tutorial::setShown(const char* name, bool shown) {
    if (engine::Node* node = kLayout.findNode(getTree(), name)) node->setVisible(shown);
}

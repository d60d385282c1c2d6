// The fertiliser panel acts when a touch begins on its buttons, and goes at once after apply. A
// fertiliser whose stock is 0 is treated as not held: apply opens the fertiliser shop rather than
// closing without planting.
#include "game/ui/manure/ManureLayer.h"

#include "engine/core/Director.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/data/GameDataManage.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/manure/ManureShopLayer.h"

namespace {

constexpr const char* kLayoutPath = "studio/UI/ManureLayer/ManureLayer.json";
constexpr const char* kSawButton = "Button_saw";
constexpr const char* kFont = "font/wa_hong.TTF";

// The widgets of each fertiliser, in ManureTypeEnum order.
struct FertiliserWidgets {
    const char* box;
    const char* stock;
    const char* name;
    const char* description;
};
// A fertiliser's row here is its enum value less one, so ManureHigh (3) is row 2. The boxes array
// and the handler list in onEnter use the same order; moving a row means moving it there too.
constexpr FertiliserWidgets kFertilisers[] = {
    {"CheckBox_manure1", "AtlasLabel_manureNum_1", "basic_name", "basic_des"},
    {"CheckBox_manure2", "AtlasLabel_manureNum_2", "mid_name", "mid_des"},
    {"CheckBox_manure3", "AtlasLabel_manureNum_3", "high_name", "high_des"},
};

// The names come from kFertilisers, so the contract cannot drift from the table: two buttons plus
// four widgets for each of three fertilisers make 14 names.
std::vector<engine::ui::LayoutName> layoutNames() {
    std::vector<engine::ui::LayoutName> names{{"Button_close", "Button"}, {kSawButton, "Button"}};
    for (const FertiliserWidgets& widgets : kFertilisers) {
        names.emplace_back(widgets.box, "CheckBox");
        names.emplace_back(widgets.stock, "TextAtlas");
        names.emplace_back(widgets.name, "TextField");
        names.emplace_back(widgets.description, "TextField");
    }
    return names;
}

const engine::ui::LayoutContract kLayout{kLayoutPath, layoutNames()};

// No stock record counts as none held, the same as a record whose quantity is 0.
int heldOf(int manure) {
    std::shared_ptr<WareHouseConsumeDynamicData> stock =
        GameDataManage::getInstance()->getWareHouseConsumeDynamicDataByStaticId(manure);
    return stock ? stock->quantity : 0;
}

void showText(engine::Node* tree, const char* name, const std::string& text) {
    auto* field = kLayout.find<engine::ui::TextField>(tree, name);
    if (!field) return;
    field->setFontName(kFont);
    field->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    field->setString(text);
}

bool began(engine::ui::TouchEventType event) { return event == engine::ui::TouchEventType::Began; }

}  // namespace

engine::Ptr<ManureLayer> ManureLayer::create() { return initialised(engine::Ptr<ManureLayer>(new ManureLayer())); }

ManureLayer::ManureLayer() : PanelLayer(MenuManure) { initData(); }

ManureLayer::~ManureLayer() { releaseData(); }

void ManureLayer::initData() {
    // The boxes are plain pointers to widgets of the layout tree. The panel does not own them, so
    // resetting just forgets them.
    boxes = {};
    selectedManure = ManureBasic;
    seedId = 1;
    landId = 1;
}

void ManureLayer::releaseData() { initData(); }

// Call this before the player can press apply: saw() reads both values at that moment, and without
// a call they are the default 1 and 1.
void ManureLayer::setCropInfo(int seed, int land) {
    seedId = seed;
    landId = land;
}

void ManureLayer::onEnter() {
    PanelLayer::onEnter();
    if (!getTree()) return;
    bindTouch(kCloseButton, &ManureLayer::closeOnPress);
    bindTouch(kSawButton, &ManureLayer::saw);
    using Handler = void (ManureLayer::*)(engine::ui::CheckBox*, engine::ui::CheckBoxEventType);
    // Handler i must belong to box i, since the loop below pairs them with kFertilisers by index.
    const Handler handlers[] = {&ManureLayer::manure1Select, &ManureLayer::manure2Select, &ManureLayer::manure3Select};
    for (size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = bindSelect(kFertilisers[i].box, handlers[i]);
        // Index i stands for enum value i + 1. The choice is not reset on entering, so a panel
        // that enters again ticks the fertiliser chosen before.
        if (boxes[i]) boxes[i]->setSelected(static_cast<int>(i) + 1 == selectedManure);
    }
    showFertilisers();
}

void ManureLayer::showFertilisers() {
    engine::Node* tree = getTree();
    GameDataManage* store = GameDataManage::getInstance();
    for (int manure = ManureBasic; manure <= ManureHigh; ++manure) {
        const FertiliserWidgets& widgets = kFertilisers[manure - 1];
        if (auto* stock = kLayout.find<engine::ui::TextAtlas>(tree, widgets.stock))
            stock->setString(std::to_string(heldOf(manure)));
        std::shared_ptr<ConsumeStaticData> catalog = store->getConsumeStaticData(manure);
        // A fertiliser without a catalog entry gets empty texts, which also clear whatever the
        // layout had in those fields.
        showText(tree, widgets.name, catalog ? catalog->name : std::string());
        showText(tree, widgets.description, catalog ? catalog->description : std::string());
    }
}

void ManureLayer::manure1Select(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) {
    choose(ManureBasic, event);
}

void ManureLayer::manure2Select(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) {
    choose(ManureMiddle, event);
}

void ManureLayer::manure3Select(engine::ui::CheckBox*, engine::ui::CheckBoxEventType event) {
    choose(ManureHigh, event);
}

// Only a Selected event moves the choice. An Unselected one leaves it and the loop puts the tick
// back. With ManureMiddle chosen, a tap on the third box sets the choice to 3, so boxes 0 and 1
// are cleared and box 2 is ticked.
void ManureLayer::choose(ManureTypeEnum manure, engine::ui::CheckBoxEventType event) {
    if (event == engine::ui::CheckBoxEventType::Selected) selectedManure = manure;
    // The chosen box is the only one selected: a tap on it again selects it again.
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]) boxes[i]->setSelected(static_cast<int>(i) + 1 == selectedManure);
}

void ManureLayer::saw(engine::ui::Widget*, engine::ui::TouchEventType event) {
    // The closing check drops a second press that arrives while the panel is on its way out, so
    // one planting sends one request.
    if (!began(event) || isClosing()) return;
    if (heldOf(selectedManure) > 0) {
        // The request takes the land first and the seed second, while setManureType below takes
        // the seed first. Both are int, so the compiler would not notice a swap.
        LinkSever::getInstance()->onHttpAddCropRequest(landId, seedId, selectedManure);
    } else if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        engine::Ptr<ManureShopLayer> shop = ManureShopLayer::create();
        // The type has to be set before the shop joins the scene, because the shop's onEnter picks
        // its pictures and price from it.
        shop->setManureType(selectedManure, seedId, landId);
        scene->addChild(shop, kPanelZOrder);
    }
    // The panel goes in every case that gets this far, even when no scene is running to hold the
    // shop.
    markClosing();
    closePanel();
}

void ManureLayer::closeOnPress(engine::ui::Widget*, engine::ui::TouchEventType event) {
    if (!began(event) || isClosing()) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    // Unlike saw(), which closes the panel within the touch itself, this leaves the removal to the
    // next frame. The sound starts first.
    closeAtNextFrame();
}

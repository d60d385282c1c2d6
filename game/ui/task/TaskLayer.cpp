// Only a task's first job and first reward count: the job's quantity is the goal shown, the reward's
// category and quantity are what is shown and credited. The rows are built in code on the kept tree's
// lists and leave them with the panel; a row, its progress text and its claim button are named after
// the task ("task_5", "progress_5", "claim_5").
#include "game/ui/task/TaskLayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutContract.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/UIActionManager.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"

namespace {

// Pairs a tab's check box with the scroll view that it brings up.
struct TabNames {
    const char* box;
    const char* view;
};
// Indexed by the Tab values, so the order here has to follow kMainTab, kDailyTab and kUrgentTab.
constexpr TabNames kTabs[TaskLayer::kTabCount] = {
    {"CheckBox_task_1", "task_main"},
    {"CheckBox_task_2", "task_day"},
    {"CheckBox_task_3", "task_urgent"},
};
const engine::ui::LayoutContract kLayout{UIManage::layoutPathOf(MenuTask),
                                         {{PanelLayer::kCloseButton, "Button"},
                                          {kTabs[0].box, "CheckBox"},
                                          {kTabs[1].box, "CheckBox"},
                                          {kTabs[2].box, "CheckBox"},
                                          {kTabs[0].view, "ScrollView"},
                                          {kTabs[1].view, "ScrollView"},
                                          {kTabs[2].view, "ScrollView"}}};

// These two strings are compared exactly, both to pick a row's icon and to credit a claim. A
// reward of another category gets no icon and changes no balance.
constexpr const char* kGoldReward = "gold";
constexpr const char* kDiamondReward = "diamond";

constexpr const char* kTaskPictures = "studio/UI/GameTask/farm/task/";
constexpr const char* kBarPictures = "studio/UI/GameLogin/farm/logAndRegister/";
constexpr const char* kFont = "Arial";
constexpr engine::Color3 kInk{0, 0, 0};

constexpr float kRowSpacing = 66;
// Half of kRowSpacing, because rows are placed by their centres; change the two together.
constexpr float kRowHalf = 33;
constexpr float kRowX = 193;
// Above the bar's 10, and above the "notDone" picture, which is added without an order of its own.
constexpr int kStateButtonZ = 100;

// Places on a row, in the row picture's coordinates: the gift at the left over the row's height, the
// name above the reward beside it, the progress text above its bar; each clear of the row's rim.
constexpr engine::Vec2 kAwardAt{30, 31};
constexpr engine::Vec2 kNameAt{58, 44};
constexpr engine::Vec2 kCurrencyAt{70, 18};
constexpr float kCurrencyScale = 0.8f;
constexpr engine::Vec2 kAmountAt{86, 17};
constexpr engine::Vec2 kBarAt{200, 18};
constexpr engine::Vec2 kProgressAt{200, 44};
constexpr engine::Vec2 kStateAt{450, 35};
constexpr float kNameSize = 18;
constexpr float kSmallTextSize = 16;

std::string picture(const char* folder, const char* file) { return std::string(folder) + file; }

engine::Ptr<engine::Label> rowLabel(const std::string& text, float size, engine::Vec2 position) {
    engine::Ptr<engine::Label> label = engine::Label::createWithSystemFont(text, kFont, size);
    label->setColor(kInk);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(position);
    return label;
}

engine::Ptr<engine::ui::Button> stateButton(const char* file) {
    const std::string path = picture(kTaskPictures, file);
    engine::Ptr<engine::ui::Button> button = engine::ui::Button::create(path, path, path);
    button->setPosition(kStateAt);
    return button;
}

// Null tells buildRow to leave the icon out; the reward's quantity is still written.
const char* currencyPicture(const std::string& category) {
    if (category == kGoldReward) return "coin.png";
    if (category == kDiamondReward) return "diamond.png";
    return nullptr;
}

}  // namespace

engine::Ptr<TaskLayer> TaskLayer::create() { return initialised(engine::Ptr<TaskLayer>(new TaskLayer())); }

// The opening animation waits for the lists: the panel is hidden until then.
TaskLayer::TaskLayer() : PanelLayer(MenuTask, {.playsOpen = false}) { initData(); }

TaskLayer::~TaskLayer() { releaseData(); }

// A claimedTaskId of 0 stands for no claim, which is why submitTask ignores a tag of 0. shownOnce
// starts false so that the first filled lists play the opening animation.
void TaskLayer::initData() {
    tabBoxes.fill(nullptr);
    tabViews.fill(nullptr);
    currentTab = kMainTab;
    claimedTaskId = 0;
    shownOnce = false;
}

void TaskLayer::releaseData() {
    tabBoxes.fill(nullptr);
    tabViews.fill(nullptr);
    currentTab = kMainTab;
}

// The panel hides itself, takes the taskLayer slot, asks for the progress and prepares the tabs.
// It stays hidden until initTaskData has built the rows. Without a tree it stops early, neither
// registered nor asking for anything.
void TaskLayer::onEnter() {
    PanelLayer::onEnter();
    setVisible(false);
    if (!getTree()) return;
    // A task panel still waiting, unseen, for a progress reply that failed gives way to this one.
    if (auto* waiting = dynamic_cast<TaskLayer*>(Global::getInstance()->taskLayer); waiting && waiting != this)
        waiting->closeAtNextFrame();
    // Set before the request goes out, so the slot already names this panel while the request is
    // pending.
    Global::getInstance()->taskLayer = this;
    LinkSever::getInstance()->onHttpGetTaskProgressRequest();
    initMainTask();
    initDayTask();
    initUrgentTask();
}

void TaskLayer::onExit() {
    // The slot is cleared only if it still names this panel. A waiting panel that gave way to a
    // newer one exits after the newer one registered, and must not wipe that entry.
    if (Global::getInstance()->taskLayer == this) Global::getInstance()->taskLayer = nullptr;
    // The claim buttons capture this panel, so their rows must not stay behind on the kept tree.
    clearLists();
    PanelLayer::onExit();
}

void TaskLayer::initMainTask() { initTab(kMainTab, kTabs[kMainTab].box, kTabs[kMainTab].view); }
void TaskLayer::initDayTask() { initTab(kDailyTab, kTabs[kDailyTab].box, kTabs[kDailyTab].view); }
void TaskLayer::initUrgentTask() { initTab(kUrgentTab, kTabs[kUrgentTab].box, kTabs[kUrgentTab].view); }

// A box or view that the layout lacks is stored as null, and the code that uses these arrays
// checks for that.
void TaskLayer::initTab(Tab tab, const char* boxName, const char* viewName) {
    engine::ui::CheckBox* box = bindSelect(boxName, &TaskLayer::openTab);
    auto* view = kLayout.find<engine::ui::ScrollView>(getTree(), viewName);
    // Every opening starts on the main list; the urgent tab is never offered.
    if (box) {
        // openTab learns from this tag which tab was pressed.
        box->setTag(tab);
        box->setSelected(tab == kMainTab);
        if (tab == kUrgentTab) box->setVisible(false);
    }
    if (view) view->setVisible(tab == kMainTab);
    tabBoxes[tab] = box;
    tabViews[tab] = view;
}

void TaskLayer::openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event) {
    const int tab = sender->getTag();
    if (event == engine::ui::CheckBoxEventType::Unselected) {
        // The list shown cannot be switched off.
        if (tab == currentTab) sender->setSelected(true);
        return;
    }
    // For the tab already shown, the lines below would show its view and then hide it again. The
    // range check protects the array accesses.
    if (tab == currentTab || tab < 0 || tab >= kTabCount) return;
    MusicManage::getInstance()->playEffect(kEffectClose);
    sender->setSelected(true);
    if (tabBoxes[currentTab]) tabBoxes[currentTab]->setSelected(false);
    if (tabViews[tab]) tabViews[tab]->setVisible(true);
    if (tabViews[currentTab]) tabViews[currentTab]->setVisible(false);
    // Changed last, because the lines above still need the old tab to switch it off.
    currentTab = tab;
}

// Rebuilds both lists from the store, and may be called again to refresh them. The counts fix each
// list's height and the most rows it takes: further rows are dropped, and if fewer arrive the
// space stays empty at the bottom.
void TaskLayer::initTaskData(int mainCount, int dailyCount) {
    clearLists();
    GameDataManage& store = *GameDataManage::getInstance();
    int mainLeft = mainCount;
    int dailyLeft = dailyCount;
    // Progress on a task the catalog does not know, or of another category, is not listed.
    for (const auto& [id, progress] : store.getTaskDynamicData()) {
        std::shared_ptr<TaskStaticData> task = store.getTaskByID(progress->taskId);
        if (!task) continue;
        if (task->category == TaskStaticData::kMainCategory)
            placeRow(buildRow(*progress, *task), kMainTab, mainCount, mainLeft);
        else if (task->category == TaskStaticData::kDailyCategory)
            placeRow(buildRow(*progress, *task), kDailyTab, dailyCount, dailyLeft);
    }
    // The same product that placeRow uses as the list's height: 10 tasks give 10 * 66 = 660. The
    // two must agree, or rows would fall outside the scrolled area.
    for (auto [tab, count] : {std::pair{kMainTab, mainCount}, std::pair{kDailyTab, dailyCount}})
        if (engine::ui::ScrollView* view = tabViews[tab])
            view->setInnerContainerSize({view->getContentSize().width, count * kRowSpacing});
    setVisible(true);
    // Only the first filling plays the opening; a later refresh changes the rows in place.
    if (!shownOnce && getTree())
        engine::ui::UIActionManager::getInstance()->playActionByName(actionFileName(), "open", getTree());
    shownOnce = true;
}

// at(0) needs both lists to hold an entry, but that entry may be null: a null job gives a goal of
// 0, and a null reward leaves the icon out and the amount blank.
engine::Ptr<engine::Node> TaskLayer::buildRow(const TaskDynamicData& progress, const TaskStaticData& task) {
    const std::shared_ptr<TaskJobStaticData>& job = task.jobs.at(0);
    const std::shared_ptr<TaskRewardStaticData>& reward = task.rewards.at(0);
    const int goal = job ? job->quantity : 0;
    // Progress beyond the goal is shown as the goal: 7 of 5 reads "5 / 5" and fills the bar to
    // 100.
    const int current = std::min(progress.currentQuantity, goal);

    engine::Ptr<engine::Sprite> row = engine::Sprite::create(picture(kTaskPictures, "wood5.png"));
    row->setName("task_" + std::to_string(task.id));
    engine::Ptr<engine::Sprite> award = engine::Sprite::create(picture(kTaskPictures, "award.png"));
    award->setPosition(kAwardAt);
    row->addChild(award);
    if (const char* currency = reward ? currencyPicture(reward->category) : nullptr) {
        engine::Ptr<engine::Sprite> icon = engine::Sprite::create(picture(kTaskPictures, currency));
        icon->setPosition(kCurrencyAt);
        icon->setScale(kCurrencyScale);
        row->addChild(icon);
    }
    row->addChild(rowLabel(task.name, kNameSize, kNameAt));
    row->addChild(rowLabel(reward ? std::to_string(reward->quantity) : "", kSmallTextSize, kAmountAt));
    engine::Ptr<engine::Sprite> frame = engine::Sprite::create(picture(kBarPictures, "glass-small.png"));
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(kBarAt);
    row->addChild(frame);
    // Widened before multiplying, since 30,000,000 * 100 no longer fits a 32-bit int. The division
    // drops the fraction, so 2 of 3 gives 66, and a goal of 0 skips it.
    const long long percent = goal != 0 ? static_cast<long long>(current) * 100 / goal : 0;
    engine::Ptr<engine::ui::LoadingBar> bar =
        engine::ui::LoadingBar::create(picture(kBarPictures, "progress-bar-small.png"), static_cast<float>(percent));
    bar->setAnchorPoint({0, 0.5f});
    bar->setPosition(kBarAt);
    // The bar shares the frame's anchor and position, and its higher order draws it over the
    // frame.
    row->addChild(bar, 10);
    engine::Ptr<engine::Label> progressText =
        rowLabel("當前進度 : " + std::to_string(current) + " / " + std::to_string(goal), kSmallTextSize, kProgressAt);
    progressText->setName("progress_" + std::to_string(task.id));
    row->addChild(progressText);

    // The state pictures share one place. A claimed task whose quantity is below its goal gets
    // both "notDone" and "finished", and the higher order puts "finished" on top.
    if (progress.currentQuantity < goal) row->addChild(stateButton("notDone.png"));
    if (progress.claimed) {
        row->addChild(stateButton("finished.png"), kStateButtonZ);
    } else if (progress.currentQuantity >= goal) {
        engine::Ptr<engine::ui::Button> claim = stateButton("canGet.png");
        // The tag carries the task's id to submitTask.
        claim->setTag(task.id);
        claim->setName("claim_" + std::to_string(task.id));
        claim->addTouchEventListener([this](engine::ui::Widget* sender, engine::ui::TouchEventType event) {
            submitTask(sender, event);
        });
        row->addChild(claim, kStateButtonZ);
    }
    return row;
}

// rowsLeft belongs to the caller and counts down across calls, so each row lands one spacing below
// the one before. With a null view or no rows left, the row is not added.
void TaskLayer::placeRow(engine::Ptr<engine::Node> row, Tab tab, int count, int& rowsLeft) {
    engine::ui::ScrollView* view = tabViews[tab];
    if (!view || rowsLeft <= 0) return;
    --rowsLeft;
    const float height = count * kRowSpacing;
    const float viewHeight = view->getContentSize().height;
    // A short list starts at the top of the view; the first row in the store's order is the top one.
    const float offset = height < viewHeight ? viewHeight + kRowHalf - height : kRowHalf;
    row->setPosition({kRowX, offset + rowsLeft * kRowSpacing});
    view->addChild(row, 10);
}

// Removes whatever is on the lists, not only task rows, so nothing lasting may be added to these
// views.
void TaskLayer::clearLists() {
    for (engine::ui::ScrollView* view : tabViews)
        if (view) view->removeAllChildren();
}

// Nothing is credited here: the id is remembered and the claim sent, and updateUserData later
// reads that id to find the reward.
void TaskLayer::submitTask(engine::ui::Widget* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::Ended) return;
    MusicManage::getInstance()->playEffect(kEffectConfirm);
    const int taskId = sender->getTag();
    if (taskId == 0) return;
    claimedTaskId = taskId;
    LinkSever::getInstance()->onHttpClaimTaskRequest(taskId);
}

// Credits the remembered task's first reward, with the quantity taken from the catalog. Each call
// adds it again, so it has to run once per granted claim. An unknown task or a null reward changes
// nothing.
void TaskLayer::updateUserData() {
    std::shared_ptr<TaskStaticData> task = GameDataManage::getInstance()->getTaskByID(claimedTaskId);
    if (!task) return;
    const std::shared_ptr<TaskRewardStaticData>& reward = task->rewards.at(0);
    if (!reward) return;
    if (reward->category == kGoldReward)
        GameDataManage::getInstance()->modifyUserInfo(UserInfoCoin, reward->quantity, 0);
    else if (reward->category == kDiamondReward)
        GameDataManage::getInstance()->modifyUserInfo(UserInfoDiamond, reward->quantity, 0);
}

// Relies on the name buildRow gives a row. The urgent list is not searched because initTaskData
// puts no rows there. Null means the task has no row, for example because its list was already
// full.
engine::Node* TaskLayer::rowOf(int taskId) const {
    const std::string name = "task_" + std::to_string(taskId);
    for (Tab tab : {kMainTab, kDailyTab})
        if (tabViews[tab])
            if (engine::Node* row = engine::ui::Widget::seekByName(tabViews[tab], name)) return row;
    return nullptr;
}

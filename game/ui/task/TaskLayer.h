// The task panel: the main and daily tasks in two tabs, each row with its reward, its progress bar and
// its state (in progress, claimable, claimed). The server decides when a task is done; the panel claims
// a finished task's reward, credits it once the server agreed, and shows the progress the server
// sends again. It stays hidden until the first progress reply has built its lists.
#pragma once

#include <array>

#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"
#include "game/net/TaskPanelPort.h"
#include "game/ui/common/PanelLayer.h"

class TaskDynamicData;
class TaskStaticData;

class TaskLayer : public PanelLayer, public TaskPanelPort {
public:
    enum Tab { kMainTab = 0, kDailyTab = 1, kUrgentTab = 2, kTabCount = 3 };

    static engine::Ptr<TaskLayer> create();
    const char* className() const override { return "TaskLayer"; }

    void onEnter() override;
    void onExit() override;

    void initMainTask();
    void initDayTask();
    void initUrgentTask();

    void initTaskData(int mainCount, int dailyCount) override;
    void updateUserData() override;

    void openTab(engine::ui::CheckBox* sender, engine::ui::CheckBoxEventType event);
    void submitTask(engine::ui::Widget* sender, engine::ui::TouchEventType event);

    int getCurrentTab() const { return currentTab; }
    int getClaimedTaskId() const { return claimedTaskId; }
    // The row of a task in its list, or null.
    engine::Node* rowOf(int taskId) const;

private:
    TaskLayer();
    ~TaskLayer() override;
    void initData();
    void releaseData();

    void initTab(Tab tab, const char* boxName, const char* viewName);
    engine::Ptr<engine::Node> buildRow(const TaskDynamicData& progress, const TaskStaticData& task);
    // Lays the rows of one list out from the top, `count` rows 66 apart.
    void placeRow(engine::Ptr<engine::Node> row, Tab tab, int count, int& rowsLeft);
    void clearLists();

    std::array<engine::ui::CheckBox*, kTabCount> tabBoxes{};
    std::array<engine::ui::ScrollView*, kTabCount> tabViews{};
    int currentTab = kMainTab;
    int claimedTaskId = 0;
    bool shownOnce = false;
};

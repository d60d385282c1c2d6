// What the task progress and task claim replies ask of the open task panel (Global's `taskLayer`).
// The task panel implements it.
#pragma once

class TaskPanelPort {
public:
    virtual ~TaskPanelPort() = default;

    // Builds both lists from the store and shows the panel; the counts come with the progress reply.
    virtual void initTaskData(int mainCount, int dailyCount) = 0;
    // A claim went through: the panel credits the claimed task's reward.
    virtual void updateUserData() = 0;
};

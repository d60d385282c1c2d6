// Jobs run on the worker in the order posted; their completions run on the main thread, only when it
// asks for them, also when a completion posts the next job.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/WorkerQueue.h"

using engine::WorkerQueue;

TEST(WorkerQueueTest, JobsRunOnTheWorkerInOrderAndCompleteOnTheMainThreadWhenDelivered) {
    WorkerQueue queue;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> workedOn;
    std::vector<int> completed;
    for (int job = 1; job <= 3; ++job)
        queue.post([&, job] { ran.push_back(job), workedOn.push_back(std::this_thread::get_id()); },
                   [&, job] {
                       EXPECT_EQ(std::this_thread::get_id(), main);
                       completed.push_back(job);
                   });

    ASSERT_TRUE(queue.waitForAll(30));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    for (std::thread::id worker : workedOn) EXPECT_NE(worker, main);
    EXPECT_TRUE(completed.empty()) << "nothing completes before the main thread delivers";
    EXPECT_EQ(queue.pending(), 3u);

    queue.deliverCompleted();
    EXPECT_EQ(completed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(WorkerQueueTest, ACompletionMayPostTheNextJob) {
    WorkerQueue queue;
    int steps = 0;
    queue.post([] {}, [&] {
        ++steps;
        queue.post([] {}, [&] { ++steps; });
    });
    ASSERT_TRUE(queue.waitForAll(30));
    queue.deliverCompleted();
    ASSERT_TRUE(queue.waitForAll(30));
    queue.deliverCompleted();
    EXPECT_EQ(steps, 2);
}

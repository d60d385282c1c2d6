// Work that must not hold up a frame, such as unpacking a downloaded archive: jobs run on one worker
// thread in the order posted, and each job's completion runs on the main thread when the host calls
// deliverCompleted() between frames, as it does for the HTTP client. Nothing else is shared between
// the two threads: a job works on what it captured and hands its result to its completion.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerQueue {
public:
    static WorkerQueue* getInstance();

    WorkerQueue() = default;
    // Finishes the job running, drops the others and their completions.
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    // Main thread: `work` on the worker, then `done` on the main thread.
    void post(std::function<void()> work, std::function<void()> done);
    // Main thread, between frames: the completions of the finished jobs, in the order posted.
    void deliverCompleted();
    // Waits (real time, at most `seconds`) until every job posted has run; true when they have.
    bool waitForAll(double seconds);
    // Posted and not yet taken for delivery.
    size_t pending() const;

private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    void runWorker();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> waiting_;
    std::vector<std::function<void()>> finished_;
    bool working_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine

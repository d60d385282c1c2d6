// The worker starts with the first job and stops with the queue. Completions are swapped out under
// the lock and called without it, so a completion may post the next job.
#include "engine/platform/WorkerQueue.h"

#include <chrono>
#include <utility>

namespace engine {

// Runs posted jobs one at a time on a background thread and keeps their completions until
// deliverCompleted collects them. A job moves from waiting_ to the worker's own variable, marked
// by working_, and then leaves its completion in finished_. Each of these moves happens under
// mutex_, so pending() counts a job once at every stage.
WorkerQueue* WorkerQueue::getInstance() {
    static WorkerQueue instance;
    return &instance;
}

WorkerQueue::~WorkerQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    // Joined with the lock released, because a worker in the middle of a job must take mutex_
    // again before it can see stopping_.
    if (worker_.joinable()) worker_.join();
}

void WorkerQueue::post(std::function<void()> work, std::function<void()> done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(Job{std::move(work), std::move(done)});
        if (!worker_.joinable()) worker_ = std::thread([this] { runWorker(); });
    }
    wake_.notify_one();
}

void WorkerQueue::runWorker() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Tested before the queue is touched, so stopping wins over jobs still waiting.
        if (stopping_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        working_ = true;
        lock.unlock();
        if (job.work) job.work();
        lock.lock();
        working_ = false;
        finished_.push_back(std::move(job.done));
        idle_.notify_all();
    }
}

void WorkerQueue::deliverCompleted() {
    std::vector<std::function<void()>> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done.swap(finished_);
    }
    for (std::function<void()>& completion : done)
        if (completion) completion();
}

bool WorkerQueue::waitForAll(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A running job has already left waiting_, hence the check of working_; completions may still
    // be undelivered when this returns true.
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return waiting_.empty() && !working_; });
}

size_t WorkerQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_.size() + (working_ ? 1 : 0) + finished_.size();
}

}  // namespace engine

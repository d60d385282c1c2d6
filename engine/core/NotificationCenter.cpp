// Notification centre: a post walks a snapshot of ids and re-checks each before calling it.
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

// Keeps one process-wide list of observers and calls the matching handlers in registration order.
// A post collects ids first and looks each one up again before its call, so handlers may add or
// remove observers while it runs.
NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler) {
    for (auto& o : observers_) {
        if (o.target == target && o.name == name) {
            // Swaps in a new handler object, so one that is running stays intact. The id is kept,
            // so a post that has not reached this observer yet calls the new handler.
            o.handler = std::make_shared<Handler>(std::move(handler));
            return;
        }
    }
    observers_.push_back(Observer{target, name, std::make_shared<Handler>(std::move(handler)), nextId_++});
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    std::erase_if(observers_, [&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    std::erase_if(observers_, [&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::postNotification(const std::string& name) {
    std::vector<unsigned long> ids;
    for (const auto& o : observers_)
        if (o.name == name) ids.push_back(o.id);
    for (unsigned long id : ids) {
        auto it = std::find_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.id == id; });
        if (it == observers_.end()) continue;
        std::shared_ptr<Handler> call = it->handler;
        // Calling an empty std::function would throw, so it is skipped.
        if (*call) (*call)();
    }
}

int NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<int>(std::count_if(observers_.begin(), observers_.end(), [&](const Observer& o) { return o.name == name; }));
}

}  // namespace engine

// Named notifications posted without an object and delivered synchronously on the main thread.
// The centre keeps plain target pointers: an observer removes itself before it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    using Handler = std::function<void()>;

    static NotificationCenter* getInstance();

    // One registration per (target, name); adding it again replaces the handler.
    void addObserver(const void* target, const std::string& name, Handler handler);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // Calls every observer of `name` before returning. Observers added during the post hear the next
    // one; observers removed during the post are not called.
    void postNotification(const std::string& name);
    int observerCount(const std::string& name) const;

private:
    struct Observer {
        const void* target;
        std::string name;
        std::shared_ptr<Handler> handler;  // shared so a post keeps it alive through its own removal
        unsigned long id;
    };
    std::vector<Observer> observers_;
    unsigned long nextId_ = 1;
};

}  // namespace engine

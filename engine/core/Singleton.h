// Process-wide objects made on first use, and the one reset of them all. A Singleton<T> holds one
// object that it makes on first use and can discard (the next use makes a fresh one); an object kept
// elsewhere (a static of its class) adds how it is put back to its first state with
// Singletons::onReset. Singletons::resetAll discards or resets every one made so far, the newest
// first: the tests start each case from a fresh process that way. A class whose constructor and
// destructor are private names Singleton<T> its friend.
#pragma once

#include <utility>

namespace engine {

class Singletons {
public:
    using Reset = void (*)();

    // Adds `reset` once (a second add of the same function does nothing); true, for use as the
    // initialiser of a static.
    static bool onReset(Reset reset);
    static void resetAll();
};

template <class T>
class Singleton {
public:
    static T* instance() {
        T*& held = slot();
        if (!held) {
            held = new T();
            Singletons::onReset(&discard);
        }
        return held;
    }
    // Destroys the object; the next instance() makes a fresh one.
    static void discard() { delete std::exchange(slot(), nullptr); }
    static bool exists() { return slot() != nullptr; }

private:
    static T*& slot() {
        static T* held = nullptr;
        return held;
    }
};

}  // namespace engine

// Intrusive reference counting for nodes, actions, textures and other shared engine objects.
// An object lives while at least one Ptr (or a parent, a cache, a running callback) holds it.
#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++references_; }
    void release() {
        assert(references_ > 0);
        if (--references_ == 0) delete this;
    }
    int referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int references_ = 0;
};

// Owning handle. Converts to a raw pointer only from an lvalue, so that
// `Node* n = Node::create();` (a dangling pointer) does not compile. Converts implicitly only to a
// handle of a base class; a handle of a derived class comes from refCast, which checks the object.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Ptr<U>& o) : Ptr(o.get()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(Ptr<U>&& o) noexcept : p_(o.detach()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    void reset() {
        if (T* p = std::exchange(p_, nullptr)) p->release();
    }
    // Gives up ownership without releasing; the caller takes the reference.
    T* detach() { return std::exchange(p_, nullptr); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const& { return p_; }
    operator T*() const&& = delete;

    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

private:
    T* p_ = nullptr;
};

// The object as a T when it is one (or derives from one), else null; the object is shared, not moved.
template <class T, class U>
Ptr<T> refCast(const Ptr<U>& from) {
    return Ptr<T>(dynamic_cast<T*>(from.get()));
}

// Creates a reference-counted object and hands back its first owner.
template <class T, class... Args>
Ptr<T> makeRef(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine

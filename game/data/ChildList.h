// The fixed-capacity list of child records inside a record (recipe ingredients, partner items, levels...).
// Children keep the order they were added in; an add beyond the capacity is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

template <class T, std::size_t Capacity>
class ChildList {
public:
    static constexpr int kCapacity = static_cast<int>(Capacity);

    // False when the list is full (the child is dropped) or the child is null.
    bool add(std::shared_ptr<T> child) {
        if (!child || count_ == kCapacity) return false;
        items_[count_++] = std::move(child);
        return true;
    }
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The child at `index`, or null when there is none, so that "the first one" is safe on an empty list.
    const std::shared_ptr<T>& at(int index) const {
        static const std::shared_ptr<T> none;
        return index >= 0 && index < count_ ? items_[index] : none;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.begin() + count_; }

private:
    std::array<std::shared_ptr<T>, Capacity> items_{};
    int count_ = 0;
};

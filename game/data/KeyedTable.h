// One kind of record in the store, by ascending key: the store's filing rules (keep the first record
// of a key, or insert and else copy fields into the held record), lookup by key, search in key order,
// and the count. `Key` is the record's accessor its kind is filed under (getId, getID, getDay); a kind
// filed under a key it does not carry (a partner group under its company id) has none and uses entry.
#pragma once

#include <map>
#include <memory>
#include <utility>

// Records of one kind by ascending key; panels iterate it in that order.
template <class T>
using RecordMap = std::map<int, std::shared_ptr<T>>;

template <class T, auto Key = nullptr>
class KeyedTable {
public:
    // Files the record when its key is new; otherwise the held record stays and this one is dropped.
    void keepFirst(std::shared_ptr<T> record) {
        if (!record) return;
        const int key = keyOf(*record);
        records_.try_emplace(key, std::move(record));
    }

    // Files `fresh` when its key is new and answers null; otherwise `copyFields(held, fresh)` and
    // answers the held record, which the caller may act on further.
    template <class CopyFields>
    std::shared_ptr<T> insertOrUpdate(std::shared_ptr<T> fresh, CopyFields copyFields) {
        if (!fresh) return nullptr;
        const int key = keyOf(*fresh);
        auto [held, inserted] = records_.try_emplace(key, fresh);
        if (inserted) return nullptr;
        copyFields(*held->second, *fresh);
        return held->second;
    }

    // Null when the key is absent.
    std::shared_ptr<T> find(int key) const {
        auto found = records_.find(key);
        return found == records_.end() ? nullptr : found->second;
    }

    // The first record in key order that `matches`, or null.
    template <class Matches>
    std::shared_ptr<T> findFirst(Matches matches) const {
        for (const auto& [key, record] : records_)
            if (matches(*record)) return record;
        return nullptr;
    }

    // Erases the first record in key order that `matches`; nothing when none does.
    template <class Matches>
    void eraseFirst(Matches matches) {
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if (matches(*it->second)) {
                records_.erase(it);
                return;
            }
        }
    }

    void erase(int key) { records_.erase(key); }
    void clear() { records_.clear(); }
    int count() const { return static_cast<int>(records_.size()); }
    const RecordMap<T>& all() const { return records_; }

    // The entry under `key`, made empty when the key is new.
    std::shared_ptr<T>& entry(int key) { return records_[key]; }

private:
    static int keyOf(const T& record) { return (record.*Key)(); }

    RecordMap<T> records_;
};

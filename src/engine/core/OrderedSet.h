#pragma once

#include "engine/core/OrderedMap.h"

namespace engine {

// A hash set that keeps the order of insertion. Like a List it may be changed during a loop, which yields copies.
template <class T>
class OrderedSet {
    using ValueView = detail::KeyView<T>;

public:
    using value_type = T;
    using const_iterator = detail::IndexCursor<OrderedSet, T>;
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) { AddRange(values); }

    int Count() const { return members.Count(); }
    bool IsEmpty() const { return members.IsEmpty(); }
    bool Contains(ValueView value) const { return members.Contains(value); }
    const T& At(int index) const { return members.KeyAt(index); }

    // Both tell whether the set changed.
    bool Add(ValueView value) { return members.TryAdd(value, true); }
    bool Remove(ValueView value) { return members.Remove(value); }

    template <class Range>
    void AddRange(const Range& values) {
        for (const auto& value : values) Add(value);
    }
    template <class Predicate>
    int RemoveAll(Predicate matches) {
        return members.RemoveAll([&](const T& value, bool) { return matches(value); });
    }
    void Clear() { members.Clear(); }

    List<T> Snapshot() const { return members.Keys(); }

    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return {}; }

private:
    OrderedMap<T, bool> members;
};

}  // namespace engine

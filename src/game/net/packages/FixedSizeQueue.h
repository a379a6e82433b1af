#pragma once

#include <list>

#include "game/Prelude.h"

namespace hollowmere {

// First in, first out, and never more than its size: a full queue drops its oldest on Enqueue.
template <class T>
class FixedSizeQueue {
public:
    explicit FixedSizeQueue(int maxSize) : maxSize(maxSize) {
        if (maxSize < 1) throw ArgumentOutOfRangeException("maxSize: Max size must be greater than zero.");
    }

    int Count() const { return static_cast<int>(items.size()); }
    int MaxSize() const { return maxSize; }

    void Enqueue(T item) {
        if (Count() >= maxSize) items.pop_front();
        items.push_back(std::move(item));
    }

    T Dequeue() {
        T oldest = Peek();
        items.pop_front();
        return oldest;
    }

    const T& Peek() const {
        ThrowIfEmpty();
        return items.front();
    }

    const T& Last() const {
        ThrowIfEmpty();
        return items.back();
    }

    // Oldest first.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    void ThrowIfEmpty() const {
        if (items.empty()) throw InvalidOperationException("The queue is empty.");
    }

    std::list<T> items;
    int maxSize;
};

}  // namespace hollowmere

#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {

[[noreturn]] void ThrowBadIndex(int index, int count);

// Walks a collection by index and yields copies, so the loop's body may change the collection.
template <class Collection, class Value>
class IndexCursor {
public:
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = Value;
    using pointer = void;
    using iterator_category = std::input_iterator_tag;

    IndexCursor() = default;  // the end, wherever it is by then
    explicit IndexCursor(const Collection* collection) : collection(collection) {}

    Value operator*() const { return collection->At(index); }
    IndexCursor& operator++() {
        ++index;
        return *this;
    }
    IndexCursor operator++(int) {
        const IndexCursor before = *this;
        ++index;
        return before;
    }
    bool operator==(const IndexCursor& other) const { return Position() == other.Position(); }

private:
    int Position() const { return collection && index < collection->Count() ? index : -1; }

    const Collection* collection = nullptr;
    int index = 0;
};

}  // namespace detail

// A sequence with checked indices that may be changed while a loop walks it. The loop goes by index, rereads the
// length and yields copies, so a removal makes it skip an entry; walk a Snapshot() where that matters.
template <class T>
class List {
public:
    using value_type = T;
    using const_iterator = detail::IndexCursor<List, T>;
    using iterator = const_iterator;

    List() = default;
    List(std::initializer_list<T> values) : items(values) {}
    List(int count, const T& value) : items(CheckedCount(count), value) {}

    // A list of whatever a loop over `range` yields.
    template <class Range>
    static List From(const Range& range) {
        List list;
        for (auto&& value : range) list.Add(value);
        return list;
    }

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    // A reference to an element is good only until the list changes.
    T& operator[](int index) { return items[Checked(index)]; }
    const T& operator[](int index) const { return items[Checked(index)]; }
    const T& At(int index) const { return items[Checked(index)]; }
    T& First() { return (*this)[0]; }
    const T& First() const { return At(0); }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return At(Count() - 1); }
    T FirstOrDefault() const { return IsEmpty() ? T{} : First(); }
    T LastOrDefault() const { return IsEmpty() ? T{} : Last(); }

    // The elements in place, without copies, for a loop that cannot change the list's length.
    std::span<T> Items() { return items; }
    std::span<const T> Items() const { return items; }
    List Snapshot() const { return *this; }

    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return {}; }

    void Add(T value) { items.push_back(std::move(value)); }
    // Adds the value unless it is there already, and tells whether it did.
    bool AddUnique(T value) {
        if (Contains(value)) return false;
        Add(std::move(value));
        return true;
    }
    void AddRange(const List& values) {
        const int count = values.Count();
        for (int i = 0; i < count; ++i) Add(values[i]);
    }
    void Insert(int index, T value) {
        if (index != Count()) Checked(index);
        items.insert(items.begin() + index, std::move(value));
    }

    // Removes the first equal element and tells whether there was one.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { items.erase(items.begin() + Checked(index)); }
    void RemoveRange(int index, int count) {
        CheckRange(index, count);
        items.erase(items.begin() + index, items.begin() + index + count);
    }
    // Returns how many went. The predicate must leave the list alone.
    template <class Predicate>
    int RemoveAll(Predicate matches) {
        int kept = 0;
        for (int i = 0; i < Count(); ++i) {
            if (matches(At(i))) continue;
            if (kept != i) items[kept] = std::move(items[i]);
            ++kept;
        }
        const int removed = Count() - kept;
        RemoveRange(kept, removed);
        return removed;
    }
    T TakeAt(int index) {
        T value = std::move((*this)[index]);
        RemoveAt(index);
        return value;
    }
    T TakeFirst() { return TakeAt(0); }
    T TakeLast() { return TakeAt(Count() - 1); }
    void Clear() { items.clear(); }
    void Resize(int count) { items.resize(CheckedCount(count)); }
    void Reserve(int count) { items.reserve(CheckedCount(count)); }

    // -1 when there is none.
    int IndexOf(const T& value) const {
        for (int i = 0; i < Count(); ++i) {
            if (items[i] == value) return i;
        }
        return -1;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (int i = 0; i < Count(); ++i) {
            if (matches(At(i))) return i;
        }
        return -1;
    }
    template <class Predicate>
    int FindLastIndex(Predicate matches) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (matches(At(i))) return i;
        }
        return -1;
    }
    // The first match, or T's default.
    template <class Predicate>
    T Find(Predicate matches) const {
        const int index = FindIndex(matches);
        return index >= 0 ? At(index) : T{};
    }
    template <class Predicate>
    T FindLast(Predicate matches) const {
        const int index = FindLastIndex(matches);
        return index >= 0 ? At(index) : T{};
    }
    template <class Predicate>
    List FindAll(Predicate matches) const {
        List found;
        for (int i = 0; i < Count(); ++i) {
            if (matches(At(i))) found.Add(At(i));
        }
        return found;
    }
    template <class Predicate>
    bool Any(Predicate matches) const {
        return FindIndex(matches) >= 0;
    }
    template <class Predicate>
    bool All(Predicate matches) const {
        return !Any([&](const T& value) { return !matches(value); });
    }
    template <class Predicate>
    int CountIf(Predicate matches) const {
        return Sum([&](const T& value) { return matches(value) ? 1 : 0; });
    }
    template <class Projection>
    auto Sum(Projection valueOf) const {
        std::remove_cvref_t<decltype(valueOf(At(0)))> total{};
        for (int i = 0; i < Count(); ++i) total += valueOf(At(i));
        return total;
    }
    template <class Projection>
    auto Map(Projection convert) const {
        List<std::remove_cvref_t<decltype(convert(At(0)))>> converted;
        for (int i = 0; i < Count(); ++i) converted.Add(convert(At(i)));
        return converted;
    }
    List GetRange(int index, int count) const {
        CheckRange(index, count);
        List range;
        range.items.assign(items.begin() + index, items.begin() + index + count);
        return range;
    }

    void Reverse() { std::reverse(items.begin(), items.end()); }
    // All sorts are stable.
    void Sort() {
        Sort([](const T& a, const T& b) { return a < b; });
    }
    template <class Less>
    void Sort(Less comesBefore);
    template <class Projection>
    void SortBy(Projection keyOf) {
        Sort([&](const T& a, const T& b) { return keyOf(a) < keyOf(b); });
    }

    bool operator==(const List& other) const { return items == other.items; }

private:
    int Checked(int index) const {
        if (!HasIndex(index)) detail::ThrowBadIndex(index, Count());
        return index;
    }
    static int CheckedCount(int count) {
        if (count < 0) detail::ThrowBadIndex(count, 0);
        return count;
    }
    void CheckRange(int index, int count) const {
        if (index < 0 || count < 0 || count > Count() - index) detail::ThrowBadIndex(index, Count());
    }

    // std::vector<bool> cannot hand out references.
    std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>> items;
};

// A list that several holders share.
template <class T>
class SharedList : public Object, public List<T> {
public:
    SharedList() = default;
    explicit SharedList(List<T> values) : List<T>(std::move(values)) {}
};

namespace detail {

// The indices 0..count-1 in stable order. One compiled sort serves every list, and it stays within bounds even when
// the comparison contradicts itself.
std::vector<int> SortedOrder(int count, bool (*comesBefore)(void* context, int a, int b), void* context);

}  // namespace detail

template <class T>
template <class Less>
void List<T>::Sort(Less comesBefore) {
    auto compare = [&](int a, int b) -> bool { return comesBefore(At(a), At(b)); };
    const auto call = [](void* context, int a, int b) { return (*static_cast<decltype(compare)*>(context))(a, b); };
    List sorted;
    for (int index : detail::SortedOrder(Count(), call, &compare)) sorted.Add(std::move((*this)[index]));
    *this = std::move(sorted);
}

}  // namespace engine

#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/OrderedTable.h"

namespace engine {

// A hash map that keeps the order of insertion. Like a List it may be changed during a loop, which yields copies of
// the (key, value) pairs. A reference to a value is good until its key is removed. Keys need std::hash and ==.
template <class Key, class Value>
class OrderedMap {
    using KeyView = detail::KeyView<Key>;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = detail::IndexCursor<OrderedMap, value_type>;
    using iterator = const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (int i = 0; i < other.Count(); ++i) Append(other.KeyAt(i), other.ValueAt(i));
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        table = std::move(other.table);
        return *this;
    }

    int Count() const { return table.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(KeyView key) const { return FindEntry(key) != nullptr; }

    // Throws KeyNotFoundException for a missing key; it never inserts. See Set and GetOrAdd.
    Value& operator[](KeyView key) { return RequireEntry(key).value; }
    const Value& operator[](KeyView key) const { return RequireEntry(key).value; }

    // Null for a missing key.
    Value* Find(KeyView key) {
        Entry* entry = FindEntry(key);
        return entry ? &entry->value : nullptr;
    }
    const Value* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    // Leaves `value` alone when the key is missing.
    bool TryGet(KeyView key, Value& value) const {
        const Value* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    Value GetOrDefault(KeyView key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }
    Value& GetOrAdd(KeyView key) {
        Value* found = Find(key);
        return found ? *found : Append(key, Value{});
    }

    // Adds the key, or replaces its value in place.
    void Set(KeyView key, Value value) {
        if (Value* found = Find(key)) {
            *found = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }
    // Throws ArgumentException when the key is there already.
    void Add(KeyView key, Value value) {
        if (!TryAdd(key, std::move(value))) detail::ThrowDuplicateKey(detail::KeyText<Key>(key));
    }
    bool TryAdd(KeyView key, Value value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    bool Remove(KeyView key) {
        Entry* entry = FindEntry(key);
        if (entry) table.Erase(entry);
        return entry != nullptr;
    }
    // Removes the pairs for which matches(key, value) holds, and returns how many went.
    template <class Predicate>
    int RemoveAll(Predicate matches) {
        const int countBefore = Count();
        for (int i = Count() - 1; i >= 0; --i) {
            if (matches(KeyAt(i), ValueAt(i))) table.Erase(table.At(i));
        }
        return countBefore - Count();
    }
    void Clear() { table.Clear(); }

    const Key& KeyAt(int index) const { return EntryAt(index).key; }
    Value& ValueAt(int index) { return EntryAt(index).value; }
    const Value& ValueAt(int index) const { return EntryAt(index).value; }
    value_type At(int index) const { return {KeyAt(index), ValueAt(index)}; }

    // Snapshots, in order of insertion.
    List<Key> Keys() const {
        List<Key> keys;
        for (int i = 0; i < Count(); ++i) keys.Add(KeyAt(i));
        return keys;
    }
    List<Value> Values() const {
        List<Value> values;
        for (int i = 0; i < Count(); ++i) values.Add(ValueAt(i));
        return values;
    }
    OrderedMap Snapshot() const { return *this; }

    const_iterator begin() const { return const_iterator(this); }
    const_iterator end() const { return {}; }

private:
    struct Entry final : detail::OrderedTable::Entry {
        Entry(KeyView key, Value value) : key(key), value(std::move(value)) {}

        Key key;
        Value value;
    };

    Entry& EntryAt(int index) const { return *static_cast<Entry*>(table.At(index)); }

    Entry* FindEntry(KeyView key) const {
        const std::size_t hash = detail::HashKey<Key>(key);
        for (auto* entry = table.FirstInBucket(hash); entry; entry = entry->nextInBucket) {
            if (entry->hash == hash && static_cast<Entry*>(entry)->key == key) return static_cast<Entry*>(entry);
        }
        return nullptr;
    }

    Entry& RequireEntry(KeyView key) const {
        Entry* entry = FindEntry(key);
        if (!entry) detail::ThrowMissingKey(detail::KeyText<Key>(key));
        return *entry;
    }

    Value& Append(KeyView key, Value value) {
        auto* entry = new Entry(key, std::move(value));
        table.Append(entry, detail::HashKey<Key>(entry->key));
        return entry->value;
    }

    detail::OrderedTable table;
};

}  // namespace engine

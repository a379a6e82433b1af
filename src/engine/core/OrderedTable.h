#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::detail {

// The untyped half of OrderedMap and OrderedSet: a hash table that also keeps its entries in order of insertion.
// Entries never move in memory.
class OrderedTable {
public:
    struct Entry {
        virtual ~Entry() = default;

        std::size_t hash = 0;
        std::uint64_t serial = 0;  // rises along the order, so an entry's index is found by bisection
        Entry* nextInBucket = nullptr;
    };

    OrderedTable() = default;
    OrderedTable(OrderedTable&& other) noexcept;
    OrderedTable& operator=(OrderedTable&& other) noexcept;
    ~OrderedTable();

    int Count() const { return static_cast<int>(order.size()); }
    Entry* At(int index) const;
    Entry* FirstInBucket(std::size_t hash) const { return buckets.empty() ? nullptr : buckets[BucketOf(hash)]; }

    // Takes ownership of the entry.
    void Append(Entry* entry, std::size_t hash);
    void Erase(Entry* entry);
    void Clear();

private:
    // Identities and addresses are poor in their low bits; the multiplication spreads them.
    std::size_t BucketOf(std::size_t hash) const { return (hash * 0x9E3779B97F4A7C15u >> 32) & (buckets.size() - 1); }
    void LinkIntoBucket(Entry* entry);

    std::vector<Entry*> order;
    std::vector<Entry*> buckets;
};

// Text keys are looked up by view, so a literal costs no allocation.
template <class Key>
using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

template <class Key>
std::size_t HashKey(KeyView<Key> key) {
    return std::hash<std::remove_cvref_t<KeyView<Key>>>{}(key);
}

[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowDuplicateKey(std::string_view key);

// What an error message can say of a key.
template <class Key>
std::string_view KeyText(KeyView<Key> key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return "...";
    }
}

}  // namespace engine::detail

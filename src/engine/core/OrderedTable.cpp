/*
 * Keeps entries in two structures at once: `order`, a vector by insertion that owns them, and
 * `buckets`, which heads chains linked through `nextInBucket`. Append and Erase update both.
 * Lookups walk a chain, while indexing reads the vector.
 */
#include "engine/core/OrderedTable.h"

#include <algorithm>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/List.h"

namespace engine::detail {

namespace {

constexpr std::size_t MIN_BUCKET_COUNT = 8;

}  // namespace

OrderedTable::OrderedTable(OrderedTable&& other) noexcept = default;

// The old entries end up in `taken`, which deletes them on return.
OrderedTable& OrderedTable::operator=(OrderedTable&& other) noexcept {
    OrderedTable taken = std::move(other);
    order.swap(taken.order);
    buckets.swap(taken.buckets);
    return *this;
}

OrderedTable::~OrderedTable() { Clear(); }

OrderedTable::Entry* OrderedTable::At(int index) const {
    if (index < 0 || index >= Count()) ThrowBadIndex(index, Count());
    return order[index];
}

void OrderedTable::Append(Entry* entry, std::size_t hash) {
    // BucketOf masks with the bucket count, so it must stay a power of two: 8 at the first entry,
    // 16 at the ninth.
    if (order.size() >= buckets.size()) {
        buckets.assign(std::max(MIN_BUCKET_COUNT, 2 * buckets.size()), nullptr);
        for (Entry* old : order) LinkIntoBucket(old);
    }
    entry->hash = hash;
    entry->serial = order.empty() ? 0 : order.back()->serial + 1;
    order.push_back(entry);
    LinkIntoBucket(entry);
}

void OrderedTable::Erase(Entry* entry) {
    Entry** link = &buckets[BucketOf(entry->hash)];
    while (*link != entry) link = &(*link)->nextInBucket;
    *link = entry->nextInBucket;

    // Erasing leaves gaps in the serials, but they still rise, as the bisection needs.
    order.erase(std::ranges::lower_bound(order, entry->serial, {}, &Entry::serial));
    delete entry;
}

void OrderedTable::Clear() {
    buckets.clear();
    // `order` is emptied before the entries' destructors run.
    for (Entry* entry : std::exchange(order, {})) delete entry;
}

void OrderedTable::LinkIntoBucket(Entry* entry) {
    entry->nextInBucket = std::exchange(buckets[BucketOf(entry->hash)], entry);
}

void ThrowMissingKey(std::string_view key) {
    throw KeyNotFoundException("The key [" + std::string(key) + "] is not in the map.");
}

void ThrowDuplicateKey(std::string_view key) {
    throw ArgumentException("The key [" + std::string(key) + "] is already in the map.");
}

}  // namespace engine::detail

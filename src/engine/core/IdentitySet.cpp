/*
 * Keeps identities in a table with linear probing. Lookups start at HomeOf and step onwards,
 * wrapping at the end, until Probe meets the identity or an empty slot. Add rebuilds the table
 * through Rehash when members and removal marks fill it too far.
 */
#include "engine/core/IdentitySet.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {

namespace {

constexpr std::size_t MIN_CAPACITY = 16;

}  // namespace

bool IdentitySet::Contains(std::uint64_t identity) const {
    if (identity == EMPTY || identity == REMOVED || slots.empty()) return false;
    return slots[Probe(identity)] == identity;
}

bool IdentitySet::Add(std::uint64_t identity) {
    if (identity == EMPTY || identity == REMOVED || Contains(identity)) return false;
    // At most three quarters taken, so that every run of probes ends at an empty slot.
    if (4 * static_cast<std::size_t>(taken + 1) > 3 * slots.size()) {
        // Sized by members alone, so a table full of marks may keep its size: 3 members and 9
        // marks in 16 slots give 16 again.
        Rehash(std::max(MIN_CAPACITY, std::bit_ceil(2 * static_cast<std::size_t>(count + 1))));
    }
    std::size_t slot = HomeOf(identity);
    while (slots[slot] != EMPTY && slots[slot] != REMOVED) slot = (slot + 1) & (slots.size() - 1);
    if (slots[slot] == EMPTY) ++taken;
    slots[slot] = identity;
    ++count;
    return true;
}

bool IdentitySet::Remove(std::uint64_t identity) {
    if (!Contains(identity)) return false;
    // An empty slot here would cut off identities placed further along the run. The mark still
    // counts in `taken`.
    slots[Probe(identity)] = REMOVED;
    --count;
    return true;
}

void IdentitySet::Clear() {
    slots = {};
    count = 0;
    taken = 0;
}

std::size_t IdentitySet::HomeOf(std::uint64_t identity) const {
    // Identities are counted up from 1, so the multiplication spreads neighbours over the table.
    const std::uint64_t spread = identity * 0x9E3779B97F4A7C15u;
    // The top bits choose the slot: 16 slots shift by 60, leaving 0 to 15. The size must be a
    // power of two.
    return static_cast<std::size_t>(spread >> (64 - std::countr_zero(slots.size())));
}

std::size_t IdentitySet::Probe(std::uint64_t identity) const {
    std::size_t slot = HomeOf(identity);
    while (slots[slot] != identity && slots[slot] != EMPTY) slot = (slot + 1) & (slots.size() - 1);
    return slot;
}

void IdentitySet::Rehash(std::size_t capacity) {
    std::vector<std::uint64_t> old = std::exchange(slots, std::vector<std::uint64_t>(capacity, EMPTY));
    taken = count;
    for (const std::uint64_t identity : old) {
        if (identity == EMPTY || identity == REMOVED) continue;
        std::size_t slot = HomeOf(identity);
        while (slots[slot] != EMPTY) slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = identity;
    }
}

}  // namespace engine

#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine::detail {

// Remembers, for each dynamic type, where an object of that type keeps its part of one other type, such as an
// interface it implements, or that it has none: the language answers that by comparing names along the type's whole
// hierarchy on every cast, which for an interface of a deep component costs about a thousand instructions. The place
// depends on the dynamic type alone. A type starts looking at its own slot and walks on to the next until it finds
// itself or an empty slot, which it claims; an answer, once kept, is never pushed out, so how often a cast is asked
// does not depend on where the linker happens to put the types' records. When every slot is taken, a new type is
// asked every time. Each slot is one word that is only ever filled once, so a search from another thread reads
// either a whole answer or none.
class TypeAnswers {
public:
    static constexpr std::ptrdiff_t NO_PART = std::numeric_limits<int16_t>::min();
    static constexpr std::size_t SLOT_COUNT = 256;

    // The distance in bytes from an object of `type` to its part, or NO_PART; `find` works it out when no slot
    // knows it.
    template <class Find>
    std::ptrdiff_t PartOffset(const std::type_info& type, Find find) {
        const auto key = reinterpret_cast<std::uintptr_t>(&type);
        if (!IsStorableKey(key)) return find();
        std::size_t slot = HomeSlotOf(type);
        for (std::size_t step = 0; step < SLOT_COUNT; ++step, slot = NextSlot(slot)) {
            const std::uintptr_t known = slots[slot].load(std::memory_order_relaxed);
            if ((known & KEY_BITS) == key) return OffsetIn(known);
            if (known == EMPTY) {
                const std::ptrdiff_t offset = find();
                if (IsStorableOffset(offset)) Keep(slot, key, offset);
                return offset;
            }
        }
        return find();
    }

    // Where a type starts looking. The records of the types that one module defines lie side by side, and the
    // components of an object mostly come from a few modules, so neighbouring records mostly start at neighbouring
    // slots. A record takes at least 16 bytes.
    static std::size_t HomeSlotOf(const std::type_info& type) {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(&type) >> 4) % SLOT_COUNT;
    }

private:
    // A type's record lies in the lower half of the address space, below this bit, and a part lies within a few
    // kilobytes of its object, so both share one word. Anything else is asked every time.
    static constexpr int OFFSET_SHIFT = 48;
    static constexpr std::uintptr_t KEY_BITS = (std::uintptr_t{1} << OFFSET_SHIFT) - 1;
    static constexpr std::uintptr_t EMPTY = 0;
    static_assert(sizeof(std::uintptr_t) == 8);

    static std::size_t NextSlot(std::size_t slot) { return (slot + 1) % SLOT_COUNT; }
    static bool IsStorableKey(std::uintptr_t key) { return key != 0 && (key & ~KEY_BITS) == 0; }
    static bool IsStorableOffset(std::ptrdiff_t offset) {
        return offset >= std::numeric_limits<int16_t>::min() && offset <= std::numeric_limits<int16_t>::max();
    }
    static std::ptrdiff_t OffsetIn(std::uintptr_t known) { return static_cast<int16_t>(known >> OFFSET_SHIFT); }

    // Puts the answer into the first empty slot from `slot` on, unless another thread has kept this type's answer
    // meanwhile. With every slot taken, the answer is not kept.
    void Keep(std::size_t slot, std::uintptr_t key, std::ptrdiff_t offset) {
        const std::uintptr_t answer = key | static_cast<std::uintptr_t>(static_cast<uint16_t>(offset)) << OFFSET_SHIFT;
        for (std::size_t step = 0; step < SLOT_COUNT; ++step, slot = NextSlot(slot)) {
            std::uintptr_t found = EMPTY;
            if (slots[slot].compare_exchange_strong(found, answer, std::memory_order_relaxed)) return;
            if ((found & KEY_BITS) == key) return;
        }
    }

    std::atomic<std::uintptr_t> slots[SLOT_COUNT]{};
};

}  // namespace engine::detail

namespace engine {

// The object as a T, or null: what a dynamic cast gives, with the place of the T in each dynamic type found once. For
// the casts of loops that run every frame, above all those to an interface.
template <class T>
T* CachedCast(const Object& object) {
    static detail::TypeAnswers places;
    const std::ptrdiff_t offset = places.PartOffset(typeid(object), [&object] {
        const auto* part = dynamic_cast<const T*>(&object);
        if (!part) return detail::TypeAnswers::NO_PART;
        return reinterpret_cast<const std::byte*>(part) - reinterpret_cast<const std::byte*>(&object);
    });
    if (offset == detail::TypeAnswers::NO_PART) return nullptr;
    auto* start = reinterpret_cast<std::byte*>(const_cast<Object*>(&object));
    return reinterpret_cast<T*>(start + offset);
}

}  // namespace engine

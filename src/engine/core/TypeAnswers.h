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
// depends on the dynamic type alone. A few types share each slot; a type that finds another in its slot is asked again
// and takes the slot over. Each slot is one word, so a search from another thread reads either a whole answer or none.
class TypeAnswers {
public:
    static constexpr std::ptrdiff_t NO_PART = std::numeric_limits<int16_t>::min();

    // The distance in bytes from an object of `type` to its part, or NO_PART; `find` works it out when the slot does
    // not know it.
    template <class Find>
    std::ptrdiff_t PartOffset(const std::type_info& type, Find find) {
        const auto key = reinterpret_cast<std::uintptr_t>(&type);
        std::atomic<std::uintptr_t>& slot = slots[SlotOf(key)];
        const std::uintptr_t known = slot.load(std::memory_order_relaxed);
        if ((known & KEY_BITS) == key) return static_cast<int16_t>(known >> OFFSET_SHIFT);
        const std::ptrdiff_t offset = find();
        if (IsStorable(key, offset)) {
            slot.store(key | static_cast<std::uintptr_t>(static_cast<uint16_t>(offset)) << OFFSET_SHIFT,
                       std::memory_order_relaxed);
        }
        return offset;
    }

private:
    static constexpr int SLOT_BITS = 7;
    // A type's record lies in the lower half of the address space, below this bit, and a part lies within a few
    // kilobytes of its object, so both share one word. Anything else is asked every time.
    static constexpr int OFFSET_SHIFT = 48;
    static constexpr std::uintptr_t KEY_BITS = (std::uintptr_t{1} << OFFSET_SHIFT) - 1;
    static_assert(sizeof(std::uintptr_t) == 8);

    // The records of the types that one module defines lie side by side, and the components of an object mostly come
    // from a few modules, so neighbouring records take neighbouring slots. A record takes at least 16 bytes.
    static size_t SlotOf(std::uintptr_t key) { return static_cast<size_t>(key >> 4) % (size_t{1} << SLOT_BITS); }
    static bool IsStorable(std::uintptr_t key, std::ptrdiff_t offset) {
        return key != 0 && (key & ~KEY_BITS) == 0 && offset >= std::numeric_limits<int16_t>::min() &&
               offset <= std::numeric_limits<int16_t>::max();
    }

    std::atomic<std::uintptr_t> slots[std::size_t{1} << SLOT_BITS]{};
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

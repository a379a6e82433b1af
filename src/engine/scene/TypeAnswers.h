#pragma once

#include <atomic>
#include <cstdint>
#include <typeinfo>

namespace engine::detail {

// Remembers a yes or no for each dynamic type, for a question whose answer depends on the type alone, such as whether
// it implements an interface: the language answers that by comparing names along the type's whole hierarchy on every
// cast. A few types share each slot; a type that finds another in its slot is asked again and takes the slot over.
// Each slot is one word, so a search from another thread reads either a whole answer or none.
class TypeAnswers {
public:
    template <class Ask>
    bool Answer(const std::type_info& type, Ask ask) {
        const auto key = reinterpret_cast<std::uintptr_t>(&type);
        std::atomic<std::uintptr_t>& slot = slots[(key >> 4) % SLOTS];
        const std::uintptr_t known = slot.load(std::memory_order_relaxed);
        if ((known & ~YES) == key) return (known & YES) != 0;
        const bool answer = ask();
        slot.store(key | (answer ? YES : 0), std::memory_order_relaxed);
        return answer;
    }

private:
    static constexpr int SLOTS = 32;
    // A type's record is aligned to a word, so its address leaves the lowest bit free for the answer.
    static constexpr std::uintptr_t YES = 1;
    static_assert(alignof(std::type_info) > 1);

    std::atomic<std::uintptr_t> slots[SLOTS]{};
};

}  // namespace engine::detail

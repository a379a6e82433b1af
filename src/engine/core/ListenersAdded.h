#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

namespace detail {
extern std::atomic<std::uint64_t> listenersAdded;
}

// How many listeners every event together has been given so far. An event gains listeners only by an add, so
// whoever found that an event has none may take that answer as it stands while this count stays the same.
inline std::uint64_t ListenersAddedSoFar() { return detail::listenersAdded.load(std::memory_order_relaxed); }

}  // namespace engine

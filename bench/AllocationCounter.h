#pragma once

#include <cstdint>

namespace hollowmere {

// How many times the program has asked for memory so far, on any thread. The benchmarks replace the global
// allocation functions to count them.
uint64_t AllocationCount();

}  // namespace hollowmere

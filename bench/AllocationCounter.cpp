/*
 * Replaces the program's global operator new and delete so that each request for memory adds one
 * to a shared counter, which AllocationCount reads. Plain requests go to malloc and over-aligned
 * ones to aligned_alloc; free accepts memory from both, so every form of delete ends in the same
 * call. The count never goes down, so a caller reads it before and after a stretch of code and
 * subtracts.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace hollowmere {
namespace {

// Constant-initialised, so allocations made by other files' static constructors are counted too.
// Relaxed order is enough because the number guards no other memory.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto boundary = static_cast<std::size_t>(alignment);
    // Rounds up to a whole multiple of the boundary: 70 bytes at 32 become 101 / 32 * 32 = 96.
    // Zero stays zero, so the next line asks for one boundary instead.
    const std::size_t rounded = (size + boundary - 1) / boundary * boundary;
    if (void* memory = std::aligned_alloc(boundary, rounded == 0 ? boundary : rounded)) return memory;
    throw std::bad_alloc();
}

}  // namespace

uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace hollowmere

void* operator new(std::size_t size) { return hollowmere::Allocate(size); }
void* operator new[](std::size_t size) { return hollowmere::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return hollowmere::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return hollowmere::AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

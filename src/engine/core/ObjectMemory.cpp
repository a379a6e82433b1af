#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include "engine/core/Object.h"

// Objects come and go by the hundred thousand when a save is read or let go. Taken from the general heap, they would
// leave it in pieces that it spends much of a load merging and splitting again. So objects up to a few kilobytes are
// cut from large chunks of our own, and a freed object's block waits among the blocks of its size until the next
// object of that size takes it. Chunks are never given back: a world read again fills the same memory.
//
// Objects are made and freed on the main thread only, so the lists need no lock. An address-sanitized build takes
// every object from the heap, so that a use after freeing is still caught.

#if defined(__SANITIZE_ADDRESS__)
#define HOLLOWMERE_POOLS_OBJECTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOLLOWMERE_POOLS_OBJECTS 0
#endif
#endif
#ifndef HOLLOWMERE_POOLS_OBJECTS
#define HOLLOWMERE_POOLS_OBJECTS 1
#endif

namespace engine {
namespace {

constexpr std::size_t GRANULE = alignof(std::max_align_t);
constexpr std::size_t LARGEST_POOLED = 4096;
constexpr std::size_t CHUNK_SIZE = 256 * 1024;
constexpr std::size_t SIZE_CLASSES = LARGEST_POOLED / GRANULE;

// The free blocks of one size. A list of their addresses, rather than a chain through the blocks themselves, lets
// the next block be found without first reading the last one, which has long left the cache.
class FreeBlocks {
public:
    bool IsEmpty() const { return count == 0; }

    void* Pop() {
        void* block = blocks[--count];
        // The block after it is the next to be handed out, and its object will be written at once.
        if (count > 0) __builtin_prefetch(blocks[count - 1], 1);
        return block;
    }

    void Push(void* block) {
        if (count == capacity) Grow();
        blocks[count++] = block;
    }

private:
    void Grow() {
        const std::size_t grown = capacity == 0 ? 256 : capacity * 2;
        auto** larger = static_cast<void**>(::operator new(grown * sizeof(void*)));
        std::copy_n(blocks, count, larger);
        ::operator delete(blocks);
        blocks = larger;
        capacity = grown;
    }

    void** blocks = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
};

// The index of the list that keeps blocks of `size` bytes, rounded up to a whole granule.
constexpr std::size_t SizeClassOf(std::size_t size) { return (size + GRANULE - 1) / GRANULE - 1; }
constexpr std::size_t BlockSizeOf(std::size_t sizeClass) { return (sizeClass + 1) * GRANULE; }

class ObjectPool {
public:
    void* Take(std::size_t size) {
        const std::size_t sizeClass = SizeClassOf(size);
        FreeBlocks& blocks = freeBlocks[sizeClass];
        return blocks.IsEmpty() ? Cut(BlockSizeOf(sizeClass)) : blocks.Pop();
    }

    void Give(void* memory, std::size_t size) { freeBlocks[SizeClassOf(size)].Push(memory); }

private:
    // Blocks cut one after another lie side by side, as the objects of a save that is being read are used.
    void* Cut(std::size_t blockSize) {
        if (static_cast<std::size_t>(chunkEnd - cursor) < blockSize) StartChunk();
        return std::exchange(cursor, cursor + blockSize);
    }

    // What is left of the chunk before is kept as a block of the largest size that fits.
    void StartChunk() {
        if (const std::size_t rest = chunkEnd - cursor; rest >= GRANULE) freeBlocks[rest / GRANULE - 1].Push(cursor);
        cursor = static_cast<std::byte*>(::operator new(CHUNK_SIZE));
        chunkEnd = cursor + CHUNK_SIZE;
    }

    std::array<FreeBlocks, SIZE_CLASSES> freeBlocks{};
    std::byte* cursor = nullptr;
    std::byte* chunkEnd = nullptr;
};

// Plain data without a destructor: objects that static handles let go of while the program exits still find it.
constinit ObjectPool pool;

bool IsPooled(std::size_t size) { return HOLLOWMERE_POOLS_OBJECTS && size <= LARGEST_POOLED; }

}  // namespace

void* Object::operator new(std::size_t size) { return IsPooled(size) ? pool.Take(size) : ::operator new(size); }

void Object::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (IsPooled(size)) return pool.Give(memory, size);
    ::operator delete(memory, size);
}

// The pool's blocks are aligned for any ordinary type, not for one that asks for more.
void* Object::operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(memory, size, alignment);
}

}  // namespace engine

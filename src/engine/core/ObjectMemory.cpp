#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/core/Exception.h"
#include "engine/core/Object.h"

// Objects come and go by the hundred thousand when a save is read or let go. Taken from the general heap, they would
// leave it in pieces that it spends much of a load merging and splitting again. So objects up to a few kilobytes are
// cut from large chunks of our own, and a freed object's block waits among the blocks of its size until the next
// object of that size takes it. Chunks are never given back: a world read again fills the same memory.
//
// Objects are made and freed on the main thread only, so the lists need no lock. An address-sanitized build takes
// every object from the heap, so that a use after freeing is still caught.
//
// The pools also tell which objects live. A chunk starts with a mark for every eight bytes of it, set where a live
// object begins, and lies at an address that is a multiple of its size, so that an object finds its chunk's marks from
// its own address. Objects outside the pools are kept in a set.
//
// The chunks are cut one after another from large regions, which ask the system for pages of 2 MB where it has them.
// A pass over tens of thousands of objects (a belt step, the chunk visibility, a save) reads a few lines of each, and
// with small pages nearly every object lies on a page of its own: the processor keeps the places of a few thousand
// pages at hand, and finds every other one by walking the page tables, a wait as long as the read itself. Only the
// pages that are touched take memory, so a region costs at most one large page more than its chunks in use.
//
// A type may ask for its objects to start on a cache line, so that the fields a hot loop reads share one line. Such
// objects get blocks of whole lines, kept apart from the others, up to the same size; anything aligned wider still
// comes from the heap.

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
constexpr std::size_t LINE = 64;
constexpr std::size_t LINE_SIZE_CLASSES = LARGEST_POOLED / LINE;
constexpr std::size_t MARK_SPACING = 8;  // an object's base may lie eight bytes into its block
constexpr std::size_t MARK_WORDS = CHUNK_SIZE / MARK_SPACING / 64;
constexpr std::size_t MARKS_SIZE = MARK_WORDS * sizeof(std::uint64_t);
constexpr std::size_t LARGE_PAGE = 2 * 1024 * 1024;
constexpr std::size_t REGION_SIZE = 16 * LARGE_PAGE;
static_assert(LARGE_PAGE % CHUNK_SIZE == 0 && REGION_SIZE % LARGE_PAGE == 0, "chunks fill the large pages whole");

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
constexpr std::size_t LineSizeClassOf(std::size_t size) { return (size + LINE - 1) / LINE - 1; }
constexpr std::size_t LineBlockSizeOf(std::size_t sizeClass) { return (sizeClass + 1) * LINE; }

// The marks at the start of a chunk, one bit for every eight bytes of it.
struct ChunkMarks {
    std::array<std::uint64_t, MARK_WORDS> words;

    static ChunkMarks& Of(const void* address) {
        return *reinterpret_cast<ChunkMarks*>(reinterpret_cast<std::uintptr_t>(address) & ~(CHUNK_SIZE - 1));
    }
    static std::size_t IndexOf(const void* address) {
        return (reinterpret_cast<std::uintptr_t>(address) & (CHUNK_SIZE - 1)) / MARK_SPACING;
    }

    void Set(const void* address) {
        const std::size_t index = IndexOf(address);
        words[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    void Clear(const void* address) {
        const std::size_t index = IndexOf(address);
        words[index / 64] &= ~(std::uint64_t{1} << (index % 64));
    }

    template <class Visit>
    void VisitMarked(const Visit& visit) const {
        const auto* start = reinterpret_cast<const std::byte*>(this);
        for (std::size_t word = 0; word < MARK_WORDS; ++word) {
            for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
                const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                visit(*reinterpret_cast<const Object*>(start + index * MARK_SPACING));
            }
        }
    }
};
static_assert(MARKS_SIZE % LINE == 0, "a chunk's first block starts on a line");

// The chunks cut so far, for a walk over the live objects. Plain data, like the pool that holds it.
class ChunkList {
public:
    void Add(ChunkMarks* chunk) {
        if (count == capacity) Grow();
        chunks[count++] = chunk;
    }

    std::span<ChunkMarks* const> All() const { return {chunks, count}; }

private:
    void Grow() {
        const std::size_t grown = capacity == 0 ? 64 : capacity * 2;
        auto** larger = static_cast<ChunkMarks**>(::operator new(grown * sizeof(ChunkMarks*)));
        std::copy_n(chunks, count, larger);
        ::operator delete(chunks);
        chunks = larger;
        capacity = grown;
    }

    ChunkMarks** chunks = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
};

// Memory for chunks, one after another from regions that lie on large pages where the system gives them.
class ChunkRegions {
public:
    std::byte* Next() {
        if (cursor == end) {
            cursor = ReserveRegion();
            end = cursor + REGION_SIZE;
        }
        return std::exchange(cursor, cursor + CHUNK_SIZE);
    }

private:
    // A mapping of its own, so that the region never shares the general heap's pages. Asking for large pages is
    // only a hint: where it is refused, the region keeps small pages and works the same.
    static std::byte* ReserveRegion() {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        const std::size_t mappedSize = REGION_SIZE + LARGE_PAGE;
        void* mapped = mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            // What lies before the first large page and after the region's last is given back at once.
            const auto start = reinterpret_cast<std::uintptr_t>(mapped);
            const std::uintptr_t region = (start + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
            const std::uintptr_t regionEnd = region + REGION_SIZE;
            if (region > start) munmap(mapped, region - start);
            if (start + mappedSize > regionEnd)
                munmap(reinterpret_cast<void*>(regionEnd), start + mappedSize - regionEnd);
            madvise(reinterpret_cast<void*>(region), REGION_SIZE, MADV_HUGEPAGE);
            return reinterpret_cast<std::byte*>(region);
        }
#endif
        return static_cast<std::byte*>(::operator new(REGION_SIZE, std::align_val_t{LARGE_PAGE}));
    }

    std::byte* cursor = nullptr;
    std::byte* end = nullptr;
};

// Where the next block of one size is cut, in the chunk that size is cut from.
struct ChunkCursor {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
};

class ObjectPool {
public:
    void* Take(std::size_t size) {
        const std::size_t sizeClass = SizeClassOf(size);
        FreeBlocks& blocks = freeBlocks[sizeClass];
        return NoteNewest(blocks.IsEmpty() ? Cut(cursors[sizeClass], BlockSizeOf(sizeClass)) : blocks.Pop(), size);
    }

    void Give(void* memory, std::size_t size) { freeBlocks[SizeClassOf(size)].Push(memory); }

    // The same for objects that start on a cache line.
    void* TakeLine(std::size_t size) {
        const std::size_t sizeClass = LineSizeClassOf(size);
        FreeBlocks& blocks = lineBlocks[sizeClass];
        return NoteNewest(blocks.IsEmpty() ? Cut(lineCursors[sizeClass], LineBlockSizeOf(sizeClass)) : blocks.Pop(),
                          size);
    }

    void GiveLine(void* memory, std::size_t size) { lineBlocks[LineSizeClassOf(size)].Push(memory); }

    // Whether the object lies in the block handed out last, whose first object it then is: an object made inside the
    // constructor of another comes later, and goes to the set, as do the objects made outside the pools.
    bool AdoptNewest(const Object* object) {
        const auto* address = reinterpret_cast<const std::byte*>(object);
        if (address < newestBlock || address >= newestBlockEnd) return false;
        newestBlock = newestBlockEnd = nullptr;
        ChunkMarks::Of(object).Set(object);
        return true;
    }

    std::span<ChunkMarks* const> Chunks() const { return chunks.All(); }

private:
    void* NoteNewest(void* block, std::size_t size) {
        newestBlock = static_cast<std::byte*>(block);
        newestBlockEnd = newestBlock + size;
        return block;
    }

    // Each size is cut from chunks of its own, so that objects of one kind made one after another lie side by side:
    // the containers of a belt laid cell by cell, or of a save being read, are then neighbours in memory, and a pass
    // over them reads whole pages of them rather than a line out of every few kilobytes. A chunk of line-sized blocks
    // starts on a line and its blocks are whole lines, so each of them starts on one.
    void* Cut(ChunkCursor& cursor, std::size_t blockSize) {
        if (static_cast<std::size_t>(cursor.end - cursor.next) < blockSize) StartChunk(cursor);
        return std::exchange(cursor.next, cursor.next + blockSize);
    }

    // What is left of the chunk before is kept as a block of the largest size that fits.
    void StartChunk(ChunkCursor& cursor) {
        if (const std::size_t rest = cursor.end - cursor.next; rest >= GRANULE)
            freeBlocks[rest / GRANULE - 1].Push(cursor.next);
        std::byte* chunk = regions.Next();
        std::memset(chunk, 0, MARKS_SIZE);
        chunks.Add(reinterpret_cast<ChunkMarks*>(chunk));
        cursor.next = chunk + MARKS_SIZE;
        cursor.end = chunk + CHUNK_SIZE;
    }

    std::array<FreeBlocks, SIZE_CLASSES> freeBlocks{};
    std::array<FreeBlocks, LINE_SIZE_CLASSES> lineBlocks{};
    ChunkList chunks;
    std::array<ChunkCursor, SIZE_CLASSES> cursors{};
    std::array<ChunkCursor, LINE_SIZE_CLASSES> lineCursors{};
    ChunkRegions regions;
    std::byte* newestBlock = nullptr;
    std::byte* newestBlockEnd = nullptr;
};

// Plain data without a destructor: objects that static handles let go of while the program exits still find it.
constinit ObjectPool pool;

bool IsPooled(std::size_t size) { return HOLLOWMERE_POOLS_OBJECTS && size <= LARGEST_POOLED; }
bool IsPooledOnLine(std::size_t size, std::align_val_t alignment) {
    return IsPooled(size) && static_cast<std::size_t>(alignment) <= LINE;
}

// Never destroyed, like the pool.
std::unordered_set<const Object*>& UnpooledObjects() {
    static auto& objects = *new std::unordered_set<const Object*>;
    return objects;
}

}  // namespace

void Object::JoinLiveObjects() {
    isPooled = pool.AdoptNewest(this);
    if (!isPooled) UnpooledObjects().insert(this);
}

void Object::LeaveLiveObjects() {
    if (isPooled) {
        ChunkMarks::Of(this).Clear(this);
    } else {
        UnpooledObjects().erase(this);
    }
}

std::map<std::string, int> LiveObjectsByType() {
    std::map<std::string, int> counts;
    const auto count = [&counts](const Object& object) { ++counts[Demangle(typeid(object).name())]; };
    for (const ChunkMarks* chunk : pool.Chunks()) chunk->VisitMarked(count);
    for (const Object* object : UnpooledObjects()) count(*object);
    return counts;
}

void* Object::operator new(std::size_t size) { return IsPooled(size) ? pool.Take(size) : ::operator new(size); }

void Object::operator delete(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (IsPooled(size)) return pool.Give(memory, size);
    ::operator delete(memory, size);
}

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
    return IsPooledOnLine(size, alignment) ? pool.TakeLine(size) : ::operator new(size, alignment);
}

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    if (!memory) return;
    if (IsPooledOnLine(size, alignment)) return pool.GiveLine(memory, size);
    ::operator delete(memory, size, alignment);
}

}  // namespace engine

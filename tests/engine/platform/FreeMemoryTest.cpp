/*
 * Measures when freed heap memory goes back to the system and when it stays, using the process's
 * own figures from /proc, sbrk and mallinfo2. These figures describe glibc's heap on Linux, so the
 * cases skip themselves under the address sanitizer. The heap and its settings are shared by the
 * whole process, so the cases first prepare it, by using up an earlier request, trimming or
 * filling gaps, and then compare two readings instead of expecting fixed sizes.
 */
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/FreeMemory.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro, Clang through __has_feature. The latter is asked in an
// #if of its own because a preprocessor without it could not parse the call, even behind a
// defined() check on the same line.
#define FREE_MEMORY_USES_THE_SANITIZERS_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREE_MEMORY_USES_THE_SANITIZERS_HEAP 1
#endif
#endif

namespace engine {
namespace {

constexpr std::size_t MEGABYTE = 1024 * 1024;
constexpr std::size_t BLOCK_SIZE = 4000;  // small enough to come from the heap itself, not a mapping of its own
// At 4000 bytes a block, 64 MB take 16,778 blocks.
constexpr std::size_t FREED = 64 * MEGABYTE;

// The second number in statm is the resident memory in pages, hence the product: 1000 pages of
// 4096 bytes are 4,096,000. The result is 0 if the file cannot be read.
std::size_t ResidentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    long size = 0;
    long resident = 0;
    const bool isRead = statm && std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    if (statm) std::fclose(statm);
    return isRead ? static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// Blocks written and freed again, with one block after them that stays, so that the heap cannot give their room back
// by shortening itself as it does for what is freed at its end.
class FreedBlocks {
public:
    FreedBlocks() {
        for (std::size_t made = 0; made < FREED; made += BLOCK_SIZE) {
            void* block = std::malloc(BLOCK_SIZE);
            // Pages count as resident only once they have been written to.
            std::memset(block, 1, BLOCK_SIZE);
            blocks.push_back(block);
        }
        // Must be taken before the first block is freed, or it could land in a freed block's room
        // instead of behind them all.
        fence = std::malloc(BLOCK_SIZE);
        for (void* block : blocks) std::free(block);
    }
    // A copy would free the same fence a second time.
    FreedBlocks(const FreedBlocks&) = delete;
    FreedBlocks& operator=(const FreedBlocks&) = delete;
    ~FreedBlocks() { std::free(fence); }

private:
    std::vector<void*> blocks;
    void* fence = nullptr;
};

TEST(FreeMemory, FreedPagesGoBackOnlyOnceAskedAndOnlyOnce) {
#ifdef FREE_MEMORY_USES_THE_SANITIZERS_HEAP
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    FreeMemory::GiveBackIfAsked();  // whatever was asked before
    const FreedBlocks freed;
    const std::size_t kept = ResidentBytes();
    EXPECT_FALSE(FreeMemory::GiveBackIfAsked());
    // Other parts of the process may move the figure a little, so up to 8 MB may be missing before
    // this fails.
    EXPECT_GT(ResidentBytes() + 8 * MEGABYTE, kept) << "given back without being asked";

    FreeMemory::GiveBackAtFrameEnd();
    FreeMemory::GiveBackAtFrameEnd();
    EXPECT_TRUE(FreeMemory::GiveBackIfAsked());
    // More than 48 of the 64 MB must have gone.
    EXPECT_LT(ResidentBytes() + FREED * 3 / 4, kept);
    EXPECT_FALSE(FreeMemory::GiveBackIfAsked()) << "two asks in one frame give back once";
}

std::vector<void*> WrittenBlocks(std::size_t count, std::size_t size) {
    std::vector<void*> blocks;
    for (std::size_t made = 0; made < count; ++made) {
        blocks.push_back(std::malloc(size));
        std::memset(blocks.back(), 1, size);
    }
    return blocks;
}

// Freeing the newest block first lets the free room at the heap's end grow with each step, which
// is when an allocator would shorten the heap. The list is left empty.
void FreeInReverse(std::vector<void*>& blocks) {
    while (!blocks.empty()) {
        std::free(blocks.back());
        blocks.pop_back();
    }
}

// Takes medium blocks until one comes from the heap's end, so that what is freed inside the heap cannot serve the next.
std::vector<void*> FilledHeap(std::size_t size) {
    std::vector<void*> fillers;
    // sbrk(0) reads the heap's end without moving it. The limit on the count ends the loop should
    // the blocks never extend the heap, for instance because they are mapped.
    const void* end = sbrk(0);
    while (sbrk(0) == end && fillers.size() < 100000) fillers.push_back(std::malloc(size));
    return fillers;
}

TEST(FreeMemory, AFramesMediumBlocksFreedAtTheHeapsEndLeaveItsRoomInPlace) {
#ifdef FREE_MEMORY_USES_THE_SANITIZERS_HEAP
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    constexpr std::size_t MEDIUM = 64 * 1024;
    FreeMemory::KeepLargeBlocksApart();
    malloc_trim(0);
    std::vector<void*> fillers = FilledHeap(MEDIUM);
    const void* filledEnd = sbrk(0);
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<void*> blocks = WrittenBlocks(40, MEDIUM);
        const void* grownEnd = sbrk(0);
        // The end is compared with the one from before the loop, so later frames, which reuse the
        // room the first one made, pass as well.
        ASSERT_GT(grownEnd, filledEnd) << "the blocks did not reach the heap's end";
        FreeInReverse(blocks);
        EXPECT_EQ(sbrk(0), grownEnd) << "frame " << frame << ": the heap gave back room it is about to need again";
    }
    FreeInReverse(fillers);
}

TEST(FreeMemory, LargeBlocksKeepPagesOfTheirOwnAfterALargerOneIsFreed) {
#ifdef FREE_MEMORY_USES_THE_SANITIZERS_HEAP
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    FreeMemory::KeepLargeBlocksApart();
    // By default glibc raises its limit for separate mappings when a mapped block is freed, here
    // to about 16 MB, after which blocks of 8 MB would come from the heap. The larger block
    // therefore has to be freed before the others are made.
    std::vector<void*> larger = WrittenBlocks(1, 16 * MEGABYTE);
    FreeInReverse(larger);
    std::vector<void*> fillers = FilledHeap(64 * 1024);
    const std::size_t mappedBefore = mallinfo2().hblks;
    std::vector<void*> large = WrittenBlocks(4, 8 * MEGABYTE);
    // hblks counts the blocks that have a mapping of their own, so it must rise by exactly 4.
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + large.size());
    FreeInReverse(large);
    FreeInReverse(fillers);
}

}  // namespace
}  // namespace engine

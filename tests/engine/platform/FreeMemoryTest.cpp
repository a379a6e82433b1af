#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/FreeMemory.h"

#if defined(__SANITIZE_ADDRESS__)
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
constexpr std::size_t FREED = 64 * MEGABYTE;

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
            std::memset(block, 1, BLOCK_SIZE);
            blocks.push_back(block);
        }
        fence = std::malloc(BLOCK_SIZE);
        for (void* block : blocks) std::free(block);
    }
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
    EXPECT_GT(ResidentBytes() + 8 * MEGABYTE, kept) << "given back without being asked";

    FreeMemory::GiveBackAtFrameEnd();
    FreeMemory::GiveBackAtFrameEnd();
    EXPECT_TRUE(FreeMemory::GiveBackIfAsked());
    EXPECT_LT(ResidentBytes() + FREED * 3 / 4, kept);
    EXPECT_FALSE(FreeMemory::GiveBackIfAsked()) << "two asks in one frame give back once";
}

}  // namespace
}  // namespace engine

#include "engine/platform/FreeMemory.h"

#include <malloc.h>

namespace engine {

void FreeMemory::GiveBackAtFrameEnd() { isAsked = true; }

bool FreeMemory::GiveBackIfAsked() {
    if (!isAsked) return false;
    isAsked = false;
    // Goes through every free block of every arena, not only the end of the heap; a few milliseconds after a load.
    malloc_trim(0);
    return true;
}

void FreeMemory::KeepLargeBlocksApart() {
    constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
}

}  // namespace engine

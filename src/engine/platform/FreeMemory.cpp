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
    // Fixing the bound also fixes how much free room at the heap's end is kept before it is given back, at 128 KB.
    // The software renderer takes and frees a few 64 KB blocks there every frame, so at that size the heap would
    // shrink and grow again some twenty times a frame, and every page of it would be faulted in anew each time.
    constexpr int KEPT_AT_HEAP_END_BYTES = 8 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, KEPT_AT_HEAP_END_BYTES);
}

}  // namespace engine

#pragma once

namespace engine {

// The heap keeps the pages of what is freed, for what is made next. After a load, the documents it read and the world
// it replaced are seldom wanted again soon, and their pages count as the program's memory until they are given back.
class FreeMemory {
public:
    // Asks that the free pages go back to the system at the end of this frame, once its objects are freed.
    static void GiveBackAtFrameEnd();
    // Called by the frame's end: gives them back if that was asked since the last call, and says whether it did.
    static bool GiveBackIfAsked();
    // Blocks of 128 KB and more get pages of their own, which go back to the system as soon as the block is freed.
    // Left to itself the heap raises that bound each time such a block is freed, and later large blocks then come from
    // its shared pages, where the holes they leave stay part of the program's memory. Up to 8 MB of free room at the
    // heap's end is kept for what comes next rather than given back at once. Called once, at the start.
    static void KeepLargeBlocksApart();

private:
    static inline bool isAsked = false;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "game/conveyors/walkgraph/ConveyorWalkSchedule.h"

namespace hollowmere {

class ConveyorComponent;

// What the walk graph keeps from one transfer step to the next: the order the walk entered the elements in, which
// elements are awake, which wrote their step state, and the recorded walks that a step may follow.
class ConveyorWalkStepState {
protected:
    // How many places ahead of the walk each stage asks for memory. Each stage reads what the stage before brought
    // in, so the stages come nearer one after another: the parts themselves, then the list of what a container holds,
    // then the first item in it.
    static constexpr int OWN_PARTS_AHEAD = 12;
    static constexpr int HELD_LIST_AHEAD = 8;
    static constexpr int FIRST_HELD_AHEAD = 4;
    // Whether each of the last pieces that the first stage came to may hold something, by place, for the later two.
    static constexpr std::size_t HELD_AHEAD_PLACES = 16;
    static_assert(OWN_PARTS_AHEAD - FIRST_HELD_AHEAD < HELD_AHEAD_PLACES);

    std::vector<int> enteredOrder;  // the slots that this step entered, in turn
    std::vector<int> guideOrder;    // the same of the step before
    std::array<bool, HELD_AHEAD_PLACES> heldAhead{};
    // The pieces that the walk climbed through to their single givers and has still to leave, innermost last. Their
    // elements are read from the graph's list where needed, and kept here only once the graph lets go of them.
    struct ClimbedPiece {
        int slot = -1;
        ConveyorComponent* element = nullptr;
    };
    std::vector<ClimbedPiece> climbed;
    // The slots awake, in the order they woke, in the first `listedCount` places, with those laid to rest since a step
    // last followed a recorded walk. Each slot is listed once at most, so that the list has room for all of them from
    // the start, and a wake adds to it without asking for room.
    std::vector<int> awakeSlots;
    std::size_t listedCount = 0;
    std::span<const int> ListedSlots() const { return {awakeSlots.data(), listedCount}; }
    int awakeCount = 0;
    std::vector<int> stepStateSlots;
    std::vector<int> splitterSlots;
    ConveyorWalkSchedule schedules[2];  // one for each way the splitters stand in turn
    int nextScheduleToRecord = 0;
    ConveyorWalkSchedule* recordingInto = nullptr;
    bool isRecordingSpoilt = false;
    const ConveyorWalkSchedule* following = nullptr;
    ConveyorDuePlaces duePlaces;
    bool followed = false;  // the last step followed a recorded walk
    bool leavesRestingTakesOut = false;
    bool entersPlainElements = true;
    int followedCount = 0;  // the places it went through
};

}  // namespace hollowmere

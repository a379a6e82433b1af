#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace hollowmere {

// One transfer walk as it went: the elements whose take it asked for and the cycle handlings it began, in turn, each
// by its slot in the walk graph. Which way the walk goes depends only on the links, the end elements and which child
// of each splitter is due, never on what the elements hold. So while the layout stands, a later step whose splitters
// are turned the same way walks in exactly this order, and may follow it while leaving out the takes that cannot
// move anything.
class ConveyorWalkSchedule {
public:
    bool IsValid() const { return isValid; }
    // Whether it was recorded with the splitters turned so, in the walk graph's order of splitters.
    bool IsFor(std::span<const std::uint8_t> splitterTurns) const;
    void Clear();

    void BeginRecording(std::vector<std::uint8_t> splitterTurns);
    void RecordTake(int slot);
    void RecordCycleHandling(int slot);
    // Lays out where each slot's takes stand, for a graph of that many slots.
    void FinishRecording(int slotCount);

    int Count() const { return static_cast<int>(steps.size()); }
    int SlotAt(int place) const { return steps[place] >> 1; }
    bool IsCycleHandlingAt(int place) const { return (steps[place] & 1) != 0; }
    // The places of one slot's takes, in turn.
    std::span<const int> TakePlacesOf(int slot) const;
    std::span<const int> CycleHandlingPlaces() const { return cycleHandlingPlaces; }

private:
    std::vector<int> steps;  // the slot times two, plus one for a cycle handling
    std::vector<std::uint8_t> turns;
    std::vector<int> firstTakePlace;  // per slot, where its places begin in `takePlaces`; one more closes the last
    std::vector<int> takePlaces;
    std::vector<int> cycleHandlingPlaces;
    bool isValid = false;
};

// The places of a schedule that a step still has to go through, as one bit each, so that finding the next one is a
// scan over a few words even where most elements rest.
class ConveyorDuePlaces {
public:
    void Reset(int placeCount);
    void Mark(int place) { words[place >> 6] |= std::uint64_t{1} << (place & 63); }
    void MarkAll(std::span<const int> places);
    // The first marked place at or after `from`, or -1.
    int NextFrom(int from) const;

private:
    std::vector<std::uint64_t> words;
};

}  // namespace hollowmere

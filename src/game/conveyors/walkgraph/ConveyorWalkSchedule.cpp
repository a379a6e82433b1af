/*
 * Packs a walk into one int per step, the slot doubled with the low bit marking a cycle handling,
 * and indexes the takes by slot once the walk is over. Recording runs from BeginRecording through
 * the Record calls to FinishRecording, and IsFor answers false until that last call.
 * ConveyorDuePlaces then holds one bit per place, so that marked places come back in walk order.
 */
#include "game/conveyors/walkgraph/ConveyorWalkSchedule.h"

#include <algorithm>
#include <bit>

namespace hollowmere {

bool ConveyorWalkSchedule::IsFor(std::span<const std::uint8_t> splitterTurns) const {
    return isValid && std::ranges::equal(turns, splitterTurns);
}

void ConveyorWalkSchedule::Clear() {
    steps.clear();
    turns.clear();
    firstTakePlace.clear();
    takePlaces.clear();
    cycleHandlingPlaces.clear();
    isValid = false;
}

void ConveyorWalkSchedule::BeginRecording(std::vector<std::uint8_t> splitterTurns) {
    Clear();
    turns = std::move(splitterTurns);
}

void ConveyorWalkSchedule::RecordTake(int slot) { steps.push_back(slot * 2); }

void ConveyorWalkSchedule::RecordCycleHandling(int slot) {
    cycleHandlingPlaces.push_back(Count());
    steps.push_back(slot * 2 + 1);
}

void ConveyorWalkSchedule::FinishRecording(int slotCount) {
    // A counting sort, with counts kept one index up so that the running sum turns them into
    // starts. Takes of slots 1, 0, 1 with two slots give starts 0, 1, 3 and places 1, 0, 2.
    firstTakePlace.assign(slotCount + 1, 0);
    for (int place = 0; place < Count(); ++place) {
        if (!IsCycleHandlingAt(place)) ++firstTakePlace[SlotAt(place) + 1];
    }
    for (int slot = 0; slot < slotCount; ++slot) firstTakePlace[slot + 1] += firstTakePlace[slot];

    takePlaces.assign(firstTakePlace.back(), 0);
    std::vector<int> filled(firstTakePlace.begin(), firstTakePlace.end() - 1);
    for (int place = 0; place < Count(); ++place) {
        if (!IsCycleHandlingAt(place)) takePlaces[filled[SlotAt(place)]++] = place;
    }
    isValid = true;
}

std::span<const int> ConveyorWalkSchedule::TakePlacesOf(int slot) const {
    return std::span(takePlaces).subspan(firstTakePlace[slot], firstTakePlace[slot + 1] - firstTakePlace[slot]);
}

// Places due

void ConveyorDuePlaces::Reset(int placeCount) { words.assign((placeCount + 63) / 64, 0); }

void ConveyorDuePlaces::MarkAll(std::span<const int> places) {
    for (const int place : places) Mark(place);
}

int ConveyorDuePlaces::NextFrom(int from) const {
    std::size_t word = static_cast<std::size_t>(from) >> 6;
    if (word >= words.size()) return -1;
    // Drops the bits before `from`: 70 looks in word 1 from bit 6 on.
    std::uint64_t bits = words[word] & (~std::uint64_t{0} << (from & 63));
    while (bits == 0) {
        if (++word == words.size()) return -1;
        bits = words[word];
    }
    return static_cast<int>(word * 64) + std::countr_zero(bits);
}

}  // namespace hollowmere

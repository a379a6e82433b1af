/*
 * Moves wait records between an active and an idle list so that they are used again. Stopping or
 * completing a record only marks it as finished; `Step` alone takes it out of the active list, so
 * callbacks can do either while a walk is under way.
 */
#include "game/foundation/RecycledRecords.h"

namespace MirelightTechnology {

// The record is finished before its callback runs, so one that throws or completes all records runs only once.
void WaitRecord::OnComplete() {
    isActive = false;
    const Callback<> completion = std::exchange(onComplete, nullptr);
    completion();
}

void WaitRecord::Arm(Callback<> completion) {
    onComplete = std::move(completion);
    // A new id for each use keeps an id from an earlier use from normally matching the recycled
    // record.
    id = Random::Range(Math::MIN_INT, Math::MAX_INT);
    isActive = true;
    justStarted = true;
}

void WaitRecord::Disarm() {
    onComplete = nullptr;
    isActive = false;
    justStarted = true;
}

RecycledRecords::RecycledRecords(int initialCount, Factory create) : create(create) {
    for (int i = 0; i < initialCount; ++i) inactive.Add(create());
}

Ref<WaitRecord> RecycledRecords::TakeIdle() { return inactive.IsEmpty() ? create() : inactive.TakeFirst(); }

void RecycledRecords::Step(const std::function<void(WaitRecord&)>& update) {
    int index = 0;
    while (index < active.Count()) {
        const Ref<WaitRecord> record = active[index];
        if (record->isActive) {
            Guarded([&] { update(*record); });
            ++index;
        } else {
            // The index stays where it is, because removal moves the next record into this place.
            inactive.Add(active.TakeAt(index));
        }
    }
}

bool RecycledRecords::Stop(int id) {
    // A record that finished since the last step is still found here, so true does not prove that
    // a callback was pending.
    const Ref<WaitRecord> record = active.Find([id](const Ref<WaitRecord>& candidate) { return candidate->id == id; });
    if (record) record->Stop();
    return static_cast<bool>(record);
}

void RecycledRecords::StopAll() {
    for (const Ref<WaitRecord>& record : active) record->Stop();
}

void RecycledRecords::CompleteAll() {
    // Records armed by a callback are not in the snapshot and keep waiting. `isActive` is checked
    // at each turn because an earlier callback may have stopped this record.
    for (const Ref<WaitRecord>& record : active.Snapshot()) {
        if (record->isActive) Guarded([&] { record->OnComplete(); });
    }
}

}  // namespace MirelightTechnology

/*
 * Passes the frame time on to the objects listed in the running save, whose delayed events are
 * then counted down by WgoEvents::UpdateDelayedEvents. The system keeps no state of its own, so
 * without a save an update does nothing.
 */
#include "game/world/data/WgoDelayedEventsSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WgoDataHelpers.h"

namespace hollowmere {

REFLECT(DelayedEvent, Object) {
    FIELD(eventName);
    FIELD(delayTime);
}

REFLECT(WgoDelayedEventSystemData, Object) { FIELD(wgoUniqueIds); }

void DelayedEvent::Construct(std::string eventName, float delayTime) {
    this->eventName = std::move(eventName);
    this->delayTime = delayTime;
}

Ref<WgoDelayedEventSystemData> WgoDelayedEventsSystem::GetWgoDelayedEventSystemData() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->wgoDelayedEventSystemData : nullptr;
}

void WgoDelayedEventsSystem::CustomUpdate(float deltaTime) {
    const Ref<WgoDelayedEventSystemData> registry = GetWgoDelayedEventSystemData();
    if (!registry) return;

    // An event may add and remove any number of ids.
    List<SGuid> newestFirst = registry->wgoUniqueIds.Snapshot();
    // An id added during the pass waits for the next frame, and one removed during it is still
    // visited if its object exists.
    newestFirst.Reverse();
    for (const SGuid& uniqueId : newestFirst) {
        // An id without an object is skipped but stays in the registry.
        if (const Ref<WgoData> wgoData = WgoDataHelpers::FindWgo(uniqueId))
            WgoEvents::UpdateDelayedEvents(*wgoData, deltaTime);
    }
}

}  // namespace hollowmere

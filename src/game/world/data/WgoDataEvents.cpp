/*
 * Keeps two queues on a world object and turns their entries into script events and global
 * triggers. Interaction events wait until FireInteractionEvent takes the oldest, and each change
 * to that queue is announced through NotifyInteractionEventChanged. Delayed events are counted
 * down by UpdateDelayedEvents; a shared registry holds the ids of objects that have some, so
 * adding one enters the id and losing the last one takes it out.
 */
#include "game/world/data/WgoDataEvents.h"

#include "game/progression/GlobalEventsSystem.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDelayedEventsSystem.h"

namespace hollowmere {

void WgoData::FireEvent(std::string eventName) { WgoDataScriptsManager::FireEvent(this, eventName); }

namespace WgoEvents {

void AddInteractionEvent(WgoData& wgoData, std::string eventId, bool isFake) {
    List<Ref<InteractionEvent>>& queued = wgoData.Events();
    queued.Add(New<InteractionEvent>(eventId, isFake));
    Log::Message("Added interaction event: {0}, wgo: {1}, events count: {2}", eventId, wgoData.id, queued.Count());
    NotifyInteractionEventChanged(wgoData);
}

// Removes just the first match, so a second event queued under the same id stays; an unknown id
// changes nothing and notifies nobody.
void RemoveInteractionEvent(WgoData& wgoData, std::string eventId) {
    const auto isTheOne = [&](const Ref<InteractionEvent>& event) { return event->str == eventId; };
    const int index = wgoData.EventsIfMade().FindIndex(isTheOne);
    if (index < 0) return;

    List<Ref<InteractionEvent>>& queued = wgoData.Events();
    Log::Message("Removed interaction event: {0}, wgo: {1}, events count: {2}", eventId, wgoData.id, queued.Count());
    queued.RemoveAt(index);
    NotifyInteractionEventChanged(wgoData);
}

bool FireInteractionEvent(WgoData& wgoData) {
    if (wgoData.EventsIfMade().IsEmpty()) return false;

    // Taken off the queue before it fires, so a script that queues or removes events meanwhile
    // works on a list without it.
    const Ref<InteractionEvent> event = wgoData.Events().TakeFirst();
    if (event->isFake) {
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::Interaction, wgoData.id);
    } else {
        wgoData.FireEvent(event->str);
        // The trigger names both object and event: id "well" with event "talk" gives "well:talk".
        // A fake event runs no script and reports the object's id alone.
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::CustomInteraction,
                                        wgoData.id + ":" + event->str);
    }
    NotifyInteractionEventChanged(wgoData);
    return !event->isFake;
}

Ref<InteractionEvent> PeekFirstAddedEvent(const WgoData& wgoData) { return wgoData.EventsIfMade().FirstOrDefault(); }

void NotifyInteractionEventChanged(WgoData& wgoData) {
    wgoData.OnInteractionEventChanged();
    WgoData::OnAnyInteractionEventChanged(&wgoData);
}

void AddDelayedEvent(WgoData& wgoData, std::string eventName, float delayTime) {
    wgoData.DelayedEvents().Add(New<DelayedEvent>(eventName, delayTime));
    Log::Message("AddDelayedEvent: [{}] to WgoData: [{}]", eventName, wgoData.id);
    // Entered once however many events the object has waiting, so a single removal is enough when
    // the last one goes.
    WgoDelayedEventsSystem::GetWgoDelayedEventSystemData()->wgoUniqueIds.AddUnique(wgoData.UniqueId());
}

// Unlike its interaction counterpart, this drops every event of that name.
void RemoveDelayedEvent(WgoData& wgoData, std::string eventName) {
    List<Ref<DelayedEvent>>& delayedEvents = wgoData.DelayedEvents();
    delayedEvents.RemoveAll([&](const Ref<DelayedEvent>& event) { return event->eventName == eventName; });
    if (delayedEvents.IsEmpty()) StopCountingDelayedEvents(wgoData);
}

void UpdateDelayedEvents(WgoData& wgoData, float deltaTime) {
    List<Ref<DelayedEvent>>& delayedEvents = wgoData.DelayedEvents();
    for (const Ref<DelayedEvent>& event : delayedEvents) {
        // With events at 0.5 and 0.25 and a deltaTime of 0.25, the first falls to 0.25 and waits,
        // while the second reaches 0 and fires.
        event->delayTime -= deltaTime;
        if (event->delayTime > 0) continue;

        wgoData.FireEvent(event->eventName);
        delayedEvents.Remove(event);  // the script may have changed the list
        if (delayedEvents.IsEmpty()) StopCountingDelayedEvents(wgoData);
        // The loop has to end here, because the list it walks has just been changed.
        return;
    }
}

void StopCountingDelayedEvents(const WgoData& wgoData) {
    if (const auto registry = WgoDelayedEventsSystem::GetWgoDelayedEventSystemData()) {
        registry->wgoUniqueIds.Remove(wgoData.UniqueId());
    }
}

}  // namespace WgoEvents
}  // namespace hollowmere

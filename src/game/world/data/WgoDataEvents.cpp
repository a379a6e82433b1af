#include "game/progression/GlobalEventsSystem.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDelayedEventsSystem.h"

namespace hollowmere {

void WgoData::AddInteractionEvent(std::string eventId, bool isFake) {
    List<Ref<InteractionEvent>>& queued = Events();
    queued.Add(New<InteractionEvent>(eventId, isFake));
    Log::Message("Added interaction event: {0}, wgo: {1}, events count: {2}", eventId, id, queued.Count());
    NotifyInteractionEventChanged();
}

void WgoData::RemoveInteractionEvent(std::string eventId) {
    const auto isTheOne = [&](const Ref<InteractionEvent>& event) { return event->str == eventId; };
    const int index = EventsIfMade().FindIndex(isTheOne);
    if (index < 0) return;

    Log::Message("Removed interaction event: {0}, wgo: {1}, events count: {2}", eventId, id, events->Count());
    events->RemoveAt(index);
    NotifyInteractionEventChanged();
}

bool WgoData::FireInteractionEvent() {
    if (EventsIfMade().IsEmpty()) return false;

    const Ref<InteractionEvent> event = events->TakeFirst();
    if (event->isFake) {
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::Interaction, id);
    } else {
        FireEvent(event->str);
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::CustomInteraction, id + ":" + event->str);
    }
    NotifyInteractionEventChanged();
    return !event->isFake;
}

Ref<InteractionEvent> WgoData::PeekFirstAddedEvent() const { return EventsIfMade().FirstOrDefault(); }

void WgoData::NotifyInteractionEventChanged() {
    OnInteractionEventChanged();
    OnAnyInteractionEventChanged(this);
}

void WgoData::FireEvent(std::string eventName) { WgoDataScriptsManager::FireEvent(this, eventName); }

void WgoData::AddDelayedEvent(std::string eventName, float delayTime) {
    delayedEvents.Add(New<DelayedEvent>(eventName, delayTime));
    Log::Message("AddDelayedEvent: [{}] to WgoData: [{}]", eventName, id);
    WgoDelayedEventsSystem::GetWgoDelayedEventSystemData()->wgoUniqueIds.AddUnique(uniqueId);
}

void WgoData::RemoveDelayedEvent(std::string eventName) {
    delayedEvents.RemoveAll([&](const Ref<DelayedEvent>& event) { return event->eventName == eventName; });
    if (delayedEvents.IsEmpty()) StopCountingDelayedEvents();
}

void WgoData::UpdateDelayedEvents(float deltaTime) {
    for (const Ref<DelayedEvent>& event : delayedEvents) {
        event->delayTime -= deltaTime;
        if (event->delayTime > 0) continue;

        FireEvent(event->eventName);
        delayedEvents.Remove(event);  // the script may have changed the list
        if (delayedEvents.IsEmpty()) StopCountingDelayedEvents();
        return;
    }
}

void WgoData::StopCountingDelayedEvents() {
    if (const auto registry = WgoDelayedEventsSystem::GetWgoDelayedEventSystemData()) {
        registry->wgoUniqueIds.Remove(uniqueId);
    }
}

}  // namespace hollowmere

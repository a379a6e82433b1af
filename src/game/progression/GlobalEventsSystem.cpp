/*
 * Keeps the listeners of the running game grouped by event type and then by id, and turns a fired
 * trigger into quest changes. AddEvent and RemoveEvent maintain the groups; FireTrigger looks up
 * one group, asks a snapshot of its listeners, and passes the answers on to the quests in one
 * batch. A pair of type and id stays listed only while it has a listener, so a lookup that finds
 * nothing means that nobody waits.
 */
#include "game/progression/GlobalEventsSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestCheck.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"

namespace hollowmere {
namespace {

// The quests whose checks of one kind have passed in a firing.
struct PassedQuests {
    List<std::string> ids;
    bool isSoloTaken = false;

    void Add(const QuestCheck& check) {
        const bool isSolo = check.runModificator == QuestCheck::RunModificator::TriggerSolo;
        // The first passed solo check takes the only solo place and later ones are dropped, while
        // other checks always get in: solo A, plain B, solo C gives A and B. Finished and started
        // quests have one such place each.
        if (isSolo && std::exchange(isSoloTaken, true)) return;
        ids.Add(check.questId);
    }
};

// Every listener is asked before any quest changes, so the checks that a change registers wait for the next firing.
void Fire(const List<Ref<IEventTrigerrable>>& listeners) {
    PassedQuests finished;
    PassedQuests started;
    List<std::string> failed;
    for (const Ref<IEventTrigerrable>& listener : listeners) {
        const bool hasPassed = listener->OnTriggerPassed();
        const Ref<QuestCheck> check = As<QuestCheck>(listener);
        // A listener that is no quest check has been asked all the same, but its answer changes no
        // quest here.
        if (!check) continue;
        if (hasPassed) {
            (Is<QuestFinishCheck>(check) ? finished : started).Add(*check);
        } else {
            failed.Add(check->questId);
        }
    }

    const Ref<QuestSystemData> quests = Progression::Quests();
    for (const std::string& questId : finished.ids) quests->CompleteQuest(questId);
    for (const std::string& questId : failed) quests->OnStartFailed(questId);
    for (const std::string& questId : started.ids) quests->StartQuest(questId);
}

// Runs before the listener is taken out, so the count and the list still include it.
void LogRemoval(const GlobalEventsSystem::Event& event, const IEventTrigerrable& leaving) {
    Log::Message("Remove Event: {0} {1} {2}", event.type, event.id, leaving.UniqueId());
    Log::Message("Available events: {0}:", event.trigerrables.Count());
    for (const Ref<IEventTrigerrable>& listener : event.trigerrables) {
        Log::Message("  - {0} {1} {2}", listener->TriggerableId(), listener->Type(), listener->UniqueId());
    }
}

}  // namespace

REFLECT_ENUM(GlobalEventsSystem::Event::Type);

REFLECT(GlobalEventsSystem, Object) {}

Ref<GlobalEventsSystem> GlobalEventsSystem::Me() {
    const Ref<GameSave> save = Progression::Save();
    return save ? save->globalEventsSystem : nullptr;
}

void GlobalEventsSystem::FireTrigger(Event::Type type, std::string_view id) {
    const Ref<GlobalEventsSystem> bus = Me();
    if (!bus) return;
    // An empty id finds only the listeners registered under an empty id; it does not stand for
    // every id.
    if (const Ref<Event> event = bus->FindEvent(type, id)) Fire(event->trigerrables.Snapshot());
}

bool GlobalEventsSystem::GetEvents(Event::Type type, EventsById& events) {
    events.Clear();
    const Ref<GlobalEventsSystem> bus = Me();
    return bus && bus->eventsCache.TryGet(type, events);
}

void GlobalEventsSystem::PrepareForGame() {
    checkingEvents.Clear();
    eventsCache.Clear();
}

void GlobalEventsSystem::AddEvent(const Ref<IEventTrigerrable>& trigerrable) {
    if (trigerrable->Type() == Event::Type::None) return;
    // RemoveEvent matches listeners by this id, so each needs one before it is listed.
    if (trigerrable->UniqueId().IsEmpty()) trigerrable->SetUniqueId(SGuid::NewGuid());

    // This refers to the slot in the map itself, so the assignment below also stores the new event
    // there.
    Ref<Event>& event = eventsCache.GetOrAdd(trigerrable->Type()).GetOrAdd(trigerrable->TriggerableId());
    if (!event) {
        event = New<Event>();
        event->type = trigerrable->Type();
        event->id = trigerrable->TriggerableId();
        event->hasId = !event->id.empty();
        checkingEvents.Add(event);
    }
    event->trigerrables.Add(trigerrable);
}

void GlobalEventsSystem::RemoveEvent(const Ref<IEventTrigerrable>& trigerrable) {
    const Ref<Event> event = FindEvent(trigerrable->Type(), trigerrable->TriggerableId());
    if (!event) return;
    LogRemoval(*event, *trigerrable);

    const int index = event->trigerrables.FindIndex(
        [&](const Ref<IEventTrigerrable>& listener) { return listener->UniqueId() == trigerrable->UniqueId(); });
    if (index >= 0) event->trigerrables.RemoveAt(index);
    if (event->trigerrables.IsEmpty()) Forget(event);
}

Ref<GlobalEventsSystem::Event> GlobalEventsSystem::FindEvent(Event::Type type, std::string_view id) const {
    const EventsById* events = eventsCache.Find(type);
    return events ? events->GetOrDefault(id) : nullptr;
}

void GlobalEventsSystem::Forget(const Ref<Event>& event) {
    EventsById& events = eventsCache[event->type];
    events.Remove(event->id);
    // Once the type is removed `events` refers to nothing, so this must stay after its last use.
    // The reference held by RemoveEvent keeps the event alive throughout.
    if (events.IsEmpty()) eventsCache.Remove(event->type);
    checkingEvents.Remove(event);
}

}  // namespace hollowmere

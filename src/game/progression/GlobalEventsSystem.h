#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class IEventTrigerrable;
class SGuid;

// The bus on which quests wait for things to happen. Any code fires; only quest checks listen. Nothing of it is saved:
// the quests register again when a save is prepared.
class GlobalEventsSystem : public Object {
public:
    // One pair of type and id that somebody waits for.
    class Event : public Object {
    public:
        enum class Type {
            None = 0,
            StartNewGame = 1,
            PlayerInsertOverheadToWgoAnItem = 2,
            PlayerTakeFromWgoTheItem = 3,
            PlayerUseItem = 4,
            PlayerTeleport = 5,
            PlayerTeleportAfterFadeOut = 6,
            PlayerEnterGDZone = 7,
            PlayerExitGDZone = 8,
            BuildBuilding = 9,
            CraftStart = 10,
            CraftFinish = 11,
            WgoDead = 12,
            WalkIntoWorldZone = 13,
            AddOverhead = 14,
            MultiAnswerSay = 15,
            SpeechSay = 16,
            SpeechSaid = 17,
            CloseUIWindow = 20,
            OpenUIWindow = 21,
            CustomInteraction = 22,
            WgoGoToFinished = 23,
            PlayerStartMoving = 24,
            PlayerFindWgoToWork = 25,
            Interaction = 26,
            AfterSleep = 27,
            PlayerInsertBodyToAutopsy = 28,
            FightSectorCaptured = 29,
            FightSectorLost = 30,
            FightLineCaptured = 31,
            FightLineLost = 32,
            PlayerDead = 33,
            PlayerHpValueReached = 34,
            WgoCustomTagDead = 35,
            WgoCustomTagHpValueReached = 36,
            PlayerChangeControlByFlow = 37,
            ConveyorChestItemAdded = 38,
            FightWon = 39,
            FightLost = 40,
            DonkeyStart = 41,
            DonkeyMorgue = 42,
            PlayerInsertBodyWithSkulls = 43,
            CustomFlowTrigger = 44,
            FirstCloseCraftWindow = 45,
            RepairTownCluster = 46,
            RemoveWgoDataFromScene = 47,
        };

        Type type = Type::None;
        std::string id;
        bool hasId = false;
        List<Ref<IEventTrigerrable>> trigerrables;  // in order of registration; one may be here twice
    };

    using EventsById = OrderedMap<std::string, Ref<Event>>;

    // None while there is no game.
    static Ref<GlobalEventsSystem> Me();

    // Safe at any time. Quests complete first, then fail, then start.
    static void FireTrigger(Event::Type type, std::string_view id = {});
    // The registered events of one type; false when there are none.
    static bool GetEvents(Event::Type type, EventsById& events);

    void PrepareForGame();
    void AddEvent(const Ref<IEventTrigerrable>& trigerrable);
    // Removes one registration.
    void RemoveEvent(const Ref<IEventTrigerrable>& trigerrable);

private:
    Ref<Event> FindEvent(Event::Type type, std::string_view id) const;
    void Forget(const Ref<Event>& event);

    List<Ref<Event>> checkingEvents;
    OrderedMap<Event::Type, EventsById> eventsCache;  // holds no empty map and no event without listeners
};

// What can listen on the bus.
class IEventTrigerrable {
public:
    virtual ~IEventTrigerrable() = default;

    virtual const std::string& TriggerableId() const = 0;
    virtual GlobalEventsSystem::Event::Type Type() const = 0;
    virtual const SGuid& UniqueId() const = 0;
    virtual void SetUniqueId(const SGuid& value) = 0;
    // Whether the listener's conditions hold.
    virtual bool OnTriggerPassed() = 0;
};

}  // namespace hollowmere

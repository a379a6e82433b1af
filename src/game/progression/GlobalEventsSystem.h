#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved bus on which quests wait for things to happen.
class GlobalEventsSystem : public Object {
public:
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
    };

    static void FireTrigger(Event::Type type, std::string id);
    // The registered events of one type by their ids; false when there are none.
    static bool GetEvents(Event::Type type, OrderedMap<std::string, Ref<Event>>& events);
};

}  // namespace hollowmere

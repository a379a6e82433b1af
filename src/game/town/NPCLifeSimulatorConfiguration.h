#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

enum class NPCPointOfInterestAnimationType { None = 0, Roll = 1, TriggerCustomIdle = 2 };

// One animation a villager may play at a point, and for how long before the next is rolled.
class NPCPointOfInterestAnimationConfiguration : public Object {
public:
    std::string triggerId;
    float minDelay = 0;  // seconds
    float maxDelay = 0;
};

// A place of the village where a villager may spend time; its id is that of the GD point walked to.
class NPCPointOfInterestConfiguration : public Object {
public:
    std::string id;
    bool enabledByDefault = true;
    NPCPointOfInterestAnimationType animationType = NPCPointOfInterestAnimationType::None;
    List<Ref<NPCPointOfInterestAnimationConfiguration>> animationsForRoll;
    std::string idleTriggerId;
    float startWeight = 10;  // in the roll
};

// The points that one group of villagers shares, in order.
class NPCGroupPointOfInterestConfiguration : public Object {
public:
    std::string id;
    List<std::string> pointsOfInterest;

    const List<std::string>& AllPonts() const { return pointsOfInterest; }
};

// The village's groups and points, and the window of seconds in which a group's villagers set off.
class NPCLifeSimulatorConfiguration : public MireSingletonSO<NPCLifeSimulatorConfiguration> {
public:
    List<Ref<NPCGroupPointOfInterestConfiguration>> groupPointsOfInterestData;
    List<Ref<NPCPointOfInterestConfiguration>> pointsOfInterestData;
    float minActionDelay = 0;
    float maxActionDelay = 0;

    const List<Ref<NPCGroupPointOfInterestConfiguration>>& AllGroups() const { return groupPointsOfInterestData; }
    const List<Ref<NPCPointOfInterestConfiguration>>& AllPonts() const { return pointsOfInterestData; }
    Ref<NPCGroupPointOfInterestConfiguration> GetGroupById(std::string_view groupId) const;
    Ref<NPCPointOfInterestConfiguration> GetPointById(std::string_view pointId) const;

private:
    REFLECTED(NPCLifeSimulatorConfiguration);
};

}  // namespace hollowmere

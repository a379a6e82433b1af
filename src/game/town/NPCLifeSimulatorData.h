#pragma once

#include <unordered_map>

#include "game/foundation/SGuid.h"

namespace hollowmere {

class GDPointData;
class NPCGroupPointOfInterestConfiguration;
class NPCLifeSimulatorConfiguration;
class NPCPointOfInterestAnimationConfiguration;
class NPCPointOfInterestConfiguration;
class WgoData;

enum class NPCLifeSimulatorActionType { GoToPointOfInterest = 0, GoHome = 1 };

// A place where a villager can spend some time.
class NPCPointOfInterestData : public Object {
public:
    std::string id;
    bool enabled = true;
    SGuid occupiedBy;  // empty while free
    float weight = 0;

    void Construct(const Ref<NPCPointOfInterestConfiguration>& configuration);

    bool IsOccupied() const { return occupiedBy != SGuid(); }
    void Occupy(SGuid wgoId) { occupiedBy = wgoId; }
    void Deoccupy();
    bool Enabled() const { return enabled; }
    // Also opens or closes the GD point of the same id.
    void SetEnabled(bool value);
    Ref<NPCPointOfInterestConfiguration> Configuration() const;
    // The GD point with the point's id; none, with an error, when there is no such point.
    Ref<GDPointData> GetGDPointData() const;
};

// Villagers who share their points of interest.
class NPCGroupPointOfInterestData : public Object {
public:
    std::string groupId;
    List<SGuid> wgos;  // in joining order

    void Construct(const Ref<NPCGroupPointOfInterestConfiguration>& configuration);

    Ref<NPCGroupPointOfInterestConfiguration> Configuration() const;
    void AddWgoToGroup(const Ref<WgoData>& wgoData);
    void RemoveWgoFromGroup(const Ref<WgoData>& wgoData);
};

// The time left before a villager at its point rolls its next animation.
class NPCPointOfInterestAnimationData : public Object {
public:
    SGuid wgoId;
    float remainingTimeToRoll = 0;

    void Construct(SGuid villager, const Ref<NPCPointOfInterestAnimationConfiguration>& animation);
};

// A walk that waits for its delay.
class NPCLifeSimulatorActionData : public Object {
public:
    float remainingTimeToAction = 0;
    SGuid wgoId;
    NPCLifeSimulatorActionType actionType = NPCLifeSimulatorActionType::GoToPointOfInterest;

    void Construct(SGuid villager, float delay, NPCLifeSimulatorActionType type);
};

// The saved state of village life.
class NPCLifeSimulatorData : public Object {
public:
    List<Ref<NPCGroupPointOfInterestData>> groupPointsOfInterestData;
    List<Ref<NPCPointOfInterestData>> pointsOfInterest;
    List<Ref<NPCPointOfInterestAnimationData>> animationsData;
    List<Ref<NPCLifeSimulatorActionData>> actionsData;

    const List<Ref<NPCGroupPointOfInterestData>>& AllGroups() const { return groupPointsOfInterestData; }
    const List<Ref<NPCPointOfInterestData>>& AllPoints() const { return pointsOfInterest; }
    const List<Ref<NPCPointOfInterestAnimationData>>& AnimationDatas() const { return animationsData; }
    const List<Ref<NPCLifeSimulatorActionData>>& ActionsData() const { return actionsData; }

    // One group record for each group of the configuration, then one point record for each point, in their order.
    void SetupNewGame(const Ref<NPCLifeSimulatorConfiguration>& configuration);
    void PrepareForGame();
    void AddGroup(const Ref<NPCGroupPointOfInterestData>& group) { groupPointsOfInterestData.Add(group); }
    void AddPoint(const Ref<NPCPointOfInterestData>& point);
    void ClearData();
    Ref<NPCGroupPointOfInterestData> GetGroupById(std::string_view groupId) const;
    Ref<NPCGroupPointOfInterestData> GetGroupByWGOId(SGuid wgoId) const;
    Ref<NPCPointOfInterestData> GetPointById(std::string_view pointId) const;
    // A free, enabled point of the group, by weight; none when every point is taken.
    Ref<NPCPointOfInterestData> RollPoint(std::string_view groupId) const;
    // Replaces the villager's pending walk.
    void AddActionData(const Ref<NPCLifeSimulatorActionData>& action);
    void TryRemoveActionData(SGuid wgoId);
    void AddAnimationData(const Ref<NPCPointOfInterestAnimationData>& entry) { animationsData.Add(entry); }
    void TryRemoveAnimationData(SGuid wgoId);

private:
    REFLECTED(NPCLifeSimulatorData);

    std::unordered_map<std::string, Ref<NPCPointOfInterestData>> cachedPoints;  // made when prepared
};

}  // namespace hollowmere

#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class GDPointData;
class NPCLifeSimulatorConfiguration;
class WgoData;

// A place where a villager can spend some time.
class NPCPointOfInterestData : public Object {
public:
    void Deoccupy();
    // The GD point with the point's id; none, with an error, when there is no such point.
    Ref<GDPointData> GetGDPointData() const;
};

// Villagers who share their points of interest.
class NPCGroupPointOfInterestData : public Object {
public:
    List<SGuid> wgos;

    void AddWgoToGroup(const Ref<WgoData>& wgoData);
    void RemoveWgoFromGroup(const Ref<WgoData>& wgoData);
};

// The saved state of village life.
class NPCLifeSimulatorData : public Object {
public:
    List<Ref<NPCGroupPointOfInterestData>> groupPointsOfInterestData;

    // One group record for each group of the configuration, then one point record for each point, in their order.
    void SetupNewGame(const Ref<NPCLifeSimulatorConfiguration>& configuration);
    void PrepareForGame();
    Ref<NPCGroupPointOfInterestData> GetGroupById(std::string_view groupId) const;
    Ref<NPCPointOfInterestData> GetPointById(std::string_view pointId) const;
    void TryRemoveAnimationData(SGuid wgoId);
    void TryRemoveActionData(SGuid wgoId);
};

}  // namespace hollowmere

#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class NPCGroupPointOfInterestData;
class NPCLifeSimulatorData;
class NPCPointOfInterestData;
class WgoData;

// Sends the villagers from one point of interest to the next. It has no clock of its own: scripts and rules say when
// a group goes about its day or goes home, and the tick only runs the walks and animations that are due.
class NPCLifeSimulator : public Object, public ICustomUpdatable {
public:
    static constexpr float POINT_OF_INTEREST_SPEED = 1.125f;
    static constexpr float HOME_SPEED = 1.5f;

    void CustomUpdate(float deltaTime) override;
    void OnWgoReachedPointOfInterest(const Ref<WgoData>& wgoData);

    // The id forms act on the first world object of that definition.
    void AddWgoToGroupFromBalance(std::string wgoId);
    void AddWgoToGroupFromBalance(const Ref<WgoData>& wgoData);
    void AddWgoToGroup(std::string wgoId, std::string groupId);
    void AddWgoToGroup(const Ref<WgoData>& wgoData, std::string groupId);
    void RemoveWgoFromGroup(std::string wgoId);
    void RemoveWgoFromGroup(const Ref<WgoData>& wgoData);
    void UnlockPointOfInterest(std::string pointId);
    void LockPointOfInterest(std::string pointId);
    void SendGroupHome(std::string groupId);
    void SendAllGroupsHome();
    void RollActivityForGroup(std::string groupId);
    void RollActivityForAllGroups();
    void ForceAllGroupsTeleportHome();
    void ForceGroupTeleportHome(std::string groupId);

private:
    REFLECTED(NPCLifeSimulator);

    static Ref<NPCLifeSimulatorData> Data();
    void RollActivityForWgo(SGuid wgoId, const Ref<NPCGroupPointOfInterestData>& group, float delay);
    void SendWgoHome(SGuid wgoId, const Ref<NPCGroupPointOfInterestData>& group, float delay);
    // Each member sets off in its own slice of the configured window, in member order.
    template <class Action>
    void ForEachMemberStaggered(const Ref<NPCGroupPointOfInterestData>& group, Action action);
    void ReleaseOccupiedPointForWgo(const Ref<WgoData>& wgoData);
    void RunDueActions(float deltaTime);
    void RunDueAnimationRolls(float deltaTime);
    void WalkHome(const Ref<WgoData>& wgoData);
    void WalkToPoint(const Ref<WgoData>& wgoData);
    void ExecuteAnimationWhenReachedPointForWgo(const Ref<WgoData>& wgoData);
    void ExecuteAnimationWhenLeavedPointForWgo(const Ref<WgoData>& wgoData);
    void TeleportGroupHome(const Ref<NPCGroupPointOfInterestData>& group, std::string_view caller);
};

}  // namespace hollowmere

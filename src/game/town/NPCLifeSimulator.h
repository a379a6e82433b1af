#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class WgoData;

// Sends the villagers from one point of interest to the next.
class NPCLifeSimulator : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
    void OnWgoReachedPointOfInterest(const Ref<WgoData>& wgoData);

    // The group comes from the object's definition.
    void AddWgoToGroupFromBalance(std::string wgoId);
    void AddWgoToGroup(std::string wgoId, std::string groupId);
    void RemoveWgoFromGroup(std::string wgoId);
    void UnlockPointOfInterest(std::string pointId);
    void LockPointOfInterest(std::string pointId);
    void SendGroupHome(std::string groupId);
    void SendAllGroupsHome();
    void RollActivityForGroup(std::string groupId);
    void RollActivityForAllGroups();
    void ForceAllGroupsTeleportHome();
    void ForceGroupTeleportHome(std::string groupId);
};

}  // namespace hollowmere

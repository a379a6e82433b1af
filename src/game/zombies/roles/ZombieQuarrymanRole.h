#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/zombies/ZombieRoleStates.h"

namespace hollowmere {

class CraftElementBase;
class DockPointData;
class Item;
class WgoData;
class ZombieWgoData;
enum class CraftComponentStatus;

// The quarryman's own steps: it mines at its quarry, from the scaffold where the quarry has one, and carries each stone
// it breaks to the nearest storage with room before it climbs back to work. Made on demand around the zombie's record,
// which holds the quarryman's state and carried stack.
class ZombieQuarrymanRole {
public:
    explicit ZombieQuarrymanRole(ZombieWgoData& zombie) : zombie(zombie) {}

    Ref<WgoData> QuarrymanCurrentTarget() const;
    bool QuarrymanIsOnScaffold() const;
    void QuarrymanStartMining(bool resetTicks);
    void QuarrymanStartCraftActivity(bool restart);
    void QuarrymanStopCraftActivity();
    void QuarrymanTryClimbDown();
    Ref<DockPointData> QuarrymanGetBottomDockPoint() const;
    Vector3 QuarrymanGetDropPosition(bool atFeet) const;
    void QuarrymanTeleportToDock(const Ref<DockPointData>& dockPoint);
    void QuarrymanClimbUp();
    void QuarrymanTryMoveToCurrentTarget();
    void QuarrymanTryPutPortableItemToInventory();
    void QuarrymanTryMoveToNextStorageOrReturn();
    void QuarrymanReturnToQuarry();
    void QuarrymanUpdateBehaviour(float deltaTime);
    void QuarrymanOnPathSuccess();
    void QuarrymanHandleCraftStatusChange(CraftComponentStatus status);
    void QuarrymanOnCraftActivityStateChanged();
    void QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement);
    void QuarrymanTakeCraftOutput(List<Ref<Item>> items);
    void QuarrymanOnToolChanged();

private:
    ZombieWgoData& zombie;
};

}  // namespace hollowmere

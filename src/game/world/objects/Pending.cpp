/*
 * Defines members of Wgo, WgoMovementAdjustComponent, ClippedColliderMarkerComponent and
 * Trampoline with bodies that do no work beyond calling PENDING(). Their parameters are unnamed
 * because nothing reads them, and where a result is due, an empty one follows the call. C++ allows
 * one definition of such a member in the program, so a body written elsewhere has to replace the
 * one here.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/AttackContext.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/ConstructorPartBoundsConfig.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "game/world/objects/ConstructorPartReplacementService.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DOptimizedPart.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "game/world/objects/WorldObjectMarkers.h"
#include "game/world/objects/Wso.h"
#include "game/world/objects/WsoBuildResults.h"

namespace hollowmere {
void Wgo::InitZombieFighter() { PENDING(); }

void Wgo::OnZombieItemsChanged(Ref<Inventory>) { PENDING(); }

void Wgo::DropBuildRefund(const List<Ref<Item>>&) { PENDING(); }

void Wgo::UnsubscribeZombieEquipment() { PENDING(); }

void Wgo::RecheckQuestReady() { PENDING(); }

void WgoMovementAdjustComponent::Init(IMovable*) { PENDING(); }

void WgoMovementAdjustComponent::DeInit() { PENDING(); }

void WgoMovementAdjustComponent::SetAdjustmentActive(bool) { PENDING(); }

void WgoMovementAdjustComponent::UpdatePosIfMoving(Vector3) { PENDING(); }

// An empty Ref follows the call, so a caller has to be ready for null.
Ref<NavGraph> WgoMovementAdjustComponent::GetRecastGraph() {
    PENDING();
    return {};
}

// For a bool the empty braces mean false.
bool WgoMovementAdjustComponent::IsWaitingForInventorySpace(const Ref<ZombieWgoData>&) {
    PENDING();
    return {};
}

bool WgoMovementAdjustComponent::AlignWaitingZombieToStep() {
    PENDING();
    return {};
}

// The result is false and the float behind the reference stays unwritten, so a caller must not
// count on it being filled.
bool WgoMovementAdjustComponent::TryGetStepSurfaceY(Vector3, float&) {
    PENDING();
    return {};
}

void WgoMovementAdjustComponent::OnEnable() { PENDING(); }

void WgoMovementAdjustComponent::OnDisable() { PENDING(); }

void WgoMovementAdjustComponent::OnDestroy() { PENDING(); }

Task<> WgoMovementAdjustComponent::AlignWaitingZombie() {
    PENDING();
    // co_return makes this a coroutine, so the language builds the Task<>; a plain body would have
    // to return one itself.
    co_return;
}

void WgoMovementAdjustComponent::SnapToGround(Vector3) { PENDING(); }

void ClippedColliderMarkerComponent::OnCreate() { PENDING(); }

void Trampoline::HandleCollision(const Ref<SceneObject>&) { PENDING(); }

}  // namespace hollowmere

/*
 * Holds reflection registrations for several drop types, next to members whose bodies invoke
 * PENDING() and, where a result is due, return a default-constructed value. The definitions do not
 * call one another and share no state.
 */
#include "engine/reflect/Reflect.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtom.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/items/drops/RiverDropSystemData.h"
#include "game/items/drops/TechPointDrop.h"
#include "game/items/drops/TechPointDropData.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/items/drops/TriggerColliderComponentLinker.h"
#include "game/world/interactions/IInteractionHandler.h"

namespace hollowmere {

void FlyingTechPoint::Drop(Vector3, std::string, Callback<>) { PENDING(); }

bool TechPointDrop::IsTracked(const Ref<TechPointDropData>&) {
    PENDING();
    return {};
}

void TechPointDrop::CollectAllToPlayer(const Ref<Transform>&, float) { PENDING(); }

REFLECT_ENUM(TechPointsSpawner::Type);

// Registers the position, type and world id of a tech point drop under their member names, so
// renaming a member means changing its entry here as well.
REFLECT(TechPointDropData, Object) {
    FIELD(pos);
    FIELD(type);
    FIELD(worldId);
}

void TechPointsSpawner::FlushPendingAsWorldDrops() { PENDING(); }

void TechPointsSpawner::CreateSpawner(Vector3, int, int, int, int) { PENDING(); }

// The registered field is the one DropView::BindAtom points at the view when it wires a small
// atom.
REFLECT(TriggerColliderComponentLinker, Behaviour) { FIELD(component); }

void RiverDropSystem::HandleSceneReady(const Ref<GameScene>&) { PENDING(); }

void RiverDropSystem::CustomUpdate(float) { PENDING(); }

Task<> DropView::PreloadAsync() {
    PENDING();
    return {};
}

float DropView::PreloadProgress() {
    PENDING();
    return {};
}

void FlyingTechPoint::Clear() { PENDING(); }

Ref<TechPointDrop> TechPointDrop::Spawn(const Ref<TechPointDropData>&, const Ref<Transform>&) {
    PENDING();
    return {};
}

// Registers the type itself with an empty field list.
REFLECT(RiverDropSystemData, Object) {}

void DropViewAtomMesh::ActivateZombie(std::string, const Ref<Texture>&) { PENDING(); }

REFLECT(RiverBodyReceiver, Behaviour) { FIELD(useDynamicBubble); }

void RiverBodyReceiver::Init(const Ref<Wgo>&) { PENDING(); }

void RiverBodyReceiver::DeInit() { PENDING(); }

Vector3 RiverBodyReceiver::GetDynamicBubblePos(Vector3) const {
    PENDING();
    return {};
}

void RiverDropSystem::ClearRuntimeState() { PENDING(); }

}  // namespace hollowmere

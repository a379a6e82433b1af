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

REFLECT(TechPointDropData, Object) {
    FIELD(pos);
    FIELD(type);
    FIELD(worldId);
}

void TechPointsSpawner::FlushPendingAsWorldDrops() { PENDING(); }

void TechPointsSpawner::CreateSpawner(Vector3, int, int, int, int) { PENDING(); }

void DropView::MoveToCollectorTimed(const Ref<Transform>&, float) { PENDING(); }

void DropView::TryMoveToCollector(const Ref<Transform>&) { PENDING(); }

void DropView::BlockAutoCollect() { PENDING(); }

Ref<IInteractionHandler> DropView::InteractionHandler() const {
    PENDING();
    return {};
}

void DropView::SetInteractionVisualState(bool) { PENDING(); }

bool DropView::IsRiverDumpDrop() const {
    PENDING();
    return {};
}

void DropView::UnblockAutoCollect() { PENDING(); }

void DropView::StopMoving() { PENDING(); }

bool DropView::IsAutoCollectBlocked() const {
    PENDING();
    return {};
}

bool DropView::IsTimedCollecting() const {
    PENDING();
    return {};
}

bool DropView::IsCollectDelayed() const {
    PENDING();
    return {};
}

bool DropView::IsDespawning() const {
    PENDING();
    return {};
}

Ref<DropData> DropView::Data() const {
    PENDING();
    return {};
}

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

Ref<DropView> DropView::SpawnDrop(const Ref<DropData>&, const Ref<Transform>&, bool) {
    PENDING();
    return {};
}

void DropView::DespawnView() { PENDING(); }

void FlyingTechPoint::Clear() { PENDING(); }

Ref<TechPointDrop> TechPointDrop::Spawn(const Ref<TechPointDropData>&, const Ref<Transform>&) {
    PENDING();
    return {};
}

REFLECT(RiverDropSystemData, Object) {}

void DropViewAtomMesh::ActivateZombie(std::string, const Ref<Texture>&) { PENDING(); }

void DropViewAtom::ApplyCountText(std::string) { PENDING(); }

void DropViewAtom::SetInteractionState(bool) { PENDING(); }

REFLECT(RiverBodyReceiver, Behaviour) { FIELD(useDynamicBubble); }

void RiverBodyReceiver::Init(const Ref<Wgo>&) { PENDING(); }

void RiverBodyReceiver::DeInit() { PENDING(); }

Vector3 RiverBodyReceiver::GetDynamicBubblePos(Vector3) const {
    PENDING();
    return {};
}

BurstableBounds DropView::GetChunkableData() {
    PENDING();
    return {};
}

void DropView::UpdateChunkVisibility(bool) { PENDING(); }

}  // namespace hollowmere

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/ConstructorPartBoundsConfig.h"
#include "game/world/objects/ConstructorPartReplacementService.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DOptimizedPart.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/Wso.h"
#include "game/world/objects/rules/ConditionalDrawerConditionBase.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

bool WgoPartBakedData::TryGetPlannerMeshData(int, Ref<PlannerMeshData>&) {
    PENDING();
    return {};
}

bool WgoPartBakedData::TryGetGraphUpdateSceneBoxData(int, Ref<GraphUpdateSceneBoxData>&) {
    PENDING();
    return {};
}

Ref<WgoPart> Wgo::MainWgoPart() const {
    PENDING();
    return {};
}

void Wgo::SetWorldZoneWidgets(const Ref<WorldZoneData>&) { PENDING(); }

void Wgo::HideWorldZoneWidgets() { PENDING(); }

void Wgo::DrawWidgets() { PENDING(); }

Ref<ConstructorPartReplacementConfig> ConstructorPartReplacementService::GetReplacementConfig(std::string_view) {
    PENDING();
    return {};
}

Ref<WgoData> ConditionalDrawerContext::GetWgoData() const {
    PENDING();
    return {};
}

bool ConstructorPart::HasChildPath() const {
    PENDING();
    return {};
}

bool ConditionalDrawerConditionBase::IsValid(const Ref<ConditionalDrawerContext>&) {
    PENDING();
    return {};
}

std::string ConstructorPart::ChildPath() const {
    PENDING();
    return {};
}

bool ConditionalDrawerConditionBase::CompareValues(float, ComparisonOperator, float, float) {
    PENDING();
    return {};
}

void ConstructorPart::UpdateChunkVisibility(bool) { PENDING(); }

REFLECT(ConstructorPartBoundsConfig, Asset) {}

REFLECT(GlobalResources, Asset) {}

REFLECT(Object3DMesh, Behaviour) {}

void Object3DMesh::SetDestructionTweenPauseState(bool) { PENDING(); }

REFLECT(Object3DOptimizedPart, Behaviour) {}

void Object3DOptimizedPart::ClearAtlasTextureCache() { PENDING(); }

Ref<Wgo> Wgo::Spawn(const Ref<WgoData>& wgoData, const Ref<Transform>& parentTransform, bool, bool, bool, bool) {
    PENDING();
    const Ref<Wgo> view = New<SceneObject>(wgoData->id, parentTransform)->AddComponent<Wgo>();
    view->data = wgoData;
    return view;
}

void Wgo::DespawnAfterDataWasRemoved() {
    PENDING();
    Destroy(GetSceneObject());
}

void Wgo::HandleRelocated(Vector3) { PENDING(); }

bool Wgo::IsDespawning() const {
    PENDING();
    return {};
}

bool ConditionalDrawerConditionBase::CompareValues(int, ComparisonOperator, int, int) {
    PENDING();
    return {};
}

bool Wgo::RegisteredInChunker() const {
    PENDING();
    return {};
}

void Wgo::SetRegisteredInChunker(bool) { PENDING(); }

void Wgo::SuppressAnimationChunkFlagForSceneUnload() { PENDING(); }

void Wgo::UpdateChunkVisibilityState(ChunkVisibilityState) { PENDING(); }

void Wgo::UpdateChunkVisibility(bool) { PENDING(); }

REFLECT(Wso, Behaviour) {}

Ref<Wso> Wso::Spawn(const Ref<WsoData>&, const Ref<Transform>&) {
    PENDING();
    return {};
}

bool Wso::RegisteredInChunker() const {
    PENDING();
    return {};
}

void Wso::SetRegisteredInChunker(bool) { PENDING(); }

void Wso::UpdateChunkVisibility(bool) { PENDING(); }

Vector3 Wgo::GetBubblePointPos() const {
    PENDING();
    return {};
}

}  // namespace hollowmere

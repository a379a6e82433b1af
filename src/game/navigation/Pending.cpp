#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/navigation/DockPoint.h"
#include "game/navigation/GDPoint.h"
#include "game/navigation/GDPointData.h"
#include "game/navigation/GdPointsData.h"
#include "game/navigation/GlobalNavigationManager.h"
#include "game/navigation/GraphCustomNavMeshCutUnit.h"
#include "game/navigation/GraphHelper.h"
#include "game/navigation/MovementComponent.h"
#include "game/navigation/MovementSystem.h"
#include "game/navigation/MovementSystemData.h"
#include "game/navigation/SpecialPhysicsCastUtils.h"
#include "game/navigation/TeleportPointGraph.h"

namespace hollowmere {

Direction GDPointData::GetDirection() const {
    PENDING();
    return {};
}

std::string GDPointData::GameSceneDataId() const {
    PENDING();
    return {};
}

bool SpecialPhysicsCastUtils::TryGetTopmostGroundHit(Vector3, RaycastHit&) {
    PENDING();
    return {};
}

bool SpecialPhysicsCastUtils::GetPlayerDropPosition(Vector3, Vector2, Vector3&) {
    PENDING();
    return {};
}

void GDPoint::Init(const Ref<GDPointData>&) { PENDING(); }

void GDPointData::Construct(const Ref<GDPoint>&, std::string, Vector3, bool) { PENDING(); }

void GdPointsData::PrepareForGame(const List<Ref<GameSceneConfig>>&) { PENDING(); }

void GdPointsData::AddScenePoint(Ref<GDPointData>) { PENDING(); }

Ref<GDPointData> GdPointsData::GetGDPointDataByView(const Ref<GDPoint>&) const {
    PENDING();
    return {};
}

Ref<GlobalNavigationManager> GlobalNavigationManager::Instance() {
    PENDING();
    return Scenes::FindComponent<GlobalNavigationManager>();
}

void GlobalNavigationManager::InitRecastGraph(Graph, Vector3, Vector2, bool, float,
                                              const List<WorldZoneNavigationHoleBakedData>&) {
    PENDING();
}

void GlobalNavigationManager::AddCutUnit(SGuid, Graph, Rect, float) { PENDING(); }

void GlobalNavigationManager::AddCutUnit(SGuid, Graph, Vector3, const Ref<WgoPartBakedData::PlannerMeshData>&) {
    PENDING();
}

void GlobalNavigationManager::AddGraphSceneUpdateUnit(SGuid, Graph, Vector3,
                                                      const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>&) {
    PENDING();
}

void GlobalNavigationManager::RemoveCutUnit(SGuid) { PENDING(); }

void MovementComponent::Init(Ref<IMovable>) { PENDING(); }

void MovementComponent::DeInit() { PENDING(); }

void MovementComponent::ForceStop() { PENDING(); }

bool GraphCustomNavMeshCutUnit::HasBakedCustomNavMeshCuts(const Ref<WgoData>&) {
    PENDING();
    return {};
}

void GlobalNavigationManager::AddCutUnit(SGuid, Graph, Vector3, float) { PENDING(); }

void GlobalNavigationManager::AddCutUnit(SGuid, Rect, float) { PENDING(); }

void GlobalNavigationManager::AddCutUnit(SGuid, Vector3, const Ref<WgoPartBakedData::PlannerMeshData>&) { PENDING(); }

void GlobalNavigationManager::AddGraphSceneUpdateUnit(SGuid, Vector3,
                                                      const Ref<WgoPartBakedData::GraphUpdateSceneBoxData>&) {
    PENDING();
}

void GlobalNavigationManager::AddCustomNavMeshCutUnit(SGuid, Vector3, Vector3, const Ref<WgoData>&) { PENDING(); }

void GlobalNavigationManager::UpdateCustomNavMeshCutUnitTransform(SGuid, Vector3, Vector3) { PENDING(); }

void GlobalNavigationManager::RemoveCustomNavMeshCutUnit(SGuid) { PENDING(); }

Ref<GDPointData> GdPointsData::GetGDPointDataById(std::string_view) const {
    PENDING();
    return {};
}

void GdPointsData::AddScenePoints(const List<Ref<GDPointData>>&) { PENDING(); }

void GdPointsData::RemoveScenePoints(const List<Ref<GDPointData>>&) { PENDING(); }

void MovementSystem::CustomUpdate(float) { PENDING(); }

REFLECT(GraphHelper, Behaviour) {}
REFLECT(GlobalNavigationManager, Behaviour) {}

void GraphHelper::ScanGDPointGraph() { PENDING(); }

void TeleportPointGraph::Build(const Ref<WorldData>&) { PENDING(); }

void GlobalNavigationManager::ClearAll() { PENDING(); }

void GdPointsData::InitScenePointsFromGameScene(const Ref<GameScene>&, const List<Ref<GDPoint>>&) { PENDING(); }

REFLECT(MovementSystemData, Object) {}

REFLECT(DockPoint, Behaviour) {
    FIELD(isForZombie);
    FIELD(dontUseForWorkerPlacement);
}

Ref<Wgo> DockPoint::Owner() const {
    PENDING();
    return {};
}

}  // namespace hollowmere

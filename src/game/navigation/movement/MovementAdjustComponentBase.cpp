/*
 * Corrects the height of a position before a view is put there, first from the navigation mesh of
 * the player's scene and otherwise by a ray to the ground.
 */
#include "game/navigation/movement/MovementAdjustComponentBase.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/RaycastUtils.h"
#include "game/player/PlayerController.h"

namespace hollowmere {

REFLECT(MovementAdjustComponentBase, Behaviour) {}

Ref<NavMeshGraph> MovementAdjustComponentBase::GetRecastGraph() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->SceneRecastGraph() : nullptr;
}

Vector3 MovementAdjustComponentBase::AdjustedPosition(Vector3 newPos) {
    if (const Ref<NavMeshGraph> graph = GetRecastGraph()) {
        const NodeConstraint nearby{.fromAbove = true, .maxDistance = NAVMESH_SNAP_SEARCH_DISTANCE};
        const NearestNode nearest = graph->GetNearest(newPos, nearby);
        // The search reaches further than the match allows: a mesh point 0.05 away on the ground
        // plane is refused and the ray decides, while one 0.005 away is accepted.
        const bool onMesh = nearest && Vector2::Distance(nearest.position.XZ(), newPos.XZ()) < NAVMESH_SNAP_DISTANCE;
        // Takes just the height from the mesh, so x and z stay as the mover set them.
        if (onMesh) return newPos.WithY(nearest.position.y);
    }
    return RaycastUtils::TrySnapToTheGround(newPos, HIT_POINT_TO_CAST, HIT_MAX_DISTANCE);
}

void MovementAdjustComponentBase::UpdatePos(Vector3 newPos) { GetTransform()->SetPosition(AdjustedPosition(newPos)); }

}  // namespace hollowmere

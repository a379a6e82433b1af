/*
 * Defines two static physics queries, each of which runs PENDING() and then returns false without
 * touching its reference parameter.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/navigation/graphs/AStarScanScheduler.h"
#include "game/navigation/graphs/CustomNavMeshCutBakeSourceBase.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GDPointGraph.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/GraphCustomNavMeshCutUnit.h"
#include "game/navigation/graphs/GraphCutUnit.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/graphs/GraphUpdateSceneUnit.h"
#include "game/navigation/graphs/ICustomNavMeshCut.h"
#include "game/navigation/graphs/NavigationGraphMaskUtils.h"
#include "game/navigation/graphs/PathCalculationUnit.h"
#include "game/navigation/graphs/SceneGraphsData.h"
#include "game/navigation/graphs/TeleportDataBase.h"
#include "game/navigation/graphs/TeleportPointGraph.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementAdjustComponentBase.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementData.h"
#include "game/navigation/movement/MovementSystem.h"
#include "game/navigation/movement/MovementSystemData.h"
#include "game/navigation/movement/MovementType.h"
#include "game/navigation/movement/PathCalculationData.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/navigation/movement/PlayerMovementAdjustComponent.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/navigation/physics/DockPointHint.h"
#include "game/navigation/physics/RaycastUtils.h"
#include "game/navigation/physics/RecastFloor.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"

namespace hollowmere {

bool SpecialPhysicsCastUtils::TryGetTopmostGroundHit(Vector3, RaycastHit&) {
    PENDING();
    // Empty braces give a bool its zero value, false. The RaycastHit keeps whatever the caller put
    // in it, so it holds no result to read after this return.
    return {};
}

bool SpecialPhysicsCastUtils::GetPlayerDropPosition(Vector3, Vector2, Vector3&) {
    PENDING();
    // False again, with the caller's drop position left as it was passed in.
    return {};
}



}  // namespace hollowmere

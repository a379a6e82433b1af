/*
 * Answers questions about a standing spot: whose it is, which way it faces, and whether it can be
 * reached or has been. The answers come from the current transform, so they follow an object that
 * is moved, mirrored or turned.
 */
#include "game/navigation/physics/DockPoint.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(DockPoint, Behaviour) {
    FIELD(direction);
    FIELD(isForZombie);
    FIELD(hideInFighting);
    FIELD(dockPointTag);
    FIELD(applyRotationToDirection);
    FIELD(disableTargetingForCaretaker);
    FIELD(dontUseForWorkerPlacement);
}

Ref<Wgo> DockPoint::Owner() const { return owner ? owner->GetWgo() : nullptr; }

// Mirroring comes before rotation and swaps only Left and Right; Up and Down stay. Repeat brings
// the yaw into 0 to 360, so -90 becomes 270.
Direction DockPoint::GetDirection() {
    Direction facing = direction;
    const bool mirrored = GetTransform()->WorldScale().x < 0;
    if (mirrored && facing == Direction::Left) {
        facing = Direction::Right;
    } else if (mirrored && facing == Direction::Right) {
        facing = Direction::Left;
    }
    if (!applyRotationToDirection) return facing;

    const float yaw = Math::Repeat(GetTransform()->EulerAngles().y, 360);
    const Vector3 turned = Quaternion::Euler(0, yaw, 0) * DirectionExtensions::ConvertToVector3(facing);
    return DirectionExtensions::ConvertFromVector2(Vector2(turned.x, turned.z));
}

bool DockPoint::IsReachable(const Ref<NavMeshGraph>& recastGraph) {
    if (!recastGraph) return false;
    // The height is set to 0 for the lookup, so only the spot's x and z decide.
    return static_cast<bool>(recastGraph->NodeUnder(GetTransform()->Position().WithY(0)));
}

bool DockPoint::IsDockReached(Vector2 otherObjPosition) {
    const Vector3 position = GetTransform()->Position();
    return Vector2::Distance(Vector2(position.x, position.y), otherObjPosition) <= 0.001f;
}

}  // namespace hollowmere

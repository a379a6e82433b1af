/*
 * Keeps a dock point's occupant and works out positions from its baked spot. DockPointData
 * reflects the occupant id but not the baked data, so SetBakedData must run before the positional
 * methods are used.
 */
#include "game/navigation/physics/DockPointData.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"

namespace hollowmere {

REFLECT(DockPointData, Object) { FIELD(occupiedBy); }

REFLECT(DockPointData::Baked, Object) {
    FIELD(position);
    FIELD(direction);
    FIELD(isForZombie);
    FIELD(hideInFighting);
    FIELD(dockPointTag);
    FIELD(disableTargetingForCaretaker);
    FIELD(dontUseForWorkerPlacement);
}

void DockPointData::Occupy(SGuid occupantId) {
    occupiedBy = occupantId;
    OnOccupiedStatusChanged();
}

// Freeing goes through Occupy, so listeners hear the same event for both and have to ask
// IsOccupied which it was.
void DockPointData::UnOccupy() { Occupy(SGuid::Empty()); }

// Offsets follow the world axes. Item size matters for Up alone, where a big item gets no sideways
// shift.
Vector3 DockPointData::GetDropPos(ItemSize itemSize, float dropOffsetRight, float dropOffsetForward,
                                  float playerBackOffset) const {
    const Vector3 spot = bakedData->position;
    switch (bakedData->direction) {
        case Direction::Right: return spot + Vector3(-dropOffsetRight, 0, dropOffsetForward);
        case Direction::Down: return spot + Vector3(dropOffsetRight, 0, dropOffsetForward);
        case Direction::Left: return spot + Vector3(-dropOffsetRight, 0, -playerBackOffset);
        case Direction::Up:
            return spot + Vector3(itemSize == ItemSize::Big ? 0 : -dropOffsetRight, 0, -playerBackOffset);
        case Direction::None: break;
    }
    return spot;
}

bool DockPointData::IsOnRecast(Vector3 parentPos, const Ref<NavMeshGraph>& recastGraph) const {
    if (!recastGraph || !bakedData) return false;
    const Vector3 offset = bakedData->position;
    // The height is the baked one alone: a parent at (10, 3, 5) with offset (1, 0, 2) asks at (11,
    // 0, 7).
    const Vector3 point(parentPos.x + offset.x, offset.y, parentPos.z + offset.z);
    return static_cast<bool>(recastGraph->NodeUnder(point));
}

}  // namespace hollowmere

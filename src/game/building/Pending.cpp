/*
 * Defines the members of MoveConveyorPlacePointer, BuildMoveHelper and BuildMoveGroup listed here
 * with bodies that call PENDING(). The parameters are unnamed, so no argument is read, and no
 * field is touched. Members with a result follow the call with an empty value, which is false for
 * the bool ones.
 */
#include "engine/reflect/Reflect.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildMoveGroup.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/ConveyorBuildPointer.h"

namespace hollowmere {


REFLECT(MoveConveyorPlacePointer, ConveyorBuildPointer) {}

void MoveConveyorPlacePointer::OnCreate() { PENDING(); }

void MoveConveyorPlacePointer::Rotate() { PENDING(); }

bool MoveConveyorPlacePointer::TryDoBuildAction() {
    PENDING();
    // Reached if control comes back from PENDING(). False is also what the other pointers answer
    // when an action can't be done.
    return {};
}

void MoveConveyorPlacePointer::SetupSelectionCells(const List<Ref<BuildSelectionCell>>&, const Ref<Transform>&) {
    PENDING();
}

void MoveConveyorPlacePointer::UpdatePosition(Vector3) { PENDING(); }

void MoveConveyorPlacePointer::OnPointerDisable() { PENDING(); }

bool MoveConveyorPlacePointer::IncludeForceShownAreaInPlacement(const Ref<BuildArea>&) const {
    PENDING();
    return {};
}

// Moving

bool BuildMoveHelper::TryLift(const Ref<Wgo>&) {
    PENDING();
    return {};
}

bool BuildMoveHelper::TryPlace(const List<BuildMovePlacement>&, const Ref<Wgo>&, bool) {
    PENDING();
    return {};
}

void BuildMoveHelper::Cancel() { PENDING(); }

void BuildMoveHelper::CollectGroup(const Ref<WgoData>&, List<Ref<WgoData>>&, OrderedSet<SGuid>&) { PENDING(); }

void BuildMoveHelper::CancelOnSave() { PENDING(); }

void BuildMoveGroup::PrepareForCommit() { PENDING(); }

void BuildMoveGroup::PrepareForCellScan(const Ref<Wgo>&, const Ref<BuildMoveData>&) { PENDING(); }

void BuildMoveGroup::SuppressAttachedColliders() { PENDING(); }

void BuildMoveGroup::Sync(int) { PENDING(); }

List<BuildMovePlacement> BuildMoveGroup::Capture() const {
    PENDING();
    // Empty braces make a list with no placements in it, so a caller that walks the result has
    // nothing to do.
    return {};
}

bool BuildMoveGroup::CoversMovedExtension(const Ref<BuildArea>&) const {
    PENDING();
    return {};
}

void BuildMoveGroup::Clear() { PENDING(); }

}  // namespace hollowmere

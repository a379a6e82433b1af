#include "game/navigation/physics/DockPointHint.h"

#include "engine/reflect/Reflect.h"
#include "game/navigation/physics/DockPoint.h"

namespace hollowmere {

REFLECT(DockPointHint, FollowingMarker) {}

namespace {

// The marker's sprite is named by the first letter of the facing: R, U, L, D, or N for none.
std::string MarkerSpriteName(Direction facing) { return "dockpoint_marker_" + EnumName(facing).substr(0, 1); }

}  // namespace

void DockPointHint::Display(const Ref<DockPoint>& dockPoint) {
    targetDockPoint = dockPoint;
    ShowOver(dockPoint->GetTransform(), MarkerSpriteName(dockPoint->GetDirection()));
}

void DockPointHint::Remove() {
    targetDockPoint = nullptr;
    FollowingMarker::Remove();
}

}  // namespace hollowmere

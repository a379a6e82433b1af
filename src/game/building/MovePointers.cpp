/*
 * Lets the player pick a building, lift it together with what is attached to it, and set it down
 * elsewhere. MoveSelectPointer collects the group to highlight and lifts the choice through
 * BuildMoveHelper::TryLift. The two placement pointers, one for ordinary buildings and one for
 * conveyor pieces, then wrap the steps of their base pointers with calls to a BuildMoveGroup.
 * Whether a pointer drives the current move is decided by the moveData in its buildData. Disabling
 * a placement pointer cancels a move that is still active and gives the preview back to the scene.
 */
#include "game/building/MovePointers.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveGroup.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/GameScene.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
const Color NO_TINT{1, 1, 1, 1};

// The steps that both move placement pointers take around those of the pointer they are built on.

bool DrivesActiveMove(const Ref<BuildData>& buildData) {
    return buildData && BuildMoveHelper::IsActiveMove(buildData->moveData);
}

// Called after the base pointer has turned the preview, so the rotation index read here is the new
// one. Without a main part the group keeps its state.
void AlignGroupToPreview(BuildMoveGroup& group, const Ref<Wgo>& preview) {
    const Ref<WgoPartData> part = preview && preview->Data() ? preview->Data()->MainWgoPartData() : nullptr;
    if (part) group.Sync(part->rotationIndex);
}

void LetGoOfMove(BuildMoveGroup& group, const Ref<BuildData>& buildData) {
    group.Clear();
    // Cancels only when the active move is this pointer's own, so disabling a pointer that carries
    // no active move leaves the helper alone.
    if (DrivesActiveMove(buildData)) BuildMoveHelper::Cancel();
}

}  // namespace

// Choosing what to move

REFLECT(MoveSelectPointer, BuildObjectSelectionPointer) {}

// Other kinds of removable objects fail the cast and can't be chosen here, even when they can be
// removed.
bool MoveSelectPointer::CanSelect(const Ref<IBuildRemovable>& removable) const {
    const Ref<Wgo> view = As<Wgo>(removable);
    return view && view->IsBuildMovable() && !blocked.Contains(removable);
}

bool MoveSelectPointer::ConfirmSelection() {
    const Ref<Wgo> view = As<Wgo>(currentSelection);
    return view && BuildMoveHelper::TryLift(view);
}

void MoveSelectPointer::RefreshBlocked() {
    // The tint must come off before the set is cleared, since the set is the only list here of
    // what was tinted. Without a zone the set then stays empty.
    for (const Ref<IBuildRemovable>& each : blocked) ApplySelectionTint(each, 0, NO_TINT);
    blocked.Clear();
    const Ref<BuildManager> manager = BuildManager::Registered();
    const Ref<WorldZone> zone = manager ? manager->GetWorldZone() : nullptr;
    if (!zone) return;
    for (const Ref<Wgo> view : zone->Wgos()) {
        if (view && !view->IsBuildMovable()) blocked.Add(Ref<IBuildRemovable>(view));
    }
}

void MoveSelectPointer::CollectSelectionGroup(const Ref<IBuildRemovable>& selection,
                                              List<Ref<IBuildRemovable>>& group) {
    const Ref<Wgo> view = As<Wgo>(selection);
    if (!view) return;
    // A fresh set for each collection, keyed by record id, keeps one building from entering the
    // group twice.
    OrderedSet<SGuid> seen;
    AddGroupMember(view, group, seen);
}

void MoveSelectPointer::AddGroupMember(const Ref<Wgo>& view, List<Ref<IBuildRemovable>>& group,
                                       OrderedSet<SGuid>& seen) const {
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    if (!record || seen.Contains(record->UniqueId())) return;
    // The id is noted before the links are followed, which ends loops: if A links to B and B back
    // to A, the walk adds A, then B, and stops when it meets A again.
    seen.Add(record->UniqueId());
    group.Add(Ref<IBuildRemovable>(view));
    for (const SGuid& extension : record->AttachedWorkbenchExtensions().Snapshot()) {
        const Ref<Wgo> extensionView = GameScene::GetWgoViewGlobal(extension);
        // An extension joins only when the helper says that it goes with this host, whereas the
        // hard links of a conveyor below are followed without that question.
        if (extensionView && BuildMoveHelper::GoesWithHost(extensionView->Data(), record))
            AddGroupMember(extensionView, group, seen);
    }
    if (const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(record)) {
        for (const SGuid& linked : conveyor->HardConnectedWGOs().Snapshot()) {
            if (const Ref<Wgo> linkedView = GameScene::GetWgoViewGlobal(linked))
                AddGroupMember(linkedView, group, seen);
        }
    }
}

// Carrying the lifted group

REFLECT(MovePlacePointer, WgoBuildPointer) {}

void MovePlacePointer::OnCreate() {
    WgoBuildPointer::OnCreate();
    // Made here because most overrides use the group without a null test.
    // IncludeForceShownAreaInPlacement does test for it and answers false while there is none.
    moveGroup = New<BuildMoveGroup>();
}

bool MovePlacePointer::IsDrivingActiveMove() const { return DrivesActiveMove(buildData); }

void MovePlacePointer::SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates,
                                           const Ref<Transform>& parent) {
    // The group is prepared before the base pointer builds its cells, and the attached colliders
    // are suppressed once that is done. The move colours also have to wait until the new cells
    // exist.
    moveGroup->PrepareForCellScan(target, buildData ? buildData->moveData : nullptr);
    ClearSelectionTint();
    WgoBuildPointer::SetupSelectionCells(templates, parent);
    UseMoveCellColors();
    moveGroup->SuppressAttachedColliders();
}

bool MovePlacePointer::IncludeForceShownAreaInPlacement(const Ref<BuildArea>& area) const {
    return moveGroup && moveGroup->CoversMovedExtension(area);
}

void MovePlacePointer::Rotate() {
    WgoBuildPointer::Rotate();
    AlignGroupToPreview(*moveGroup, target);
}

void MovePlacePointer::UpdatePosition(Vector3 position) {
    // Once the move is no longer active the preview must stay where it is, because it is the
    // building's own view and not a throwaway copy.
    if (IsDrivingActiveMove()) WgoBuildPointer::UpdatePosition(position);
}

bool MovePlacePointer::TryDoBuildAction() {
    if (!shownAsActive) return false;
    // Places the records already lifted, so unlike the base version this neither takes resources
    // nor creates an object.
    return BuildMoveHelper::TryPlace(moveGroup->Capture(), ResolveFullCoverParent(), false);
}

Ref<Wgo> MovePlacePointer::ResolveFullCoverParent() const {
    // A parent is looked for only with a FullCoverSoft definition. The result is empty for other
    // types, without a hinted area, or when the area's owner has no data or is itself a temporary
    // object.
    if (!buildingDef || buildingDef->chooseCustomBuildAreaType != AreaType::FullCoverSoft) return {};
    const Ref<BuildController> controller = BuildController::Registered();
    const Ref<BuildArea> area = controller ? controller->CurrentFullCoverSoftHintArea() : nullptr;
    const Ref<Wgo> owner = area ? area->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
    return owner && owner->Data() && !owner->Data()->isTempObject ? owner : nullptr;
}

void MovePlacePointer::OnPointerDisable() {
    // The move is let go of first, while the target still hangs where the move left it. The target
    // then goes back to the scene, and the base cleanup runs last.
    LetGoOfMove(*moveGroup, buildData);
    ReleaseTargetToScene();
    WgoBuildPointer::OnPointerDisable();
}

// Carrying a lifted conveyor piece

REFLECT(MoveConveyorPlacePointer, ConveyorBuildPointer) {}

void MoveConveyorPlacePointer::OnCreate() {
    ConveyorBuildPointer::OnCreate();
    moveGroup = New<BuildMoveGroup>();
}

void MoveConveyorPlacePointer::SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates,
                                                   const Ref<Transform>& parent) {
    // Follows the same order as MovePlacePointer, around the conveyor pointer's own cell setup.
    moveGroup->PrepareForCellScan(target, buildData ? buildData->moveData : nullptr);
    ClearSelectionTint();
    ConveyorBuildPointer::SetupSelectionCells(templates, parent);
    UseMoveCellColors();
    moveGroup->SuppressAttachedColliders();
}

bool MoveConveyorPlacePointer::IncludeForceShownAreaInPlacement(const Ref<BuildArea>& area) const {
    return moveGroup && moveGroup->CoversMovedExtension(area);
}

void MoveConveyorPlacePointer::Rotate() {
    ConveyorBuildPointer::Rotate();
    AlignGroupToPreview(*moveGroup, target);
}

void MoveConveyorPlacePointer::UpdatePosition(Vector3 position) {
    if (DrivesActiveMove(buildData)) ConveyorBuildPointer::UpdatePosition(position);
}

bool MoveConveyorPlacePointer::TryDoBuildAction() {
    if (!shownAsActive) return false;
    // No parent is passed, so a conveyor piece is never attached to a full-cover area by this
    // call.
    return BuildMoveHelper::TryPlace(moveGroup->Capture(), nullptr, false);
}

void MoveConveyorPlacePointer::OnPointerDisable() {
    // As in MovePlacePointer, the move ends before the target is handed back and before the base
    // pointer cleans up.
    LetGoOfMove(*moveGroup, buildData);
    ReleaseTargetToScene();
    ConveyorBuildPointer::OnPointerDisable();
}

}  // namespace hollowmere

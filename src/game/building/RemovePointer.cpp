/*
 * Handles taking buildings down and applying upgrades to standing ones. RefreshBlocked works out
 * which buildings of the zone can't be chosen, CanSelect consults that result, and
 * ConfirmSelection starts the removal and runs the expressions of the removal definition. Removals
 * that take time are kept in a static map of marked rectangles, which feeds the persistent
 * outlines until the selection is disabled. UpgradeBuildPointer creates no object: it takes the
 * cost and runs its expressions on the building that owns the hinted area.
 */
#include "game/building/RemovePointer.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildManager.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
const Color NO_TINT{1, 1, 1, 1};

Ref<WorldZone> ManagerZone() {
    const Ref<BuildManager> manager = BuildManager::Registered();
    return manager ? manager->GetWorldZone() : nullptr;
}

// Looks the view's id up among the removal definitions. Callers must expect an empty result for a
// missing view or one without data.
Ref<BuildingDef> RemovalDefinitionOf(const Ref<Wgo>& view) {
    if (!view || !view->Data()) return {};
    return GameBalance::Me()->removableWgos.GetOrDefault(view->Data()->id);
}

Rect ToRect(const Bounds& bounds) {
    const Vector3 min = bounds.Min();
    // Flattens the box onto the ground: x stays x, z becomes the rectangle's y, and the height is
    // dropped.
    return {min.x, min.z, bounds.Size().x, bounds.Size().z};
}

}  // namespace

REFLECT(RemovePointer, BuildObjectSelectionPointer) {}

bool RemovePointer::CanSelect(const Ref<IBuildRemovable>& removable) const {
    return removable && removable->IsBuildRemovable() && !blocked.Contains(removable);
}

bool RemovePointer::ConfirmSelection() {
    const Ref<IBuildRemovable> selection = currentSelection;
    if (!selection || !selection->IsBuildRemovable()) return false;
    const Ref<Wgo> view = TryGetWgo(selection);
    // The record is fetched before DoBuildRemove, because the expressions below still need it
    // after the building may have gone.
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    const bool removedAtOnce = selection->DoBuildRemove();
    if (currentSelectedBuildingDef && record) {
        for (const Ref<MireExpression>& expression : currentSelectedBuildingDef->expressionAfterBuilding)
            expression->EvaluateBool(record);
    }
    if (removedAtOnce) return true;
    // A removal that waits works as a switch. The first confirmation adds the mark with the
    // current outline, and a second one on the same building takes it off. Both return false, as
    // nothing has gone yet.
    if (markedForRemovingObjectRects.Contains(selection)) {
        markedForRemovingObjectRects.Remove(selection);
    } else {
        markedForRemovingObjectRects.Set(selection, currentSelectionRect);
    }
    return false;
}

void RemovePointer::RefreshBlocked() {
    // The old tints are cleared while the set still names their owners; after Clear a building
    // that is no longer blocked would keep its tint.
    for (const Ref<IBuildRemovable>& each : blocked) ApplySelectionTint(each, 0, NO_TINT);
    blocked.Clear();
    const Ref<WorldZone> zone = ManagerZone();
    if (!zone) return;
    for (const Ref<Wgo> view : zone->Wgos()) {
        if (!view || !view->Data()) continue;
        const Ref<IBuildRemovable> removable = view;
        const bool isRemovable = view->IsBuildRemovable();
        const Ref<CraftComponent> craft = view->Data()->GetCraftComponent();
        // OnSelectionDisabled empties the marks, so a destroy craft that is still running gets its
        // outline back here.
        if (isRemovable && craft && craft->IsDestroyingCraftActive())
            markedForRemovingObjectRects.Set(removable, GetWgoRect(view));
        if (!isRemovable) blocked.Add(removable);
        const Ref<BuildingDef> removal = RemovalDefinitionOf(view);
        // A building with a Strict removal definition is also blocked while something stands on
        // one of its build areas, even if it could otherwise be removed.
        if (removal && removal->chooseCustomBuildAreaType == AreaType::Strict && HasBuiltWgoOnAnyBuildArea(view))
            blocked.Add(removable);
    }
}

bool RemovePointer::HasBuiltWgoOnAnyBuildArea(const Ref<Wgo>& currentWgo) {
    const Ref<WgoData> record = currentWgo ? currentWgo->Data() : nullptr;
    if (!record) return false;
    Ref<WorldZoneData> zone = record->GetWorldZoneData();
    // The building's own zone comes first and the build manager's zone is the fallback. With
    // neither, nothing counts as occupying.
    if (!zone) {
        const Ref<WorldZone> buildZone = ManagerZone();
        zone = buildZone ? buildZone->Data() : nullptr;
    }
    if (!zone) return false;
    const Ref<BuildingDef> placeDef = GameBalance::Me()->buildableWgos.GetOrDefault(record->id);
    // A set, because one building can lie in the rectangles of several areas and needs to be
    // tested just once.
    OrderedSet<Ref<WgoData>> occupants;
    for (const Ref<Collider>& collider : currentWgo->GetSceneObject()->GetComponentsInChildren<Collider>()) {
        // Blocking areas can share the build area layer, but they offer no place to build on and
        // so are passed over.
        if (collider->Layer() != MireConsts::Layers::BUILD_AREA || collider->GetComponent<PlacementBlockingArea>())
            continue;
        for (const Ref<WgoData>& inside : zone->GetWgoDataByRect(ToRect(collider->GetBounds()))) occupants.Add(inside);
    }
    for (const Ref<WgoData>& occupant : occupants) {
        if (Wgo::IsOccupyingWgoOnBuildArea(occupant, record->UniqueId(), placeDef, false)) return true;
    }
    return false;
}

void RemovePointer::OnSelectionChanged(const Ref<IBuildRemovable>& selection) {
    // Kept from the moment of selection, so ConfirmSelection can still run the expressions
    // afterwards. A selection that isn't a Wgo or has no removal entry leaves it empty.
    currentSelectedBuildingDef = RemovalDefinitionOf(TryGetWgo(selection));
}

void RemovePointer::AddPersistentSelection(List<Rect>& rects, List<Ref<IBuildRemovable>>& tintTargets) {
    for (const auto& [removable, rect] : markedForRemovingObjectRects) {
        rects.Add(rect);
        tintTargets.Add(removable);
    }
}

void RemovePointer::OnSelectionDisabled() {
    // The map is static, so this clears the marks for every remove pointer. The destroy crafts
    // themselves are not touched.
    markedForRemovingObjectRects.Clear();
    currentSelectedBuildingDef = nullptr;
}

// Upgrades

REFLECT(UpgradeBuildPointer, WgoBuildPointer) {}

bool UpgradeBuildPointer::TryDoBuildAction() {
    if (!shownAsActive) return false;
    // The target is found before anything is paid: without a covered area there is nothing to upgrade.
    const Ref<BuildController> controller = BuildController::Registered();
    const Ref<BuildArea> area = controller ? controller->CurrentFullCoverSoftHintArea() : nullptr;
    // The upgraded building is the one that owns the hinted area, and it is found even when it is
    // inactive in the scene.
    const Ref<Wgo> upgraded = area ? area->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
    if (!upgraded || !upgraded->Data()) return false;
    TakeResources();
    const Ref<BuildingDef> definition = buildData ? buildData->definition : nullptr;
    if (definition) {
        // The expressions get the standing building's record, which is how the upgrade takes
        // effect without a new object.
        for (const Ref<MireExpression>& expression : definition->expressionAfterBuilding)
            expression->EvaluateBool(upgraded->Data());
    }
    return true;
}

}  // namespace hollowmere

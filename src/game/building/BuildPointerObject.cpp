/*
 * Keeps the selection cells that lie under a build preview and turns the pointer's verdict into
 * their colours. The pointer pushes shownAsActive into its cells, and each cell stores that
 * verdict and repaints its sprite from one of two colour pairs. Other methods hide and restore the
 * cells, destroy them, or derive centres from where they stand. The loops over the shared cell
 * list test each entry before using it, so a null entry is skipped.
 */
#include "game/building/BuildPointerObject.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/building/BuildGrid3D.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildSelectionCell.h"

namespace hollowmere {

REFLECT(BuildPointerObject, Behaviour) {}

void BuildPointerObject::Init(Ref<BuildData> entry, std::string zoneId) {
    buildData = std::move(entry);
    worldZoneId = std::move(zoneId);
}

bool BuildPointerObject::IsBuffCell(const Ref<BuildSelectionCell>& cell) { return Is<BuffCell>(cell); }

void BuildPointerObject::UpdateSelectionCellsState() { UpdateCellStatus(); }

void BuildPointerObject::UpdateCellStatus() {
    for (const Ref<BuildSelectionCell>& cell : cells) {
        if (cell) cell->SetIsAvailableForBuild(shownAsActive);
    }
}

void BuildPointerObject::UseMoveCellColors() {
    for (const Ref<BuildSelectionCell>& cell : cells) {
        // Buff cells keep their usual colours during a move, because they show a bonus's reach and
        // not the spot to build on.
        if (cell && !IsBuffCell(cell)) cell->UseMoveColors();
    }
}

void BuildPointerObject::ClearSelectionCells() {
    for (const Ref<BuildSelectionCell>& cell : cells) {
        // The whole scene object goes, not just the cell behaviour. The list is emptied afterwards
        // so that later loops do not meet destroyed cells.
        if (cell) Destroy(cell->GetSceneObject());
    }
    cells.Clear();
}

// Gives the middle of the box around the cells' positions, not their average: cells at x 0, 1 and
// 4 give 2. Without cells the result is the zero vector.
Vector3 BuildPointerObject::GetCellsCenterLocal() const {
    bool started = false;
    Bounds box;
    for (const Ref<BuildSelectionCell>& cell : cells) {
        if (!cell) continue;
        const Vector3 local = cell->GetTransform()->LocalPosition();
        if (!started) {
            // The box must start at the first cell. Starting at the origin would pull the centre
            // towards it: cells at x 2 and 4 would give 2 instead of 3.
            box = Bounds(local, {});
            started = true;
        } else {
            box.Encapsulate(local);
        }
    }
    return started ? box.center : Vector3();
}

void BuildPointerObject::SetVisibleSelectionCells(bool isVisible) {
    if (!isVisible) {
        previouslyActiveCells.Clear();
        for (const Ref<BuildSelectionCell>& cell : cells) {
            if (!cell || IsBuffCell(cell) || !cell->GetSceneObject()->IsActiveSelf()) continue;
            // Remembering just the cells that are on now keeps duplicates that were already
            // switched off from appearing when the cells are shown again.
            previouslyActiveCells.Add(cell);
            cell->GetSceneObject()->SetActive(false);
        }
        return;
    }
    for (const Ref<BuildSelectionCell> cell : previouslyActiveCells) {
        if (cell) cell->GetSceneObject()->SetActive(true);
    }
    previouslyActiveCells.Clear();
}

Bounds BuildPointerObject::GetWorldRoundedBounds() const {
    Bounds world = roundedBounds;
    // Only the position is applied; the pointer's rotation and scale do not change the box.
    world.center = world.center + GetTransform()->Position();
    return world;
}

List<Ref<PreSetModuleBuildView>> BuildPointerObject::PreSetModuleBuildViews() {
    const Ref<BuildManager> manager = BuildManager::Registered();
    const Ref<BuildController> controller = manager ? manager->GetBuildController() : nullptr;
    const Ref<BuildLayout> layout = controller ? controller->GetBuildLayout() : nullptr;
    const Ref<BuildGrid3D> grid = layout ? layout->GetBuildGrid3D() : nullptr;
    List<Ref<PreSetModuleBuildView>> views;
    if (!grid) return views;
    for (const Ref<PreSetModuleBuildView> view : grid->PreSetModuleBuildViews()) {
        if (view) views.Add(view);
    }
    return views;
}

Vector3 BuildPointerObject::GetObjectCenterLocal() const {
    const Ref<Transform> own = GetTransform();
    // The box starts at the pointer's own position, so that point always counts towards the
    // centre, and without cells the offset is zero.
    Bounds box(own->Position(), {});
    for (const Ref<BuildSelectionCell>& cell : cells) {
        if (cell) box.Encapsulate(cell->SpriteBounds());
    }
    const Vector3 scale = own->WorldScale();
    // Undoes position, then rotation, then scale. Unrotated at x 10 with scale 2 and a box from 10
    // to 14, the centre 12 gives offset 2 and local x 1.
    const Vector3 offset = own->Rotation().Inverse() * (box.center - own->Position());
    return {offset.x / scale.x, offset.y / scale.y, offset.z / scale.z};
}

// One cell

REFLECT(BuildSelectionCell, Behaviour) {
    FIELD(spriteRenderer);
    FIELD(availableColor);
    FIELD(unavailableColor);
    FIELD(moveAvailableColor);
    FIELD(moveUnavailableColor);
    FIELD(spriteVariations);
    FIELD(spriteXZPixelShifts);
}

REFLECT(BuffCell, BuildSelectionCell) {}

REFLECT(CustomVisualCenterBuildPointer, Behaviour) {}

void BuildSelectionCell::SetIsAvailableForBuild(bool value) {
    isAvailableForBuild = value;
    ApplyColor();
}

void BuildSelectionCell::ApplyColor() {
    const Ref<SpriteRenderer> renderer = spriteRenderer;
    if (!renderer) return;
    if (useMoveColors) {
        renderer->color = isAvailableForBuild ? moveAvailableColor : moveUnavailableColor;
    } else {
        renderer->color = isAvailableForBuild ? availableColor : unavailableColor;
    }
}

void BuildSelectionCell::UseMoveColors() {
    useMoveColors = true;
    ApplyColor();
}

Bounds BuildSelectionCell::SpriteBounds() const {
    const Ref<SpriteRenderer> renderer = spriteRenderer;
    // Without a renderer the cell still counts as a point of zero size at its position.
    return renderer ? renderer->GetBounds() : Bounds(GetTransform()->Position(), {});
}

void BuildSelectionCell::SetVariation(BuildSelectionCellVariation variation) {
    const Ref<SpriteRenderer> renderer = spriteRenderer;
    if (!renderer) return;
    // The enum value indexes both arrays, so their entries must stay in the enum's order.
    const int index = static_cast<int>(variation);
    renderer->sprite = spriteVariations[index];
    const Vector2Int shift = spriteXZPixelShifts[index];
    // Moves the sprite's transform, not the cell's, so probes from the cell stay in place. A shift
    // of (4, 8) pixels becomes x 0.04 and z 0.1.
    renderer->GetTransform()->SetLocalPosition(
        {static_cast<float>(shift.x) * 0.01f, 0, static_cast<float>(shift.y) * 0.0125f});
}

List<Ref<Collider>> BuildSelectionCell::OverlapBox(int layerMask, int maxHits) const {
    const QueryFilter filter(layerMask, Triggers::Collide, maxHits);
    return Physics::OverlapBox(GetTransform()->Position(), BuildConsts::CASTING_BOX_HALF_EXTENTS, {}, filter);
}

}  // namespace hollowmere

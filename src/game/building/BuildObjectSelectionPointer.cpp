/*
 * Finds the standing object under the cursor and shows it as picked with a tint, an outline and a
 * cursor image. UpdatePosition only stores the position; the next physics step probes there,
 * settles the current selection and redraws the highlight if something changed. TryDoBuildAction
 * then hands that selection to ConfirmSelection, which a subclass supplies together with CanSelect
 * and RefreshBlocked. Mouse and gamepad show the hover state differently: the mouse through
 * CursorController, the gamepad through a canvas built here. OnPointerDisable must run while the
 * tinted objects still exist, since it takes their tint off.
 */
#include "game/building/BuildObjectSelectionPointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

namespace Layers = MireConsts::Layers;

constexpr int HOVER_BUFFER = 20;
// Kept between probes in previousFoundState. That field starts at -1, which equals none of these
// three, so the first probe counts as a change and applies its cursor.
constexpr int NOTHING_FOUND = 0;
constexpr int ONLY_UNSELECTABLE = 1;
constexpr int SELECTABLE = 2;
constexpr float BLOCKED_TINT_AMOUNT = 0.4f;
constexpr int GAMEPAD_CURSOR_SORTING = 701;
const Color NO_TINT{1, 1, 1, 1};

// The probe also queries the world zone layer, and hits from that layer are dropped here.
bool IsHoverLayer(int layer) { return layer == Layers::BUILD_AREA || layer == Layers::OBSTACLES; }

// True for colliders the probe must look through: placement blockers, and build areas flagged to
// be left out of pointer placement. Without this such an area could be taken for the object under
// the cursor.
bool IsSkippedArea(const Ref<Collider>& collider) {
    if (collider->GetComponent<PlacementBlockingArea>()) return true;
    const Ref<BuildArea> area = collider->GetComponent<BuildArea>();
    return area && (area->foprceShowAsBuffAreaForPointerPlacement || area->ignoreForPointerPlacement);
}

// Flattens bounds onto the ground plane, so the rect's y is world z and its height is depth.
// Bounds with minimum (2, 0, 5) and size (3, 2, 1) give {2, 5, 3, 1}.
Rect ToRect(const Bounds& bounds) {
    const Vector3 min = bounds.Min();
    return {min.x, min.z, bounds.Size().x, bounds.Size().z};
}

}  // namespace

REFLECT(BuildObjectSelectionPointer, BuildPointerObject) {}

// Setting up and switching off

void BuildObjectSelectionPointer::SetupSelectionCells(const List<Ref<BuildSelectionCell>>&, const Ref<Transform>&) {
    // BuildPointer::Rotate calls this method again on the same object, so the flag keeps the
    // handler from being added twice.
    if (!subscribedToInput) {
        MireInput::OnInputChanged.Add(this, &BuildObjectSelectionPointer::HandleInputChanged);
        subscribedToInput = true;
    }
    Color::TryParse(HighlightColorHex(), selectionTintColor);
    Color::TryParse(unselectableTintColorHex, unselectableTintColor);
    RefreshBlocked();
    UpdateSelectionRect();
    // Has to follow UpdateSelectionRect, which sets the tint of formerly highlighted objects to 0
    // and would wipe the grey from one that is now blocked.
    TintBlocked();
    SetupGamepadCursor();
    UpdateGamepadCursorState();
}

void BuildObjectSelectionPointer::OnPointerDisable() {
    // Undoes what the pointer left outside itself: the cursor state, the tints, the input handler
    // and the gamepad canvas. The tints go first from both sets, because once these are cleared
    // nothing remembers which objects were coloured.
    CursorController::RemoveCursorState(Ref<ICursorChanger>(this));
    for (const Ref<IBuildRemovable>& each : highlighted) ApplySelectionTint(each, 0, NO_TINT);
    for (const Ref<IBuildRemovable>& each : blocked) ApplySelectionTint(each, 0, NO_TINT);
    highlighted.Clear();
    blocked.Clear();
    currentSelection = nullptr;
    // By now both sets are empty and the selection is null, so an override can't read the last
    // selection from them.
    OnSelectionDisabled();
    MireInput::OnInputChanged.Remove(this, &BuildObjectSelectionPointer::HandleInputChanged);
    subscribedToInput = false;
    DestroyGamepadCursor();
}

void BuildObjectSelectionPointer::OnDestroy() {
    // Covers an object destroyed without OnPointerDisable. After a normal disable the cursor
    // references are already null, and DestroyGamepadCursor finds nothing left to destroy.
    MireInput::OnInputChanged.Remove(this, &BuildObjectSelectionPointer::HandleInputChanged);
    DestroyGamepadCursor();
}

// Following the cursor

void BuildObjectSelectionPointer::UpdatePosition(Vector3 newPosition) {
    // No physics query here: several moves between two physics steps lead to one probe, at the
    // last position.
    position = newPosition;
    hoverCheckDue = true;
}

// The position marks the corner of a cell with the smallest x and the largest z, so the centre
// lies half a cell towards +x and -z. A cell of 1 by 1 gives (0.5, 0, -0.5). OnPhysicsStep applies
// the same offset in world space.
Vector3 BuildObjectSelectionPointer::GetCellsCenterLocal() const {
    return {BuildConsts::CELL_SIZE.x / 2, 0, -BuildConsts::CELL_SIZE.y / 2};
}

void BuildObjectSelectionPointer::OnPhysicsStep() {
    // With a still cursor nothing is probed, so an object that changes under it is noticed only
    // after the next UpdatePosition.
    if (!hoverCheckDue) return;
    hoverCheckDue = false;
    const Vector2 cell = BuildConsts::CELL_SIZE;
    UpdateHoverFromOverlapCenter({position.x + cell.x / 2, position.y + 0.01f, position.z - cell.y / 2});
}

// Reduces all overlapping colliders to one of the three found states, one candidate and one
// outline rect. The selection fields are written before the hook and the redraw, because both work
// from them.
void BuildObjectSelectionPointer::UpdateHoverFromOverlapCenter(Vector3 center) {
    const Vector3 half = BuildConsts::CASTING_BOX_HALF_EXTENTS;
    const QueryFilter filter(Layers::OBSTACLES_MASK | Layers::WORLD_ZONE_MASK | Layers::BUILD_AREA_MASK,
                             Triggers::Collide, HOVER_BUFFER);
    // Only a tenth of the casting box's half extents is used in x and z, so that neighbouring
    // cells are not picked up; the height stays full.
    const List<Ref<Collider>> hits = Physics::OverlapBox(center, {half.x * 0.1f, half.y, half.z * 0.1f}, {}, filter);

    int state = NOTHING_FOUND;
    Ref<IBuildRemovable> candidate;
    Bounds merged;
    for (const Ref<Collider>& hit : hits) {
        if (!hit || !IsHoverLayer(hit->Layer()) || IsSkippedArea(hit)) continue;
        const Ref<IBuildRemovable> removable = hit->GetComponentInParent<IBuildRemovable>(Inactive::Include);
        if (!removable) {
            // Something that can't be removed hides an unselectable object met earlier in the
            // list, but never a selectable one.
            if (state != SELECTABLE) state = NOTHING_FOUND;
            continue;
        }
        if (!IsFromCurrentWorldZone(removable)) continue;
        if (!CanSelect(removable)) {
            if (state != SELECTABLE) state = ONLY_UNSELECTABLE;
            continue;
        }
        // The first selectable hit replaces the default bounds and later ones extend them.
        // Encapsulating from the start would stretch the outline to whatever the default bounds
        // cover. When several objects qualify, the last hit becomes the candidate while the rect
        // spans them all.
        if (state == SELECTABLE) {
            merged.Encapsulate(hit->GetBounds());
        } else {
            merged = hit->GetBounds();
        }
        state = SELECTABLE;
        candidate = removable;
    }

    const Ref<IBuildRemovable> selection = state == SELECTABLE ? candidate : nullptr;
    const Rect rect = state == SELECTABLE ? ToRect(merged) : Rect();
    // Must be worked out before the fields are overwritten. The state is compared as well, since
    // moving from nothing to something unselectable leaves both the selection and the rect empty.
    const bool unchanged = selection == currentSelection && rect == currentSelectionRect && state == previousFoundState;
    currentSelection = selection;
    currentSelectionRect = rect;
    // Called after every probe, changed or not, and ahead of the redraw, so what an override
    // updates here is already in place when AddPersistentSelection runs.
    OnSelectionChanged(selection);
    if (!unchanged) UpdateSelectionRect();
    if (state != previousFoundState) {
        ApplyCursorHoverState(state);
        previousFoundState = state;
    }
}

bool BuildObjectSelectionPointer::IsFromCurrentWorldZone(const Ref<IBuildRemovable>& removable) {
    const Ref<Wgo> view = TryGetWgo(removable);
    const Ref<WorldZoneData> zone = view && view->Data() ? view->Data()->GetWorldZoneData() : nullptr;
    const Ref<BuildManager> manager = BuildManager::Registered();
    const Ref<WorldZone> buildZone = manager ? manager->GetWorldZone() : nullptr;
    // Without a view, a zone or a build zone there is nothing to compare, and the object is let
    // through; only a known mismatch rejects it.
    if (!view || !zone || !buildZone) return true;
    // Objects of this zone pass whatever zone is being built in.
    if (zone->id == RESURRECTION_ZONE_ID) return true;
    return zone == buildZone->Data() || zone->id == buildZone->Id();
}

// A removable is either the view itself or a component somewhere below it. Inactive parents count
// too, so a hidden view is still found; null means it belongs to no view.
Ref<Wgo> BuildObjectSelectionPointer::TryGetWgo(const Ref<IBuildRemovable>& removable) {
    if (const Ref<Wgo> view = As<Wgo>(removable)) return view;
    const Ref<Component> component = As<Component>(removable);
    return component ? component->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
}

// Outline and tint

void BuildObjectSelectionPointer::UpdateSelectionRect() {
    List<Rect> rects;
    List<Ref<IBuildRemovable>> tintTargets;
    // The persistent entries go in first, and AddCurrentSelection skips what is already listed, so
    // an object in both is tinted and outlined once.
    AddPersistentSelection(rects, tintTargets);
    if (currentSelection && CanSelect(currentSelection)) AddCurrentSelection(rects, tintTargets);

    const Ref<BuildController> controller = BuildController::Registered();
    // Runs with an empty list too, which is how an old outline is passed on as gone.
    if (const Ref<BuildLayout> layout = controller ? controller->GetBuildLayout() : nullptr)
        layout->UpdateSelection(rects);

    // The old tints go off before the new ones go on. In the reverse order an object that stays
    // selected would lose its tint at once.
    for (const Ref<IBuildRemovable>& each : highlighted) ApplySelectionTint(each, 0, selectionTintColor);
    highlighted.Clear();
    for (const Ref<IBuildRemovable>& target : tintTargets) {
        if (!target) continue;
        ApplySelectionTint(target, SelectionTintAmount(), selectionTintColor);
        highlighted.Add(target);
    }
}

void BuildObjectSelectionPointer::CollectSelectionGroup(const Ref<IBuildRemovable>& selection,
                                                        List<Ref<IBuildRemovable>>& group) {
    // By default the group is the selection alone. An override can add objects that should light
    // up along with it.
    if (selection) group.Add(selection);
}

void BuildObjectSelectionPointer::AddCurrentSelection(List<Rect>& rects, List<Ref<IBuildRemovable>>& tintTargets) {
    selectionGroup.Clear();
    CollectSelectionGroup(currentSelection, selectionGroup);
    // The probe's rect covers only the colliders under the cursor, while GetWgoRect covers the
    // whole view. Both are added unless equal, and a member without build-area colliders yields an
    // empty rect and is left out.
    if (!rects.Contains(currentSelectionRect)) rects.Add(currentSelectionRect);
    for (const Ref<IBuildRemovable>& member : selectionGroup) {
        if (!tintTargets.Contains(member)) tintTargets.Add(member);
        const Rect rect = GetWgoRect(TryGetWgo(member));
        if ((rect.width > 0 || rect.height > 0) && !rects.Contains(rect)) rects.Add(rect);
    }
}

Rect BuildObjectSelectionPointer::GetWgoRect(const Ref<Wgo>& wgo) {
    if (!wgo) return {};
    // Marks whether the bounds hold a real collider yet, so that the default value is never merged
    // in. Colliders spanning x 0 to 1 and x 2 to 3, both z 0 to 1, give {0, 0, 3, 1}.
    bool found = false;
    Bounds union_;
    for (const Ref<Collider>& collider : wgo->GetSceneObject()->GetComponentsInChildren<Collider>()) {
        if (collider->Layer() != Layers::BUILD_AREA) continue;
        if (found) {
            union_.Encapsulate(collider->GetBounds());
        } else {
            union_ = collider->GetBounds();
            found = true;
        }
    }
    return found ? ToRect(union_) : Rect();
}

// An amount of 0 removes the tint, whatever the colour. Removables without a view and views
// inactive in the scene are passed over.
void BuildObjectSelectionPointer::ApplySelectionTint(const Ref<IBuildRemovable>& removable, float amount, Color color) {
    const Ref<Wgo> view = TryGetWgo(removable);
    if (!view || !view->GetSceneObject()->IsActiveInHierarchy()) return;
    view->SetSelectionTint(color, amount);
}

void BuildObjectSelectionPointer::TintBlocked() {
    for (const Ref<IBuildRemovable>& each : blocked)
        ApplySelectionTint(each, BLOCKED_TINT_AMOUNT, unselectableTintColor);
}

// The build key

bool BuildObjectSelectionPointer::TryDoBuildAction() {
    // CanSelect is asked again because the object's state may have changed since the probe that
    // chose it.
    if (!currentSelection || !CanSelect(currentSelection)) return false;
    // A refused confirmation keeps the selection and only redraws it, so the player can press
    // again.
    if (!ConfirmSelection()) {
        UpdateSelectionRect();
        return false;
    }
    // The confirmed object may no longer be there to pick, so the selection is dropped before
    // anything is redrawn. RefreshBlocked then lets the subclass judge the remaining objects anew.
    currentSelection = nullptr;
    currentSelectionRect = {};
    RefreshBlocked();
    UpdateSelectionRect();
    TintBlocked();
    return true;
}

// Cursors

void BuildObjectSelectionPointer::ApplyCursorHoverState(int state) {
    // Removing first means that repeated calls don't pile up states for this pointer. With a
    // gamepad none is added, and the hover shows on the canvas image instead.
    CursorController::RemoveCursorState(Ref<ICursorChanger>(this));
    if (state == SELECTABLE && !MireInput::IsGamepadActive())
        CursorController::AddCursorState(HoverCursorType(), Ref<ICursorChanger>(this));
    RefreshGamepadCursorImage(state == SELECTABLE);
}

Ref<Sprite> BuildObjectSelectionPointer::TryCreateCursorSprite(CursorType type, Vector2& pivot) const {
    pivot = {0, 1};
    CursorConfiguration configuration;
    if (!CursorController::TryGetCursorConfiguration(type, configuration) || !configuration.sprite) return {};
    const Ref<Texture> texture = configuration.sprite;
    const Vector2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // The hot spot is measured from the top left and the pivot, as a fraction, from the bottom
    // left, so y is flipped. A hot spot of (8, 8) in a 32 by 32 texture gives (0.25, 0.75). When
    // no sprite can be made, the pivot stays at the top left corner.
    if (size.x > 0 && size.y > 0) pivot = {configuration.hotSpot.x / size.x, 1 - configuration.hotSpot.y / size.y};
    SpriteSettings settings;
    settings.pivot = pivot;
    settings.pixelsPerUnit = 100;
    return New<Sprite>(texture->GetPicture(), settings);
}

void BuildObjectSelectionPointer::SetupGamepadCursor() {
    defaultCursorSprite = TryCreateCursorSprite(CursorType::Default, defaultCursorPivot);
    // Without the default sprite no canvas is built and gamepadCursorReady stays false, which
    // turns the refresh and positioning methods into no-ops.
    if (!defaultCursorSprite) {
        Log::Error("{}: default cursor texture is missing on CursorController.", CursorObjectName());
        return;
    }
    actionCursorSprite = TryCreateCursorSprite(HoverCursorType(), actionCursorPivot);
    if (!actionCursorSprite) {
        // Both fields now share one sprite, and DestroyGamepadCursor compares them so as not to
        // destroy it twice.
        actionCursorSprite = defaultCursorSprite;
        actionCursorPivot = defaultCursorPivot;
    }
    const Ref<SceneObject> host = New<SceneObject>(CursorObjectName() + "GamepadCursor");
    host->AddComponent<RectTransform>();
    const Ref<Canvas> canvas = host->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(GAMEPAD_CURSOR_SORTING);
    canvas->SetReceivesPointer(false);
    const Ref<SceneObject> cursor = New<SceneObject>("Cursor", host->GetTransform());
    const Ref<RectTransform> rect = cursor->AddComponent<RectTransform>();
    const Ref<Image> image = cursor->AddComponent<Image>();
    image->SetPreserveAspect(true);
    // Anchored to the bottom left corner, so the anchored position can be set straight from the
    // cursor's screen coordinates.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    gamepadCursorCanvas = canvas;
    gamepadCursorRect = rect;
    gamepadCursorImage = image;
    // Set before the refresh below, which returns early while it is false.
    gamepadCursorReady = true;
    RefreshGamepadCursorImage(false);
}

void BuildObjectSelectionPointer::RefreshGamepadCursorImage(bool isHovering) {
    const Ref<Image> image = gamepadCursorImage;
    const Ref<RectTransform> rect = gamepadCursorRect;
    if (!gamepadCursorReady || !image || !rect) return;
    const bool action = isHovering && actionCursorSprite;
    image->SetSprite(action ? actionCursorSprite : defaultCursorSprite);
    // The pivot changes with the sprite so that the hot spot, not the picture's corner, stays on
    // the cursor position.
    rect->SetPivot(isHovering ? actionCursorPivot : defaultCursorPivot);
    image->SetNativeSize();
    const float scale = CursorController::GetSoftwareCursorScale();
    rect->SetLocalScale({scale, scale, 1});
}

void BuildObjectSelectionPointer::HandleInputChanged() { UpdateGamepadCursorState(); }

void BuildObjectSelectionPointer::UpdateGamepadCursorState() {
    // On a device switch the last found state is shown again in the new device's way, without
    // waiting for another probe.
    if (MireInput::IsGamepadActive()) {
        CursorController::RemoveCursorState(Ref<ICursorChanger>(this));
        RefreshGamepadCursorImage(previousFoundState == SELECTABLE);
    } else {
        ApplyCursorHoverState(previousFoundState);
    }
    UpdateGamepadCursorVisual();
}

void BuildObjectSelectionPointer::OnAfterFrame() { UpdateGamepadCursorVisual(); }

void BuildObjectSelectionPointer::UpdateGamepadCursorVisual() {
    const Ref<Canvas> canvas = gamepadCursorCanvas;
    if (!gamepadCursorReady || !canvas) return;
    const bool gamepad = MireInput::IsGamepadActive();
    // The canvas is shown only while the gamepad is in use; with the mouse there is no need to
    // position it.
    canvas->GetSceneObject()->SetActive(gamepad);
    if (!gamepad) return;
    const Ref<BuildController> controller = BuildController::Registered();
    // The controller's cursor is preferred, as it is the one build mode moves; the mouse position
    // stands in when no controller is registered.
    const Vector3 cursor = controller ? controller->LastCursorScreenPosition() : Vector3(Input::MousePosition(), 0);
    if (const Ref<RectTransform> rect = gamepadCursorRect) rect->SetAnchoredPosition({cursor.x, cursor.y});
}

void BuildObjectSelectionPointer::DestroyGamepadCursor() {
    // Destroying the canvas object takes its child image along. The sprites were created by this
    // object and belong to no scene object, so they need destroying separately.
    if (const Ref<Canvas> canvas = gamepadCursorCanvas) Destroy(canvas->GetSceneObject());
    gamepadCursorCanvas = nullptr;
    gamepadCursorRect = nullptr;
    gamepadCursorImage = nullptr;
    gamepadCursorReady = false;
    if (actionCursorSprite && actionCursorSprite != defaultCursorSprite) Destroy(actionCursorSprite);
    if (defaultCursorSprite) Destroy(defaultCursorSprite);
    actionCursorSprite = nullptr;
    defaultCursorSprite = nullptr;
}

}  // namespace hollowmere

/*
 * Carries a preview of a building under the cursor, decides whether it may stand there, and builds
 * it. SetTarget stores the preview and packs its cost into two callables. UpdatePosition then
 * moves the preview, and UpdateSelectionCellsState sets shownAsActive from the cost, the cells and
 * the rules of the area type; TryDoBuildAction relies on that flag. For full-cover placement the
 * area under the footprint is searched once and cached until it is invalidated. The move and
 * upgrade pointers build on these steps and replace some of them.
 */
#include "game/building/WgoBuildPointer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildGrid3D.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildSelectionCell.h"
#include "game/building/BuildingHUD.h"
#include "game/building/WorkbenchAdditionWorldIconPresenter.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
namespace Layers = MireConsts::Layers;

constexpr int CELL_PROBE_BUFFER = 20;
constexpr int ROTATION_PROBE_BUFFER = 10;
constexpr int COVER_AREA_BUFFER = 32;
constexpr int COVER_OCCUPANT_BUFFER = 64;
constexpr float COVER_TOLERANCE = 0.001f;
// Taken off the half extents of a slot, and so off both sides of each axis, to keep neighbours
// that merely touch its border from counting as occupants.
const Vector3 SLOT_SHRINK{0.01f, 0.0166667f, 0.0125f};

std::string GroupOf(const Ref<Wgo>& view) {
    const Ref<WGODef> definition = view && view->Data() ? view->Data()->Definition() : nullptr;
    return definition ? definition->wgoGroup : std::string();
}

// True for previews and for buildings lifted by a move, whether the view or the helper knows of
// the lift. Such objects don't hold the ground they seem to stand on. A view without data gives
// false.
bool IsTempOrLifted(const Ref<Wgo>& view) {
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    return record && (record->isTempObject || view->IsLiftedForMove() || BuildMoveHelper::IsLifted(record->UniqueId()));
}

// What one cell's probe has met so far.
struct CellMarks {
    // Set by a zone collider whose id is the pointer's worldZoneId. A cell that meets none is
    // refused under every area type.
    bool inZone = false;
    bool touchedArea = false;
    // Whether an area with the wanted id was met. Under Strict a later area with another id takes
    // this back.
    bool areaMatch = false;
    bool blocked = false;
    // Stops the walk over the hits after a Strict mismatch, so no further area can set areaMatch
    // again.
    bool ended = false;
};

}  // namespace

REFLECT(WgoBuildPointer, BuildPointerObject) {}

// The preview and its cost

void WgoBuildPointer::SetTarget(Ref<Wgo> newTarget, Ref<GameScene> scene, Ref<BuildingDef> definition,
                                std::optional<List<Ref<NeedItemData>>> itemNeeds, Ref<MultiInventory> multiInventory,
                                bool ignoreBuildCost) {
    target = newTarget;
    const Ref<WgoData> record = newTarget ? newTarget->Data() : nullptr;
    // A temporary preview is hung under the pointer and goes along with it. A target with a
    // lasting record keeps its parent here.
    if (newTarget && (!record || record->isTempObject)) newTarget->GetTransform()->SetParent(GetTransform());
    gameScene = scene;
    buildingDef = definition;
    hasCustomBuildArea = definition && !definition->customBuildAreaId.empty();

    if (ignoreBuildCost) {
        canTakeResources = {Unowned, [] { return true; }};
    } else {
        // Worked out anew on each call, so it follows the inventory and the building count as they
        // change. A missing inventory or a missing list of needs counts as having the items.
        canTakeResources = {
            this, [this, itemNeeds, multiInventory] {
                const bool hasItems = !multiInventory || !itemNeeds || multiInventory->HasItemsById(*itemNeeds);
                // The count must be below the maximum before building: with a limit of 3, a count
                // of 2 still allows one more and a count of 3 does not.
                const bool underLimit = !buildingDef || !buildingDef->HasLimits() ||
                                        buildingDef->currentLimitExpression->EvaluateInt() < buildingDef->limitMax;
                return hasItems && underLimit;
            }};
    }
    takeResourcesAction = {Unowned, [itemNeeds, multiInventory] {
                               if (multiInventory && itemNeeds) multiInventory->RemoveItems(*itemNeeds);
                           }};
}

// Without a stored check, as before SetTarget has run, the cost is no obstacle.
bool WgoBuildPointer::CanTakeResources() const { return !canTakeResources || canTakeResources(); }

void WgoBuildPointer::TakeResources() {
    if (takeResourcesAction) takeResourcesAction();
}

bool WgoBuildPointer::HasRotation() const {
    const Ref<Wgo> preview = target;
    return preview && preview->CanBeRotated();
}

void WgoBuildPointer::Rotate() {
    if (const Ref<Wgo> preview = target) preview->TryRotate(false);
}

void WgoBuildPointer::ShowHints() {
    const std::string action = buildData ? buildData->BuildActionLocaleId() : std::string("ui_build");
    BuildingHUD::DrawFor(target, HasRotation(), action);
}

// The move pointers override this to let in the areas of extensions that travel with the moved
// building.
bool WgoBuildPointer::IncludeForceShownAreaInPlacement(const Ref<BuildArea>&) const { return false; }

// Following the cursor

void WgoBuildPointer::UpdatePosition(Vector3 position) {
    if (const Ref<Wgo> preview = target; preview && preview->Data()) preview->Data()->SetPosition(position + offset);
    UpdateSelectionStuff();
    // The next UpdateSelectionCellsState may keep the cover cache and skip UpdateSelectionStuff,
    // which has just run for this position.
    fullCoverSoftQueryReusableForAvailability = true;
}

void WgoBuildPointer::UpdateCollider() {
    // The collider and its kinematic body are made once, while the centre and size below are set
    // again on every call to fit the current footprint.
    if (!triggerCollider) {
        triggerCollider = GetSceneObject()->AddComponent<BoxCollider>();
        const Ref<Rigidbody> body = GetSceneObject()->GetOrAddComponent<Rigidbody>();
        body->SetKinematic(true);
    }
    const Ref<BoxCollider> box = triggerCollider;
    box->SetCenter(GetObjectCenterLocal());
    box->SetSize({2 * roundedBounds.extents.x, 1, 2 * roundedBounds.extents.z});
    box->SetTrigger(true);
}

void WgoBuildPointer::OnTriggerEnter(const Ref<Collider>& other) {
    // A fighter walking in or out changes what the cells meet although the pointer hasn't moved,
    // so the state has to be worked out again.
    if (other && other->Layer() == Layers::FIGHTER) UpdateSelectionCellsState();
}

void WgoBuildPointer::OnTriggerExit(const Ref<Collider>& other) {
    if (other && other->Layer() == Layers::FIGHTER) UpdateSelectionCellsState();
}

// Whether it may stand here

void WgoBuildPointer::UpdateSelectionCellsState() {
    // The permission to reuse is read and then withdrawn, so it holds for one check. Calls that
    // come from elsewhere, such as the trigger events, start with an empty cache and refresh the
    // selection at the end.
    const bool reusedCoverQuery = fullCoverSoftQueryReusableForAvailability;
    if (!reusedCoverQuery) InvalidateFullCoverSoftQueryCache();
    fullCoverSoftQueryReusableForAvailability = false;

    // The checks run in turn and later ones are skipped after a failure: first the cost, then the
    // single cells, then the rules that concern the whole footprint.
    shownAsActive = CanTakeResources();
    for (const Ref<BuildSelectionCell>& cell : cells) {
        if (!shownAsActive) break;
        // Buff cells neither decide whether the building may stand here nor take the colour of the
        // result.
        if (!cell || IsBuffCell(cell)) continue;
        if (!IsCellClear(cell)) shownAsActive = false;
    }
    const AreaType areaType = buildingDef ? buildingDef->chooseCustomBuildAreaType : AreaType::None;
    if (shownAsActive && areaType == AreaType::FullCoverSoft && hasCustomBuildArea)
        shownAsActive = IsFullCoverSoftPlacementAllowed();
    if (shownAsActive && areaType == AreaType::FullCoverWithCount)
        shownAsActive = CountPreSetModulesInside() == buildingDef->fullCoveringCount;

    // The cells show the common result, not their own, so a single blocked cell marks the whole
    // footprint as unavailable.
    for (const Ref<BuildSelectionCell>& cell : cells) {
        if (cell && !IsBuffCell(cell)) cell->SetIsAvailableForBuild(shownAsActive);
    }
    for (const Ref<ModuleSlotArea> slot : moduleSlotAreas) {
        if (slot) slot->ApplyVisibility(shownAsActive);
    }
    if (!reusedCoverQuery) UpdateSelectionStuff();
}

bool WgoBuildPointer::IsCellClear(const Ref<BuildSelectionCell>& cell) const {
    const AreaType areaType = buildingDef ? buildingDef->chooseCustomBuildAreaType : AreaType::None;
    const std::string wantedId = buildingDef ? buildingDef->customBuildAreaId : std::string();
    const Ref<Wgo> preview = target;
    const List<Ref<Collider>> hits = cell->OverlapBox(overlapMask, CELL_PROBE_BUFFER);
    // An empty probe also means that the zone wasn't met, so the cell can't be used.
    if (hits.IsEmpty()) return false;

    CellMarks marks;
    for (const Ref<Collider>& hit : hits) {
        if (!hit) continue;
        const int layer = hit->Layer();
        // A fighter blocks under every area type, so this comes before the tests that let some
        // hits pass.
        if (layer == Layers::FIGHTER) {
            marks.blocked = true;
            break;
        }
        if (const Ref<WorldZone> zone = hit->GetComponent<WorldZone>()) {
            // Zone colliders are never obstacles. One of another zone is simply passed over and
            // leaves the mark as it was.
            if (zone->Id() == worldZoneId) marks.inZone = true;
            continue;
        }
        // The colliders in buildColliders are ignored, but after the fighter and zone tests, so
        // they can't hide either of those.
        if (buildColliders.Contains(hit)) continue;
        if (hit->GetComponent<PlacementBlockingArea>()) {
            if (PlacementBlockingArea::IsBlockingFor(hit, buildingDef, preview)) {
                marks.blocked = true;
                break;
            }
            continue;
        }
        if (const Ref<BuildArea> area = hit->GetComponent<BuildArea>()) {
            // Force-shown areas count neither for nor against the cell, which matters most under
            // Strict, where a foreign area would end the walk.
            if (forceShownColliders.Contains(hit)) continue;
            switch (areaType) {
                // For these types one area with the wanted id is enough, and others beside it do
                // no harm.
                case AreaType::Soft:
                case AreaType::FullCoverWithCount:
                    marks.touchedArea = true;
                    if (hasCustomBuildArea && area->Id() == wantedId) marks.areaMatch = true;
                    break;
                // Strict accepts no area with another id. If the wanted area is hit first and a
                // different one second, the match is taken back and the walk ends, so the order of
                // the hits doesn't change the result.
                case AreaType::Strict:
                    marks.touchedArea = true;
                    if (area->Id() == wantedId) {
                        marks.areaMatch = true;
                    } else {
                        marks.areaMatch = false;
                        marks.ended = true;
                    }
                    break;
                default: marks.touchedArea = true; break;
            }
            if (marks.ended) break;
            continue;
        }
        // Obstacles are left to IsFullCoverSlotFree, which tests the slot itself and not the cells
        // around it.
        if (areaType == AreaType::FullCoverSoft) continue;
        if (layer != Layers::OBSTACLES && layer != Layers::DROP && layer != Layers::BUILD_AREA) continue;
        // With None, whatever hit on these layers remains blocks the cell, without asking whose it
        // is.
        if (areaType == AreaType::None) {
            marks.blocked = true;
            break;
        }
        const Ref<Wgo> owner = hit->GetComponentInParent<Wgo>(Inactive::Include);
        // The preview itself, other previews and lifted buildings don't block, so a moved group
        // doesn't stand in its own way.
        if (owner && (owner == preview || IsTempOrLifted(owner))) continue;
        if (!buildingDef || !owner) {
            marks.blocked = true;
            break;
        }
        // The definition can name groups of buildings that it may overlap. An obstacle without an
        // owner has no group and has already blocked the cell above.
        if (buildingDef->ShouldIgnoreWgoGroupAsObstacle(GroupOf(owner))) continue;
        marks.blocked = true;
        break;
    }

    const bool clear = !marks.blocked && marks.inZone;
    switch (areaType) {
        case AreaType::None: return clear;
        case AreaType::Soft:
        // With a custom area id the match is required. Without one, touching some build area that
        // isn't force-shown is enough.
        case AreaType::FullCoverWithCount: return clear && (hasCustomBuildArea ? marks.areaMatch : marks.touchedArea);
        case AreaType::Strict: return clear && marks.areaMatch;
        case AreaType::FullCoverSoft: return clear && marks.touchedArea;
    }
    return false;
}

int WgoBuildPointer::CountPreSetModulesInside() const {
    const Bounds footprint = GetWorldRoundedBounds();
    int count = 0;
    for (const Ref<PreSetModuleBuildView>& view : PreSetModuleBuildViews()) {
        // Views that are only partly inside the footprint don't count.
        if (view->IsFullyInsideIn(footprint)) ++count;
    }
    return count;
}

// The full-cover slot under the preview

bool WgoBuildPointer::IsFullCoverSoftPlacementAllowed() {
    EnsureFullCoverSoftQueryCache();
    // Both are needed: the footprint covers a fitting area, and nothing else occupies that area.
    return cachedHasCoveredFullCoverSoftArea && cachedFullCoverSoftSlotFree;
}

// Resets the answers together with the flag, so a read that skips the query sees no area and no
// free slot, not those of an old position.
void WgoBuildPointer::InvalidateFullCoverSoftQueryCache() {
    fullCoverSoftQueryCached = false;
    cachedHasCoveredFullCoverSoftArea = false;
    cachedFullCoverSoftArea = nullptr;
    cachedFullCoverSoftSlotFree = false;
}

bool WgoBuildPointer::EnsureFullCoverSoftQueryCache() {
    if (fullCoverSoftQueryCached) return cachedHasCoveredFullCoverSoftArea;
    // Set before the search, so a result of no area is remembered too and the physics query isn't
    // repeated.
    fullCoverSoftQueryCached = true;
    cachedHasCoveredFullCoverSoftArea = false;
    cachedFullCoverSoftArea = nullptr;
    cachedFullCoverSoftSlotFree = false;
    const bool isFullCover = buildingDef && buildingDef->chooseCustomBuildAreaType == AreaType::FullCoverSoft;
    if (!isFullCover || !hasCustomBuildArea) return false;

    const Bounds footprint = GetWorldRoundedBounds();
    const QueryFilter areas(Layers::BUILD_AREA_MASK, Triggers::Collide, COVER_AREA_BUFFER);
    for (const Ref<Collider>& hit : Physics::OverlapBox(footprint.center, footprint.extents, {}, areas)) {
        const Ref<BuildArea> area = hit ? hit->GetComponent<BuildArea>() : nullptr;
        if (!area || area->Id() != buildingDef->customBuildAreaId) continue;
        // The footprint has to cover the area on x and z within the tolerance; overlapping a part
        // of it isn't enough. The first area that passes is taken and the rest are not looked at.
        if (!BuildController::FullyContainsXZ(footprint, hit->GetBounds(), COVER_TOLERANCE)) continue;
        cachedFullCoverSoftArea = area;
        cachedHasCoveredFullCoverSoftArea = true;
        break;
    }
    if (const Ref<BuildArea> area = cachedFullCoverSoftArea) cachedFullCoverSoftSlotFree = IsFullCoverSlotFree(area);
    return cachedHasCoveredFullCoverSoftArea;
}

bool WgoBuildPointer::IsFullCoverSlotFree(const Ref<BuildArea>& area) {
    const Ref<Collider> collider = area->GetCollider();
    // An area without a collider has no extent to test, so its slot counts as free.
    if (!collider) return true;
    const Ref<Wgo> preview = target;
    const Ref<Wgo> areaOwner = area->GetComponentInParent<Wgo>(Inactive::Include);
    const Bounds bounds = collider->GetBounds();
    // The lower bound of zero keeps a very thin slot from getting a negative extent: 0.005 - 0.01
    // on x becomes 0.
    const Vector3 halfExtents = Vector3::Max(bounds.extents - SLOT_SHRINK, Vector3::ZERO);
    const QueryFilter filter(Layers::OBSTACLES_MASK | Layers::DROP_MASK | Layers::BUILD_AREA_MASK, Triggers::Collide,
                             COVER_OCCUPANT_BUFFER);
    for (const Ref<Collider>& hit : Physics::OverlapBox(bounds.center, halfExtents, {}, filter)) {
        // Build areas and module slots mark places and don't fill them, so they are passed over
        // before the owner is asked for.
        if (!hit || hit->GetComponent<BuildArea>() || hit->GetComponent<ModuleSlotArea>()) continue;
        if (hit->GetComponent<PlacementBlockingArea>()) {
            if (PlacementBlockingArea::IsBlockingFor(hit, buildingDef, preview)) return false;
            continue;
        }
        const Ref<Wgo> owner = hit->GetComponentInParent<Wgo>(Inactive::Include);
        if (!owner) {
            // Without an owner, only a hit on the obstacle or drop layer fills the slot. The same
            // hit on the build area layer is ignored.
            if (hit->Layer() == Layers::OBSTACLES || hit->Layer() == Layers::DROP) return false;
            continue;
        }
        // The building that offers the slot may reach into it with its own colliders, so it isn't
        // counted as an occupant.
        if (owner == preview || owner == areaOwner) continue;
        if (!owner->Data() || IsTempOrLifted(owner)) continue;
        if (buildingDef && buildingDef->ShouldIgnoreWgoGroupAsObstacle(GroupOf(owner))) continue;
        return false;
    }
    return true;
}

// Building

bool WgoBuildPointer::TryDoBuildAction() {
    if (!shownAsActive) return false;
    TakeResources();
    const Ref<Wgo> preview = target;
    const Ref<GameScene> scene = gameScene;
    if (!preview || !preview->Data() || !scene) return false;

    // From here on the record returned by the world is used, not the one passed in. The
    // expressions, the rotation and the parent link must act on the object that was really added.
    const Ref<WgoData> record = NetworkedWorld::AddWgoData(NewRecordLikePreview());
    if (!record) return false;
    // The view can be missing. TrySetCustomRotation and RefreshFullCoverSoftParentLink both return
    // at once in that case.
    const Ref<Wgo> built = GameScene::GetWgoViewGlobal(record->UniqueId());
    if (buildingDef) {
        for (const Ref<MireExpression>& expression : buildingDef->expressionAfterBuilding)
            expression->EvaluateBool(record);
    }
    TrySetCustomRotation(built);
    RefreshFullCoverSoftParentLink(built);
    // The tint and the selection are refreshed last, with the new building already in place, as
    // the pointer goes on after a successful build.
    UpdateUnbuffableObjectsTint();
    UpdateSelectionStuff();
    return true;
}

// The entry's object where the preview stands, turned and varied as the preview when it can be turned.
Ref<WgoData> WgoBuildPointer::NewRecordLikePreview() const {
    // The caller must have checked that the preview, its data and the scene exist, because they
    // are used here without a test.
    const Ref<Wgo> preview = target;
    const Ref<GameScene> scene = gameScene;
    const Ref<WgoData> record = New<WgoData>(buildData->WgoId(), preview->Data()->Position(), scene->Id());
    const Ref<WgoPartData> previewPart = preview->Data()->MainWgoPartData();
    // An index of -1 is taken as no rotation to copy, and the new record then keeps its own
    // default state. Otherwise the main part has to be created first, as there is nothing to write
    // the variation and rotation to before that.
    if (preview->CanBeRotated() && previewPart && previewPart->rotationIndex != -1) {
        record->TryCreateMainWgoPartData();
        if (const Ref<WgoPartData> part = record->MainWgoPartData()) {
            part->variationId = previewPart->variationId;
            part->rotationIndex = previewPart->rotationIndex;
        }
    }
    return record;
}

void WgoBuildPointer::RefreshFullCoverSoftParentLink(const Ref<Wgo>& builtWgo) {
    const bool isFullCover = buildingDef && buildingDef->chooseCustomBuildAreaType == AreaType::FullCoverSoft;
    const Ref<BuildController> controller = BuildController::Registered();
    // The area comes from the controller's current hint and not from this pointer's cover cache.
    const Ref<BuildArea> area = controller ? controller->CurrentFullCoverSoftHintArea() : nullptr;
    if (!isFullCover || !area || !builtWgo || !builtWgo->Data()) return;
    const Ref<Wgo> parent = area->GetComponentInParent<Wgo>(Inactive::Include);
    if (!parent || !parent->Data()) return;
    // The link is stored on both sides: the host lists the new building as an extension, and the
    // building names the host as its parent. Code that removes one side has to remove the other.
    parent->Data()->AddWorkbenchExtension(builtWgo->Data()->UniqueId());
    builtWgo->Data()->AddWorkbenchParent(parent->Data()->UniqueId());
}

void WgoBuildPointer::TrySetCustomRotation(const Ref<Wgo>& builtWgo) {
    if (!builtWgo || !builtWgo->Data()) return;
    const Bounds footprint = GetWorldRoundedBounds();
    // Probes a quarter of the footprint's half extents, so only areas under its middle count. A
    // footprint 4 wide has a half extent of 2 and is probed 0.5 to either side of its centre.
    const Vector3 halfExtents(footprint.extents.x * 0.25f, 0.5f, footprint.extents.z * 0.25f);
    const QueryFilter areas(Layers::BUILD_AREA_MASK, Triggers::Collide, ROTATION_PROBE_BUFFER);
    const List<Ref<Collider>> hits = Physics::OverlapBox(footprint.center, halfExtents, {}, areas);
    const Ref<WgoPartData> part = builtWgo->Data()->MainWgoPartData();
    for (const Ref<Collider>& hit : hits) {
        const Ref<BuildArea> area = hit ? hit->GetComponent<BuildArea>() : nullptr;
        if (!area || !area->HasRotationRequirement() || !part) continue;
        // The variation stays and just the rotation follows the area. If several areas under the
        // middle ask for a rotation, they are applied in turn.
        part->TryApplyState(builtWgo->Data()->UniqueId(), part->variationId, area->RotationRequirement());
    }
}

void WgoBuildPointer::ReleaseTargetToScene() {
    const Ref<Wgo> preview = target;
    // A temporary preview stays under the pointer. A target with a lasting record is moved out, so
    // it doesn't share the pointer's fate.
    if (!preview || !preview->Data() || preview->Data()->isTempObject) return;
    Ref<GameScene> scene = gameScene;
    // If the pointer has no scene, the player's current one is used. With neither, the parent
    // stays as it is.
    if (!scene) {
        if (const Ref<PlayerController> player = MainGame::GetPlayerController()) scene = player->CurrentGameScene();
    }
    // Keeping the world transform leaves the building standing where it is while its parent
    // changes.
    if (scene) preview->GetTransform()->SetParent(scene->GetTransform(), Keep::World);
}

void WgoBuildPointer::ClearSelectionCells() {
    buildColliders.Clear();
    forceShownColliders.Clear();
    buffCells.Clear();
    buffUsageRects.Clear();
    selectionRects.Clear();
    // The cached cover result belongs to the old footprint and goes with the cells, and so does
    // the permission to reuse it.
    InvalidateFullCoverSoftQueryCache();
    fullCoverSoftQueryReusableForAvailability = false;
    BuildPointerObject::ClearSelectionCells();
}

void WgoBuildPointer::OnPointerDisable() {
    ClearSelectionTint();
    WorkbenchAdditionWorldIconPresenter::Clear();
    // The publish state is reset along with the icons, so that it doesn't go on describing icons
    // that have just been cleared.
    ResetAdditionWorldIconPublishState();
    InvalidateFullCoverSoftQueryCache();
    fullCoverSoftQueryReusableForAvailability = false;
    moduleSlotAreas.Clear();
}

}  // namespace hollowmere

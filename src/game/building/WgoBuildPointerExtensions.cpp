/*
 * Works out whether the preview is an extension, a workbench that takes extensions or neither, and
 * turns that role into outlines, icons and tints. UpdateSelectionStuff empties the shared rect and
 * host buffers, fills them by physics queries, hands the rects to the build layout and then
 * updates the icons. The icon step reads overlappingHostsBuffer, so the host search has to come
 * first. The grey tint and the grid's list of allowed extensions are set apart from this refresh,
 * by methods that SetupSelectionCells calls.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/building/BuildGrid3D.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildSelectionCell.h"
#include "game/building/WgoBuildPointer.h"
#include "game/building/WorkbenchAdditionWorldIconPresenter.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/GardenTabletWorldIconLogic.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

// What the placement pointer shows while an extension or a workbench that takes extensions is placed: the hosts it
// would join, icons above the possible hosts, and grey over whatever cannot take it.

namespace hollowmere {
namespace {

using Role = WgoBuildPointer::BuildPointerRole;
namespace Layers = MireConsts::Layers;

constexpr int QUERY_BUFFER = 10;
constexpr float BLOCKED_TINT_AMOUNT = 0.4f;
constexpr float PLOT_ICON_Y_OFFSET = -0.5f;
// The second number applies to z. Taking a little off the half extents keeps areas that merely
// share an edge from counting as overlapping.
const Vector2 SHRINK_XZ{0.01f, 0.0125f};

// Null while the manager, its controller or the layout is missing; callers then skip their work.
Ref<BuildLayout> CurrentLayout() {
    const Ref<BuildManager> manager = BuildManager::Registered();
    const Ref<BuildController> controller = manager ? manager->GetBuildController() : nullptr;
    return controller ? controller->GetBuildLayout() : nullptr;
}

Ref<WorldZone> ManagerZone() {
    const Ref<BuildManager> manager = BuildManager::Registered();
    return manager ? manager->GetWorldZone() : nullptr;
}

// Accepts a null view and a view without a record, and gives null for both, so callers can pass
// the result of a parent search straight in.
Ref<WGODef> DefinitionOf(const Ref<Wgo>& view) { return view && view->Data() ? view->Data()->Definition() : nullptr; }

// Equal counts and one-way containment are enough, because a set holds no duplicates. {A, B}
// against {A, C} has equal counts but fails on B.
bool SameHosts(const OrderedSet<Weak<Wgo>>& a, const OrderedSet<Weak<Wgo>>& b) {
    if (a.Count() != b.Count()) return false;
    for (const Weak<Wgo>& each : a) {
        if (!b.Contains(each)) return false;
    }
    return true;
}

// World z becomes the rect's y, and depth becomes its height.
Rect ToRect(const Bounds& bounds) {
    const Vector3 min = bounds.Min();
    return {min.x, min.z, bounds.Size().x, bounds.Size().z};
}

Vector3 ShrunkXZ(Vector3 extents) {
    return {std::max(0.0f, extents.x - SHRINK_XZ.x), extents.y, std::max(0.0f, extents.z - SHRINK_XZ.y)};
}

}  // namespace

// Who the preview is

std::pair<std::string, Ref<WGODef>> WgoBuildPointer::GetPlacingWgo() const {
    // The building's id comes first; the preview's own record supplies one when there is no
    // building or its id is empty.
    std::string id = buildingDef ? buildingDef->wgoId : std::string();
    const Ref<Wgo> preview = target;
    if (id.empty() && preview && preview->Data()) id = preview->Data()->id;
    const Ref<GameBalance> balance = GameBalance::Me();
    if (id.empty() || !balance) return {id, nullptr};

    const std::string previewId = buildingDef ? buildingDef->customWgoPlacePreview : std::string();
    if (!previewId.empty()) {
        const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(previewId);
        // A custom preview replaces the building's id only if it leads to a workbench that uses
        // extensions or is an extension itself. Otherwise the search goes on with the plain id.
        if (logic &&
            (balance->workbenchesWhichUseExtensions.Contains(logic) || balance->IsWorkbenchExtensionId(previewId)))
            return {previewId, logic};
    }
    const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(id);
    if (!logic) return {id, nullptr};
    // Returns the id of the logic definition rather than the one asked for, so later comparisons
    // with placed records use that id.
    if (balance->workbenchesWhichUseExtensions.Contains(logic) || balance->IsWorkbenchExtensionId(logic->id))
        return {logic->id, logic};
    return {id, logic};
}

// Needs GameBalance to exist; UpdateSelectionStuff checks this before calling. The workbench test
// comes first, so a definition that fits both tests is treated as a parent. The sets are returned
// by value, so a later reset of the buffer does not change what the caller holds.
std::pair<Role, OrderedSet<Ref<WGODef>>> WgoBuildPointer::GetPointerRoleAndEligibleDefs(
    const std::string& placingId, const Ref<WGODef>& placingDefinition) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (placingDefinition && balance->workbenchesWhichUseExtensions.Contains(placingDefinition))
        return {Role::ExtensionParent, balance->workbenchesWhichUseExtensions};
    if (!balance->IsWorkbenchExtensionId(placingId)) return {Role::None, balance->workbenchesWhichUseExtensions};

    // The lookup runs again only when the placing id changes. The key is stored even if no parents
    // are found, so an empty result is remembered too.
    if (extensionParentDefsBufferForId != placingId) {
        extensionParentDefsBufferForId = placingId;
        extensionParentDefsBuffer.Clear();
        List<Ref<WGODef>> parents;
        balance->TryGetParentWorkbenchDefsForExtension(placingId, parents);
        for (const Ref<WGODef>& parent : parents) {
            if (parent) extensionParentDefsBuffer.Add(parent);
        }
    }
    // An extension without listed parents is matched against the whole set of workbenches that use
    // extensions.
    if (extensionParentDefsBuffer.IsEmpty()) return {Role::Extension, balance->workbenchesWhichUseExtensions};
    return {Role::Extension, extensionParentDefsBuffer};
}

// The refresh on every move

void WgoBuildPointer::UpdateSelectionStuff() {
    const Ref<BuildLayout> layout = CurrentLayout();
    if (!layout) return;
    // These buffers belong to one refresh; anything left in them would outline hosts from the
    // previous position.
    buffUsageRects.Clear();
    selectionRects.Clear();
    overlappingHostsBuffer.Clear();
    // The cached slot answer belongs to the previous position, and AddFullCoverSlotHost below asks
    // for it again.
    InvalidateFullCoverSoftQueryCache();
    if (!GameBalance::Me()) {
        // The lists are empty here, so the layout receives an empty selection in place of the last
        // one.
        layout->UpdateSelection(selectionRects, buffUsageRects);
        WorkbenchAdditionWorldIconPresenter::Clear();
        ResetAdditionWorldIconPublishState();
        return;
    }

    const auto [placingId, placingDefinition] = GetPlacingWgo();
    const auto [role, eligible] = GetPointerRoleAndEligibleDefs(placingId, placingDefinition);
    if (role == Role::Extension) AddFullCoverSlotHost(eligible);
    // A workbench is the receiving side, so the search runs the other way, from its build areas to
    // the buff areas of extensions. buffUsageRects stays empty in this branch.
    if (role == Role::ExtensionParent) {
        AddOverlappingExtensions();
        layout->UpdateSelection(selectionRects, buffUsageRects);
        UpdateAdditionWorldIcons(role, placingId);
        return;
    }
    // Role None passes through here as well, with the set of workbenches that use extensions, so
    // its buff cells can still outline hosts although it gets no icons.
    if (!buffCells.IsEmpty() && !eligible.IsEmpty()) {
        FillBuffUsageRects(eligible);
        for (const Ref<Wgo> host : overlappingHostsBuffer) {
            const Rect rect = GetBuildAreaRect(host);
            if (rect.width > 0 || rect.height > 0) selectionRects.Add(rect);
        }
        // Has to follow FillBuffUsageRects, because it skips hosts already in
        // overlappingHostsBuffer.
        if (role == Role::Extension) AddConnectedParents(placingId, eligible);
    }
    layout->UpdateSelection(selectionRects, buffUsageRects);
    UpdateAdditionWorldIcons(role, placingId);
}

void WgoBuildPointer::AddRectOnce(const Rect& rect) {
    // An empty rect means that no build area was found. A rect with just one side at zero is still
    // kept.
    if (rect.width <= 0 && rect.height <= 0) return;
    if (!selectionRects.Contains(rect)) selectionRects.Add(rect);
}

void WgoBuildPointer::AddFullCoverSlotHost(const OrderedSet<Ref<WGODef>>& eligible) {
    // This question has to come before cachedFullCoverSoftArea is read, since the refresh has just
    // invalidated the cache.
    if (!IsFullCoverSoftPlacementAllowed()) return;
    const Ref<BuildArea> area = cachedFullCoverSoftArea;
    const Ref<Wgo> host = area ? area->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
    if (!IsEligibleWorldIconHost(host) || !eligible.Contains(DefinitionOf(host))) return;
    overlappingHostsBuffer.Add(host);
    AddRectOnce(GetBuildAreaRect(host));
}

void WgoBuildPointer::AddOverlappingExtensions() {
    const Ref<WGODef> definition = DefinitionOf(target);
    const std::string parentId = definition ? definition->id : std::string();
    // The allowed ids depend on the parent id alone, so they are fetched again only when the
    // preview's definition changes, not on each move.
    if (cachedAllowedExtensionIdsForParentId != parentId) {
        cachedAllowedExtensionIdsForParentId = parentId;
        cachedAllowedExtensionIds = GameBalance::Me()->GetAllowedExtensionIdsForParentWorkbench(parentId);
    }
    const QueryFilter buffs(Layers::BUFF_AREA_MASK, Triggers::Collide, QUERY_BUFFER);
    for (const Ref<Collider>& own : buildColliders) {
        if (!own || own->Layer() != Layers::BUILD_AREA) continue;
        Vector3 center = own->GetBounds().center;
        Vector3 halfExtents = own->GetBounds().extents;
        // A box is measured from its own size, because the query below applies the rotation
        // itself. A 2 by 1 box turned by 90 degrees has world bounds of 1 by 2; turning those
        // again would give the wrong shape, while half extents of 1 and 0.5 come out right.
        if (const Ref<BoxCollider> box = As<BoxCollider>(own)) {
            center = own->GetTransform()->TransformPoint(box->Center());
            const Vector3 scale = own->GetTransform()->WorldScale();
            // A mirrored object has a negative scale, which would give negative extents: size 2 at
            // scale -1 must still give 1.
            halfExtents = {std::abs(box->Size().x * scale.x) / 2, std::abs(box->Size().y * scale.y) / 2,
                           std::abs(box->Size().z * scale.z) / 2};
        }
        const Quaternion rotation = own->GetTransform()->Rotation();
        for (const Ref<Collider>& hit : Physics::OverlapBox(center, ShrunkXZ(halfExtents), rotation, buffs)) {
            const Ref<Wgo> owner = hit ? hit->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
            const Ref<WGODef> ownerDefinition = DefinitionOf(owner);
            // Buff areas of unrelated objects are dropped here, as are owners without a record.
            if (!ownerDefinition || !cachedAllowedExtensionIds.Contains(ownerDefinition->id)) continue;
            // One extension may be hit through several areas; the set and AddRectOnce keep a
            // single entry for it.
            overlappingHostsBuffer.Add(owner);
            AddRectOnce(GetBuildAreaRect(owner));
        }
    }
}

void WgoBuildPointer::FillBuffUsageRects(const OrderedSet<Ref<WGODef>>& eligible) {
    const Ref<Wgo> preview = target;
    const Vector2 cell = BuildConsts::CELL_SIZE;
    for (const Ref<BuffCell>& buffCell : buffCells) {
        if (!buffCell) continue;
        bool counts = false;
        for (const Ref<Collider>& hit : buffCell->OverlapBox(Layers::BUILD_AREA_MASK, QUERY_BUFFER)) {
            // Hits on the preview's counted areas are dropped here. ScanFootprint leaves some of
            // its areas out of buildColliders, so the owner is compared with the preview as well.
            if (!hit || buildColliders.Contains(hit)) continue;
            const Ref<Wgo> owner = hit->GetComponentInParent<Wgo>(Inactive::Include);
            if (!owner || owner == preview || !eligible.Contains(DefinitionOf(owner))) continue;
            overlappingHostsBuffer.Add(owner);
            // The loop goes on after a match, because further hits may belong to other hosts that
            // need an outline and an icon state too.
            counts = true;
        }
        if (!counts) continue;
        const Vector3 center = buffCell->GetTransform()->Position();
        // The rect starts at the cell's lowest corner: a cell 0.4 wide centred at x 2 starts at
        // 1.8.
        buffUsageRects.Add({center.x - cell.x / 2, center.z - cell.y / 2, cell.x, cell.y});
    }
}

// Outlines the hosts that placed copies of the same extension already reach. They get a rect but
// do not join overlappingHostsBuffer, so their icons are not marked as in range of the preview.
void WgoBuildPointer::AddConnectedParents(const std::string& placingId, const OrderedSet<Ref<WGODef>>& eligible) {
    const Ref<WorldZone> zone = ManagerZone();
    if (!zone) return;
    for (const Ref<Wgo> placed : zone->Wgos()) {
        if (!placed || !placed->Data() || placed->Data()->id != placingId) continue;
        for (const Ref<Collider>& buff : placed->GetSceneObject()->GetComponentsInChildren<Collider>()) {
            if (buff->Layer() != Layers::BUFF_AREA) continue;
            const QueryFilter areas(Layers::BUILD_AREA_MASK, Triggers::Collide, QUERY_BUFFER);
            const List<Ref<Collider>> hits = Physics::OverlapBox(
                buff->GetBounds().center, GetBuffAreaOverlapHalfExtents(buff), buff->GetTransform()->Rotation(), areas);
            for (const Ref<Collider>& hit : hits) {
                const Ref<Wgo> owner = hit ? hit->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
                // Hosts under the preview were outlined by the refresh before this call.
                if (!owner || !eligible.Contains(DefinitionOf(owner)) || overlappingHostsBuffer.Contains(owner))
                    continue;
                AddRectOnce(GetBuildAreaRect(owner));
            }
        }
    }
}

// The result is one box around the build areas, gaps included: areas from x 0 to 2 and from 3 to 4
// give x 0 and width 4. A null object, or one without such areas, gives an empty rect, which
// callers filter out.
Rect WgoBuildPointer::GetBuildAreaRect(const Ref<Wgo>& wgo) {
    if (!wgo) return {};
    bool found = false;
    Bounds union_;
    for (const Ref<Collider>& collider : wgo->GetSceneObject()->GetComponentsInChildren<Collider>()) {
        // Placement-blocking areas are left out, as in ScanFootprint, so the outline follows the
        // same rule as the footprint.
        if (collider->Layer() != Layers::BUILD_AREA || collider->GetComponent<PlacementBlockingArea>()) continue;
        if (found) {
            union_.Encapsulate(collider->GetBounds());
        } else {
            union_ = collider->GetBounds();
            found = true;
        }
    }
    return found ? ToRect(union_) : Rect();
}

Vector3 WgoBuildPointer::GetBuffAreaOverlapHalfExtents(const Ref<Collider>& collider) {
    return collider ? ShrunkXZ(collider->GetBounds().extents) : Vector3();
}

// Icons above the possible hosts

bool WgoBuildPointer::IsEligibleWorldIconHost(const Ref<Wgo>& wgo) const {
    // The preview must not count as its own host, and an object about to vanish should not receive
    // an icon.
    if (!wgo || wgo == Ref<Wgo>(target) || wgo->IsDespawning()) return false;
    const Ref<WgoData> record = wgo->Data();
    // Temporary objects and those lifted for a move are not standing in place, so they cannot act
    // as hosts.
    return record && !record->isTempObject && !BuildMoveHelper::IsLifted(record->UniqueId());
}

std::string WgoBuildPointer::GetAdditionWorldIconId(const std::string& wgoId) {
    // Needs GameBalance. The building's result icon is preferred; an id without a building gets a
    // name made from it, so "bench" gives "i_b_bench", and an empty id gets the placeholder.
    const Ref<BuildingDef> building = GameBalance::Me()->buildableWgos.GetOrDefault(wgoId);
    if (building) return building->BuildResultIcon();
    if (wgoId.empty()) return GameConsts::Icons::PLACEHOLDER_CRAFT_RESULT_ICON;
    return "i_b_" + wgoId;
}

void WgoBuildPointer::UpdateAdditionWorldIcons(Role role, const std::string& placingId) {
    const Ref<WorldZone> zone = ManagerZone();
    // Switching to an object without a role has to remove the icons of the previous one, and the
    // reset makes the next role publish from the start.
    if (role == Role::None || !zone) {
        WorkbenchAdditionWorldIconPresenter::Clear();
        ResetAdditionWorldIconPublishState();
        return;
    }
    // Runs before the comparison, because a rebuilt host list has to be published even if role, id
    // and overlap are the same.
    const bool rebuilt = RefreshEligibleIconHosts(role, placingId);
    const bool unchanged = hasPublishedIconState && !rebuilt && cachedIconRole == role &&
                           cachedIconPlacingWgoId == placingId &&
                           SameHosts(lastIconOverlapHosts, overlappingHostsBuffer);
    if (unchanged) return;
    cachedIconRole = role;
    cachedIconPlacingWgoId = placingId;
    // A copy is needed, since the next refresh clears overlappingHostsBuffer before the two are
    // compared.
    lastIconOverlapHosts = overlappingHostsBuffer;
    hasPublishedIconState = true;

    OrderedMap<Weak<Wgo>, WorkbenchAdditionWorldIconPresenter::State> states;
    const bool onPlots = role == Role::Extension && GardenTabletWorldIconLogic::IsGardenTablet(placingId);
    for (const Ref<Wgo> host : cachedEligibleIconHosts) {
        // Checked again because a cached host may have been lifted or removed since the list was
        // built.
        if (!IsEligibleWorldIconHost(host)) continue;
        const bool inRange = overlappingHostsBuffer.Contains(host);
        if (role == Role::Extension) {
            // When an extension is placed, the possible hosts show the icon of that extension.
            // When a workbench is placed, the extensions around it show their own icons instead.
            states.Set(host, {GetAdditionWorldIconId(placingId), inRange, onPlots, onPlots ? PLOT_ICON_Y_OFFSET : 0});
        } else {
            states.Set(host, {GetAdditionWorldIconId(host->Data()->id), inRange, false, 0});
        }
    }
    WorkbenchAdditionWorldIconPresenter::Replace(states);
}

// Returns true when the list was rebuilt, even if it came out empty. The zone must exist, which
// the caller has checked.
bool WgoBuildPointer::RefreshEligibleIconHosts(Role role, const std::string& placingId) {
    const Ref<WorldZone> zone = ManagerZone();
    const bool onPlots = role == Role::Extension && GardenTabletWorldIconLogic::IsGardenTablet(placingId);
    const bool sameKeys = cachedEligibleHostsRole == role && cachedEligibleHostsPlacingWgoId == placingId &&
                          cachedEligibleHostsZoneWgosVersion == zone->WgosVersion();
    // Garden tablets skip the cache, because the key does not cover what DoesTabletAffectPlot
    // answers. For them this returns true on each call, so the icons are published each time.
    if (!onPlots && sameKeys) return false;
    // The key is stored before the search, so for other extensions a failed parent lookup is not
    // repeated until the role, the id or the zone's version changes.
    cachedEligibleHostsRole = role;
    cachedEligibleHostsPlacingWgoId = placingId;
    cachedEligibleHostsZoneWgosVersion = zone->WgosVersion();
    cachedEligibleIconHosts.Clear();

    const Ref<GameBalance> balance = GameBalance::Me();
    if (role == Role::Extension) {
        List<Ref<WGODef>> parents;
        // There is no fallback to other workbenches here, unlike in GetPointerRoleAndEligibleDefs:
        // without known parents no icons are shown.
        if (!balance->TryGetParentWorkbenchDefsForExtension(placingId, parents)) return true;
        for (const Ref<Wgo> view : zone->Wgos()) {
            if (!IsEligibleWorldIconHost(view) || !parents.Contains(DefinitionOf(view))) continue;
            // For a tablet, a matching definition is not enough: the host must be a garden plot,
            // and the tablet must affect that very plot.
            if (onPlots && (!GardenBedNavigation::IsGardenPlot(view->Data()) ||
                            !GardenTabletWorldIconLogic::DoesTabletAffectPlot(placingId, view->Data())))
                continue;
            cachedEligibleIconHosts.Add(view);
        }
        return true;
    }
    // For a workbench the test is turned round: the candidates are placed extensions whose id it
    // allows.
    const OrderedSet<std::string> allowed = balance->GetAllowedExtensionIdsForParentWorkbench(placingId);
    for (const Ref<Wgo> view : zone->Wgos()) {
        const Ref<WGODef> definition = DefinitionOf(view);
        if (IsEligibleWorldIconHost(view) && definition && allowed.Contains(definition->id))
            cachedEligibleIconHosts.Add(view);
    }
    return true;
}

void WgoBuildPointer::ResetAdditionWorldIconPublishState() {
    // Without this flag, an update with the same role and hosts could be taken for unchanged and
    // skipped after the icons were cleared.
    hasPublishedIconState = false;
    cachedIconRole = Role::None;
    cachedIconPlacingWgoId.clear();
    lastIconOverlapHosts.Clear();
    cachedEligibleIconHosts.Clear();
    cachedEligibleHostsRole = Role::None;
    cachedEligibleHostsPlacingWgoId.clear();
    cachedEligibleHostsZoneWgosVersion = std::numeric_limits<int>::min();
    // The lookups go together with their keys; emptying a set but keeping its key would make the
    // empty set pass for a valid answer.
    extensionParentDefsBuffer.Clear();
    extensionParentDefsBufferForId.clear();
    cachedAllowedExtensionIds.Clear();
    cachedAllowedExtensionIdsForParentId.clear();
}

// Grey over what cannot take the extension, and which buff areas the grid draws

void WgoBuildPointer::ClearSelectionTint() {
    for (const Ref<Wgo> view : wgosShownAsInactiveWhenExtensionIsPlacing) {
        // An amount of 0 takes the tint off. Objects that have gone since they were tinted are
        // passed over.
        if (view) view->SetSelectionTint(Color(1, 1, 1, 1), 0);
    }
    wgosShownAsInactiveWhenExtensionIsPlacing.Clear();
    const Ref<Wgo> preview = target;
    // A target with a real record is an existing object being placed again, so its own tint is
    // cleared too; a temporary preview is left alone.
    if (preview && preview->Data() && !preview->Data()->isTempObject) preview->ClearSelectionTint();
}

void WgoBuildPointer::UpdateUnbuffableObjectsTint() {
    // The old tints go first, because the set that remembers them is filled anew below.
    ClearSelectionTint();
    const auto [placingId, placingDefinition] = GetPlacingWgo();
    List<Ref<WGODef>> parents;
    const Ref<WorldZone> zone = ManagerZone();
    // Something that is not an extension with known parents greys nothing, and by then the earlier
    // tint has already been removed.
    if (!zone || !GameBalance::Me()->TryGetParentWorkbenchDefsForExtension(placingId, parents)) return;
    for (const Ref<Wgo> view : zone->Wgos()) {
        // Objects are gathered first and tinted afterwards, so that whatever turns grey is on
        // record for ClearSelectionTint.
        if (view && !parents.Contains(DefinitionOf(view))) wgosShownAsInactiveWhenExtensionIsPlacing.Add(view);
    }
    for (const Ref<Wgo> view : wgosShownAsInactiveWhenExtensionIsPlacing) {
        if (view) view->SetSelectionTint(unDestroyableSelectionTintColor, BLOCKED_TINT_AMOUNT);
    }
}

void WgoBuildPointer::DoBuffDrawingLogic() {
    const Ref<BuildLayout> layout = CurrentLayout();
    const Ref<BuildGrid3D> grid = layout ? layout->GetBuildGrid3D() : nullptr;
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!grid || !balance || !Ref<Wgo>(target)) return;
    const auto [placingId, placingDefinition] = GetPlacingWgo();
    if (!placingDefinition) {
        // No definition passes nullopt, while a known object that is neither an extension nor a
        // workbench using them passes an empty set below. The grid receives these as two different
        // inputs, so they should not be merged.
        grid->SetAllowedExtensionWgoIds(std::nullopt);
        return;
    }
    OrderedSet<std::string> allowed;
    if (balance->IsWorkbenchExtensionId(placingId)) {
        // An extension allows just its own id, so the grid is given the areas of its own kind; a
        // workbench passes the ids of the extensions it accepts.
        allowed.Add(placingId);
    } else if (balance->workbenchesWhichUseExtensions.Contains(placingDefinition)) {
        allowed = balance->GetAllowedExtensionIdsForParentWorkbench(placingDefinition->id);
    }
    grid->SetAllowedExtensionWgoIds(allowed);
}

}  // namespace hollowmere

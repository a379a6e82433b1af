/*
 * Classifies one cell of the build grid into CellState flags. GetData copies what matters from the
 * definition and calls UpdateData, which fetches the colliders over the cell, lets ReadHit sort
 * each into zone, blocking area, build area or occupant, and gathers the findings in a
 * BuildCellProbe. Classify then turns the finished probe into flags, so no single hit decides the
 * state alone. Hits and per-collider facts come through BuildCellProbeCache, which shares them
 * between cells while a cache is open.
 */
#include "game/building/BuildCellData.h"

#include "engine/physics/Physics.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildCellProbeCache.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildMoveHelper.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
namespace Layers = MireConsts::Layers;

// An object picked up for moving still has its colliders in the world; this lets the walk pass
// over them, so that it does not obstruct its own new place.
bool IsLiftedOwner(const Ref<Wgo>& owner) {
    return owner && owner->Data() && BuildMoveHelper::IsLifted(owner->Data()->UniqueId());
}

// An owner without a record or definition yields an empty group instead of a null dereference.
std::string GroupOf(const Ref<Wgo>& owner) {
    const Ref<WGODef> definition = owner && owner->Data() ? owner->Data()->Definition() : nullptr;
    return definition ? definition->wgoGroup : std::string();
}

}  // namespace

// What the walk over one probe's hits has found so far.
struct BuildCellProbe {
    // Without a zone hit the cell stays at Empty, whatever else was found.
    bool inZone = false;
    bool busy = false;
    bool blockedByArea = false;
    bool buff = false;
    bool onBuildArea = false;
    bool areaMatch = false;
    // Starts true and is narrowed by each area, so it also holds when there was no area at all;
    // Classify therefore tests onBuildArea first.
    bool strictMatch = true;
    // Lets a FullCoverSoft building count a cell as free although something stands there.
    bool softOverride = false;
    bool selectionTarget = false;
    // Set when a selectable owner was found through its build area; occupants read later then
    // leave selectionTarget alone.
    bool markedBySelectableAreaOwner = false;
};

BuildCellData BuildCellData::GetData(Vector3 coords, const std::string&, const Ref<BuildingDef>& buildingDef,
                                     bool movableSelection) {
    BuildCellData cell;
    cell.coords = coords;
    cell.buildingDef = buildingDef;
    // Without a definition the type is None, so code that runs under another type may use
    // buildingDef unchecked.
    cell.chooseBuildAreaType = buildingDef ? buildingDef->chooseCustomBuildAreaType : AreaType::None;
    cell.hasCustomBuildAreaId = buildingDef && !buildingDef->customBuildAreaId.empty();
    cell.movableSelection = movableSelection;
    cell.UpdateData();
    return cell;
}

// While choosing what to move, movable objects count; otherwise removable ones do.
bool BuildCellData::IsSelectionTarget(const Ref<Wgo>& wgo) const {
    if (!wgo) return false;
    return movableSelection ? wgo->IsBuildMovable() : wgo->IsBuildRemovable();
}

// The cache keys the answer by owner alone, without movableSelection, so cells that share an open
// cache must share that mode.
bool BuildCellData::IsCachedSelectionTarget(const Ref<Wgo>& wgo) const {
    return BuildCellProbeCache::IsSelectionTarget(wgo, [this, &wgo] { return IsSelectionTarget(wgo); });
}

// Can be called again to classify the same cell anew: the slot, the extension parent and the
// extension list are reset first, because the walk only adds to them.
void BuildCellData::UpdateData() {
    slotArea = nullptr;
    containsExtensionParent = false;
    extensionList.Clear();

    const List<Ref<Collider>> hits = BuildCellProbeCache::HitsAt(coords);
    state = static_cast<int32_t>(CellState::Empty);
    if (hits.IsEmpty()) return;

    BuildCellProbe probe;
    for (const Ref<Collider>& hit : hits) ReadHit(hit, probe);
    state = Classify(probe);
}

void BuildCellData::ReadHit(const Ref<Collider>& collider, BuildCellProbe& probe) {
    if (!collider) return;
    const BuildHitFacts facts = BuildCellProbeCache::FactsOf(collider);
    // Zones are handled first, as their facts carry nothing but isZone.
    if (facts.isZone) {
        probe.inZone = true;
        return;
    }
    const int layer = collider->Layer();
    // The preview's own build areas must not offer ground to the building being placed.
    if (layer == Layers::BUILD_AREA && facts.isInPointerObject) return;
    // A blocking area is never read as an occupant or a build area: it either blocks this
    // definition or has no effect on the cell.
    if (facts.isBlockingArea) {
        if (buildingDef && PlacementBlockingArea::IsBlockingFor(collider, buildingDef, nullptr)) {
            probe.blockedByArea = true;
            probe.busy = true;
        }
        return;
    }
    if (layer == Layers::BUFF_AREA) probe.buff = true;
    if (const Ref<BuildArea> area = facts.area) {
        ReadBuildArea(area, facts, probe);
    } else {
        ReadOccupant(collider, facts, probe);
    }
}

void BuildCellData::ReadOccupant(const Ref<Collider>& collider, const BuildHitFacts& facts, BuildCellProbe& probe) {
    const int layer = collider->Layer();
    const Ref<Wgo> owner = facts.owner;
    if (!owner) {
        // A collider with no owning object still obstructs on these two layers; on others it is
        // ignored.
        if (layer == Layers::BUILD_AREA || layer == Layers::OBSTACLES) probe.busy = true;
        return;
    }
    // The preview, an object being moved and module slots do not occupy the cell.
    if (facts.isOwnerInPointerObject || IsLiftedOwner(owner) || facts.slotArea) return;
    if (buildingDef && buildingDef->ShouldIgnoreWgoGroupAsObstacle(GroupOf(owner))) return;
    // A buff collider records whose buff reaches the cell but takes up no room.
    if (layer == Layers::BUFF_AREA) {
        if (owner->Data()) extensionList.Add(owner->Data()->UniqueId());
        return;
    }
    probe.busy = true;
    if (chooseBuildAreaType == AreaType::FullCoverSoft && owner->Data()) {
        // An occupant listed for this very area id withdraws the override found so far, so the
        // cell counts as taken.
        const List<std::string>* listed =
            GameBalance::Me()->customBuildAreaIdToWgoIds.Find(buildingDef->customBuildAreaId);
        if (listed && listed->Contains(owner->Data()->id)) probe.softOverride = false;
    }
    if (!probe.markedBySelectableAreaOwner) probe.selectionTarget = IsCachedSelectionTarget(owner);
}

void BuildCellData::ReadBuildArea(const Ref<BuildArea>& area, const BuildHitFacts& facts, BuildCellProbe& probe) {
    const Ref<Wgo> owner = facts.owner;
    if (IsLiftedOwner(owner)) return;
    // The first slot met is kept when several overlap.
    if (!slotArea) slotArea = facts.slotArea;
    const bool isForeignOwner = owner && !facts.isOwnerInPointerObject;
    if (isForeignOwner && IsCachedSelectionTarget(owner)) {
        probe.selectionTarget = true;
        // With nothing to place, the pointer is choosing an object, so hitting the build area of a
        // selectable owner counts as hitting the owner.
        if (!buildingDef) {
            probe.busy = true;
            probe.markedBySelectableAreaOwner = true;
        }
    }

    const bool idMatches = buildingDef && area->Id() == buildingDef->customBuildAreaId;
    switch (chooseBuildAreaType) {
        case AreaType::Soft:
            if (hasCustomBuildAreaId) probe.areaMatch |= idMatches;
            break;
        case AreaType::Strict:
            probe.onBuildArea = true;
            // One area with another id is enough to spoil a Strict cell, even if others match.
            probe.strictMatch &= idMatches;
            return;
        case AreaType::FullCoverWithCount:
            if (idMatches) {
                if (area->fullCoveringMode) buildAreaWithCovering = area;
                probe.areaMatch = true;
                probe.onBuildArea = true;
                return;
            }
            probe.strictMatch = false;
            break;
        case AreaType::FullCoverSoft:
            // After the first match, later areas change neither the match nor the override.
            if (!probe.areaMatch) {
                probe.areaMatch = idMatches;
                probe.softOverride |= idMatches;
            }
            break;
        case AreaType::None: break;
    }
    probe.onBuildArea = true;
    // Remembers that the area belongs to a workbench that takes extensions; together with a buff
    // owner in extensionList this becomes BuffUsage. Strict cells and matched FullCoverWithCount
    // areas return before this point.
    if (isForeignOwner && owner->Data() &&
        GameBalance::Me()->workbenchesWhichUseExtensions.Contains(owner->Data()->Definition()))
        containsExtensionParent = true;
}

// Works from the outside in: zone, area test, blocking, occupancy. A free cell gives 1 + 2 = 3, or
// 11 with Buff; one with an occupant that can be removed gives 1 + 2 + 4 + 16 = 23, and one that
// cannot gives 39.
int32_t BuildCellData::Classify(const BuildCellProbe& probe) const {
    int32_t flags = static_cast<int32_t>(CellState::Empty);
    if (!probe.inZone) return flags;
    if (probe.buff) flags |= static_cast<int32_t>(CellState::Buff);
    if (containsExtensionParent && !extensionList.IsEmpty()) flags |= static_cast<int32_t>(CellState::BuffUsage);

    const int32_t available = flags | static_cast<int32_t>(CellState::Available);
    const int32_t busy = available | static_cast<int32_t>(CellState::Busy);
    if (chooseBuildAreaType == AreaType::Strict) {
        if (!probe.onBuildArea) return flags;
        if (!probe.strictMatch) return busy;
    } else if (!PassesAreaGate(probe)) {
        return flags;
    }

    // Tested before the soft override, so that the override cannot free a cell that a blocking
    // area forbids.
    if (probe.blockedByArea) return busy;
    const bool softFree = chooseBuildAreaType == AreaType::FullCoverSoft && probe.softOverride;
    if (!probe.busy || softFree) return available;
    if (probe.selectionTarget) return busy | static_cast<int32_t>(CellState::RemovableWgo);
    if (probe.markedBySelectableAreaOwner) return busy;
    return busy | static_cast<int32_t>(CellState::UnremovableWgo);
}

// Soft and FullCoverWithCount need a matching area only when the definition names one; otherwise
// any build area will do. Strict is settled in Classify and does not come here.
bool BuildCellData::PassesAreaGate(const BuildCellProbe& probe) const {
    switch (chooseBuildAreaType) {
        case AreaType::FullCoverSoft: return probe.areaMatch;
        case AreaType::Soft:
        case AreaType::FullCoverWithCount: return hasCustomBuildAreaId ? probe.areaMatch : probe.onBuildArea;
        default: return probe.onBuildArea;
    }
}

}  // namespace hollowmere

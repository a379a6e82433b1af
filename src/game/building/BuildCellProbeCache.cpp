/*
 * Answers the questions that cells ask about the colliders over them, remembering the answers
 * while a cache object is alive. Constructing one makes it the current cache and destroying it
 * brings back the one before, so caches must close in the reverse order of opening. The static
 * methods consult just the innermost cache, and without one they go straight to the scene.
 */
#include "game/building/BuildCellProbeCache.h"

#include "engine/physics/Collider.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildCellData.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildPointerObject.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

namespace Layers = MireConsts::Layers;

// Precomputed overlaps and single probes share this mask and filter, so both look for the same
// layers.
constexpr int PROBE_MASK =
    Layers::OBSTACLES_MASK | Layers::WORLD_ZONE_MASK | Layers::BUILD_AREA_MASK | Layers::BUFF_AREA_MASK;
QueryFilter ProbeFilter() { return QueryFilter(PROBE_MASK, Triggers::Collide, BuildCellData::PROBE_BUFFER_SIZE); }

}  // namespace

// Starts empty even inside another cache, and holds no overlaps, so HitsAt still probes the world
// for each cell.
BuildCellProbeCache::BuildCellProbeCache() : outer(current) { current = this; }

BuildCellProbeCache::BuildCellProbeCache(const Bounds& centres)
    : outer(current),
      overlaps(std::make_unique<Physics::BoxOverlaps>(centres, BuildConsts::CASTING_BOX_HALF_EXTENTS, ProbeFilter())) {
    current = this;
}

// Restores whatever was current when this one opened, which is null for the outermost.
BuildCellProbeCache::~BuildCellProbeCache() { current = outer; }

List<Ref<Collider>> BuildCellProbeCache::HitsAt(Vector3 centre) {
    if (current && current->overlaps) return current->overlaps->At(centre);
    return Physics::OverlapBox(centre, BuildConsts::CASTING_BOX_HALF_EXTENTS, {}, ProbeFilter());
}

BuildHitFacts BuildCellProbeCache::FactsOf(const Ref<Collider>& collider) {
    if (!current) return ReadFacts(collider);
    if (const BuildHitFacts* known = current->facts.Find(collider)) return *known;
    const BuildHitFacts read = ReadFacts(collider);
    current->facts.Set(collider, read);
    return read;
}

// The first answer for an owner stands until the cache closes, even if a later caller would answer
// differently.
bool BuildCellProbeCache::IsSelectionTarget(const Ref<Wgo>& owner, const std::function<bool()>& answer) {
    if (!current) return answer();
    if (const bool* known = current->selectionTargets.Find(owner)) return *known;
    const bool read = answer();
    current->selectionTargets.Set(owner, read);
    return read;
}

// Expects a non-null collider, which ReadHit checks beforehand.
BuildHitFacts BuildCellProbeCache::ReadFacts(const Ref<Collider>& collider) {
    BuildHitFacts read;
    read.isZone = static_cast<bool>(collider->GetComponent<WorldZone>());
    // Zone colliders skip the remaining lookups, so their other facts keep their defaults.
    if (read.isZone) return read;
    read.isInPointerObject = static_cast<bool>(collider->GetComponentInParent<BuildPointerObject>(Inactive::Include));
    read.isBlockingArea = static_cast<bool>(collider->GetComponent<PlacementBlockingArea>());
    const Ref<Wgo> owner = collider->GetComponentInParent<Wgo>(Inactive::Include);
    read.owner = owner;
    // Asked of the owner, not the collider, and inactive parents count too.
    read.isOwnerInPointerObject =
        owner && static_cast<bool>(owner->GetComponentInParent<BuildPointerObject>(Inactive::Include));
    read.area = collider->GetComponent<BuildArea>();
    read.slotArea = collider->GetComponent<ModuleSlotArea>();
    return read;
}

}  // namespace hollowmere

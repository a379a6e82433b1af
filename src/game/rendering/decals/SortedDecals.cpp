/*
 * Gives overlapping ground decals of a band depth layers of their own where it can, and limits how
 * many decals exist. AddDecal snaps the point to the ground, gathers the overlapping decals in
 * overlapBuffer, removes those nearly covered, picks a layer and registers the new decal. Removals
 * go through RemoveDecal, which keeps the cell grid, the spawn order, the owner's list and the
 * pool in step. The limit counts the decals of all collections that share this object.
 */
#include "game/rendering/decals/SortedDecals.h"

#include <bitset>

#include "game/definitions/VisualConsts.h"
#include "game/foundation/Pool.h"
#include "game/navigation/physics/RaycastUtils.h"
#include "game/rendering/decals/FightDecalSettings.h"
#include "game/rendering/decals/GroundDecal.h"
#include "game/rendering/decals/GroundDecalsCollection.h"

namespace hollowmere {
namespace {

constexpr float GROUND_RAY_START = 1;  // above the point
constexpr float GROUND_RAY_LENGTH = 10;
constexpr float ABOVE_GROUND = 0.005f;
// The size of the bitset in PickDepthLayer. No band may have more slots than this, as std::bitset
// throws on a position beyond its size.
constexpr int MAX_SLOTS = 30;

// Height is left out, so decals above one another count as overlapping.
float GroundDistanceSqr(Vector3 a, Vector3 b) {
    const float x = a.x - b.x;
    const float z = a.z - b.z;
    return x * x + z * z;
}

}  // namespace

int SortedDecals::CellOf(float coordinate) { return Math::RoundToInt(Math::Round(coordinate / CELL_SIZE)); }

int SortedDecals::FirstLayerOf(DecalLayerBand band) {
    switch (band) {
        case DecalLayerBand::Blood: return VisualConsts::FIGHT_BLOOD_LAYER_MIN;
        case DecalLayerBand::Guts: return VisualConsts::FIGHT_GUTS_LAYER_MIN;
        case DecalLayerBand::Gore: return VisualConsts::FIGHT_GORE_LAYER_MIN;
    }
    throw ArgumentException("Invalid layer band");
}

int SortedDecals::SlotCountOf(DecalLayerBand band) {
    switch (band) {
        case DecalLayerBand::Blood: return BLOOD_SLOT_COUNT;
        case DecalLayerBand::Guts: return GUTS_SLOT_COUNT;
        case DecalLayerBand::Gore: return GORE_SLOT_COUNT;
    }
    throw ArgumentException("Invalid layer band");
}

Ref<GroundDecal> SortedDecals::AddDecal(Vector3 position, Direction orientation, const Ref<Pool>& pool,
                                        DecalLayerBand band, const Ref<GroundDecalsCollection>& owner,
                                        std::string customDeathEffectId) {
    const Vector3 ground = SnapToGround(position);
    const int cellX = CellOf(ground.x);
    const int cellZ = CellOf(ground.z);
    CollectOverlapping(ground, cellX, cellZ, band);
    // Runs before the layer is picked, so the layers of the culled decals are free again.
    CullCovered(ground, pool);
    const int layer = PickDepthLayer(band, pool);
    // CollectOverlapping only appends, so the shared buffer has to be empty before the next decal.
    overlapBuffer.Clear();

    const Ref<GroundDecal> decal = pool->GetOrCreateObject<GroundDecal>();
    // Register reads the cell from this metadata. The ground point is stored without the layer
    // offset.
    decal->SetPlacementMetadata(cellX, cellZ, layer, band, owner, ground);
    decal->SpawnDecal(ground + VisualConsts::GetFightDecalLayerOffset(layer), orientation, customDeathEffectId);
    Register(decal);
    KeepWithinBudget(pool);
    return decal;
}

Vector3 SortedDecals::SnapToGround(Vector3 position) const {
    // For a height of 2 the ray starts at 3. If it hits nothing, the height goes back to 2 and the
    // decal ends up at 2.005.
    const Vector3 start = position + Vector3(0, GROUND_RAY_START, 0);
    Vector3 ground = RaycastUtils::TrySnapToTheGround(start, 0, GROUND_RAY_LENGTH);
    if (ground == start) ground.y = position.y;  // nothing below: the height stays
    ground.y += ABOVE_GROUND;
    return ground;
}

void SortedDecals::CollectOverlapping(Vector3 ground, int cellX, int cellZ, DecalLayerBand band) {
    // Points two cells apart are at least CELL_SIZE away from each other, so the neighbouring
    // cells are enough as long as the overlap distance is not larger than CELL_SIZE.
    for (int x = cellX - 1; x <= cellX + 1; ++x) {
        // Uses find because operator[] would add empty columns to the map during a mere search.
        const auto column = decalsXZ.find(x);
        if (column == decalsXZ.end()) continue;
        for (int z = cellZ - 1; z <= cellZ + 1; ++z) {
            const auto cell = column->second.find(z);
            if (cell == column->second.end()) continue;
            for (const Ref<GroundDecal>& other : cell->second) {
                if (other->LayerBand != band) continue;
                if (GroundDistanceSqr(other->GroundPosition, ground) < OVERLAP_DISTANCE_SQR) overlapBuffer.Add(other);
            }
        }
    }
}

// A new decal takes away the older ones that it all but covers.
void SortedDecals::CullCovered(Vector3 ground, const Ref<Pool>& pool) {
    const float factor = Math::Clamp01(FightDecalSettings::Get()->decalOverlapCullFactor);
    if (factor <= 0) return;
    // A factor of 0.25 removes decals closer than a quarter of the overlap distance; 0 turns
    // culling off.
    const float reach = factor * OVERLAP_DISTANCE;
    for (int i = overlapBuffer.Count() - 1; i >= 0; --i) {
        const Ref<GroundDecal> other = overlapBuffer[i];
        if (GroundDistanceSqr(other->GroundPosition, ground) >= reach * reach) continue;
        RemoveDecal(other, pool);
        // RemoveDecal does not touch this buffer, so the entry is dropped here, or PickDepthLayer
        // would still see the removed decal.
        overlapBuffer.RemoveAt(i);
    }
}

// Over every decal it overlaps while the band has room above them; then into a gap; else in place of the oldest.
int SortedDecals::PickDepthLayer(DecalLayerBand band, const Ref<Pool>& pool) {
    const int first = FirstLayerOf(band);
    const int slots = SlotCountOf(band);
    std::bitset<MAX_SLOTS> used;
    for (const Ref<GroundDecal>& other : overlapBuffer) {
        const int slot = other->DepthLayer - first;
        if (slot >= 0 && slot < slots) used.set(slot);
    }
    if (used.none()) return first;

    // With five slots, 0 and 2 in use give 3, while 0, 2 and 4 in use give the gap at 1. The
    // search for the highest ends because at least one slot is in use here.
    int highest = slots - 1;
    while (!used.test(highest)) --highest;
    if (highest + 1 < slots) return first + highest + 1;
    for (int slot = 0; slot < slots; ++slot) {
        if (!used.test(slot)) return first + slot;
    }

    // Reached only when every slot is in use, so the buffer holds at least one decal.
    Ref<GroundDecal> oldest;
    for (const Ref<GroundDecal>& other : overlapBuffer) {
        if (!oldest || other->Lifetime > oldest->Lifetime) oldest = other;
    }
    // Read before the removal, which resets DepthLayer to the invalid value.
    const int layer = oldest->DepthLayer;
    RemoveDecal(oldest, pool);
    return layer;
}

void SortedDecals::Register(const Ref<GroundDecal>& decal) {
    decalsXZ[decal->CellX][decal->CellZ].Add(decal);
    spawnOrder.Add(decal);
}

void SortedDecals::Unregister(const Ref<GroundDecal>& decal) {
    spawnOrder.Remove(decal);
    // Cleared metadata names cell (0, 0), where the decal does not belong.
    if (decal->DepthLayer == GroundDecal::INVALID_DEPTH_LAYER) return;
    const auto column = decalsXZ.find(decal->CellX);
    if (column == decalsXZ.end()) return;
    const auto cell = column->second.find(decal->CellZ);
    if (cell == column->second.end()) return;
    cell->second.Remove(decal);
    // Empty cells and columns are erased so the grid does not keep entries for ground without
    // decals.
    if (cell->second.IsEmpty()) column->second.erase(cell);
    if (column->second.empty()) decalsXZ.erase(column);
}

// The decal is taken by value: KeepWithinBudget passes an entry of spawnOrder, which Unregister
// removes, and this reference keeps the decal alive to the end.
void SortedDecals::RemoveDecal(Ref<GroundDecal> decal, const Ref<Pool>& pool) {
    if (!decal) return;
    Unregister(decal);
    // Fetched before the metadata is cleared, which also resets the owner.
    const Ref<GroundDecalsCollection> owner = decal->OwnerCollection;
    decal->ClearPlacementMetadata();
    // The owner's pool comes first because the one passed in may belong to another band: when a
    // new blood decal pushes out an old gore decal, that one must go back to the gore pool.
    const Ref<Pool> home = owner ? owner->DecalPool() : pool;
    if (owner) owner->RemoveFromActive(decal);
    if (home) home->ReleaseObject(decal);
}

void SortedDecals::KeepWithinBudget(const Ref<Pool>& pool) {
    const int budget = FightDecalSettings::Get()->maxActiveDecals;
    // Zero or less means no limit. Otherwise the decals spawned first go first.
    if (budget <= 0) return;
    while (spawnOrder.Count() > budget) RemoveDecal(spawnOrder.First(), pool);
}

}  // namespace hollowmere

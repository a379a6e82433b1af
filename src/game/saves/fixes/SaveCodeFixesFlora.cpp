/*
 * Thins out world objects that stand on top of each other and reduces delayed spawns to the unique
 * id of their object. Flora is listed scene by scene, grouped into clusters by distance and cut
 * down to one keeper chosen by kind. Mushrooms of one scene go by a pairwise rule on id and radius
 * instead. Both paths pick the objects from lists of their own and then delete them through the
 * context, which keeps the choice apart from the changing scene data. References to a deleted
 * object are dealt with only after its removal succeeded.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "game/definitions/GameBalance.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"

// The repairs of world objects that older releases spawned twice at one spot, and of delayed spawns that still held
// the whole object record.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

struct FloraGroup {
    std::string_view group;
    FloraKind kind;
};

// The order matters for an object that is in several groups, since the first match decides its
// kind. Two groups share the bush kind and so rank equally when a keeper is picked.
constexpr FloraGroup FLORA_GROUPS[] = {
    {"spawner", FloraKind::Spawner},   {StumpsWgoGroup, FloraKind::Stump},           {"trees", FloraKind::Tree},
    {BushesWgoGroup, FloraKind::Bush}, {CollectableBushesWgoGroup, FloraKind::Bush},
};

// An object of no known group falls back to bush, so each member of a cluster has a kind that
// PickFloraZevevu looks for.
FloraKind KindOf(const Ref<WgoData>& wgo) {
    FloraKind kind = FloraKind::Bush;
    TryGetFloraKind(wgo, kind);
    return kind;
}

Ref<WgoData> FirstOfKind(const List<Ref<WgoData>>& cluster, FloraKind kind, bool skipOnetime = false) {
    return cluster.Find(
        [&](const Ref<WgoData>& wgo) { return KindOf(wgo) == kind && !(skipOnetime && IsOnetimeId(wgo->id)); });
}

List<Ref<WgoData>> ListFlora(const Ref<GameSceneData>& scene) {
    return scene->wgoDataList.FindAll([](const Ref<WgoData>& wgo) {
        FloraKind kind;
        return TryGetFloraKind(wgo, kind);
    });
}

// A distance equal to the radius still counts as within. Squaring hides the sign of a negative
// radius, so callers have to rule that out themselves.
bool AreWithin(const Ref<WgoData>& a, const Ref<WgoData>& b, float radius) {
    return DistanceXzSq(a->Position(), b->Position()) <= radius * radius;
}

// The objects by square cells as wide as the linking distance, so that a search looks at the nine cells around an
// object and not at the whole list.
class NeighbourGrid {
public:
    // The cell is as wide as the linking distance: a squared limit of 0.25 gives cells of 0.5. The
    // lower bound of 0.001 keeps a zero or negative limit from causing a division by zero in
    // CellOf.
    NeighbourGrid(const List<Ref<WgoData>>& wgos, float maxDistanceXzSq)
        : maxDistanceXzSq(maxDistanceXzSq), cellSize(std::max(std::sqrt(std::max(maxDistanceXzSq, 0.0f)), 1e-3f)) {
        positions.reserve(wgos.Count());
        for (int i = 0; i < wgos.Count(); ++i) {
            positions.push_back(wgos[i]->Position());
            cells[KeyOf(CellOf(positions.back()))].push_back(i);
        }
    }

    // The unvisited objects after `first` within the distance of object `of`, in list order.
    std::vector<int> NeighboursAfter(int of, int first, const std::vector<bool>& visited) const {
        std::vector<int> found;
        const Vector2Int centre = CellOf(positions[of]);
        // Cells are at least as wide as the limit, so two linked objects are at most one cell
        // apart on each axis and the 3 by 3 block finds them.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const auto cell = cells.find(KeyOf({centre.x + dx, centre.y + dz}));
                if (cell == cells.end()) continue;
                for (int j : cell->second) {
                    if (j > first && !visited[j] && DistanceXzSq(positions[of], positions[j]) <= maxDistanceXzSq)
                        found.push_back(j);
                }
            }
        }
        // Matches were gathered cell by cell. Sorting by index brings back list order, so the
        // order within a cluster, and with it the keeper, does not hang on the grid layout.
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    // Rounds down and not towards zero: with cells of 0.5, x = -0.2 falls in cell -1 and x = 0.2
    // in cell 0.
    Vector2Int CellOf(Vector3 position) const {
        return {Math::FloorToInt(position.x / cellSize), Math::FloorToInt(position.z / cellSize)};
    }
    // Packs x into the upper 32 bits and z, held in `y`, into the lower ones. The unsigned cast
    // stops a negative z from spreading its sign bits over x: cell (1, -1) keeps 1 in the upper
    // half and 0xFFFFFFFF in the lower.
    static int64_t KeyOf(Vector2Int cell) {
        return (static_cast<int64_t>(cell.x) << 32) ^ static_cast<uint32_t>(cell.y);
    }

    float maxDistanceXzSq;
    float cellSize;
    std::vector<Vector3> positions;
    std::unordered_map<int64_t, std::vector<int>> cells;
};

}  // namespace

List<List<Ref<WgoData>>> ClusterBySingleLink(const List<Ref<WgoData>>& wgos, float maxDistanceXzSq) {
    const NeighbourGrid grid(wgos, maxDistanceXzSq);
    List<List<Ref<WgoData>>> clusters;
    std::vector<bool> visited(wgos.Count(), false);
    for (int i = 0; i < wgos.Count(); ++i) {
        if (visited[i]) continue;
        visited[i] = true;
        std::vector<int> members = {i};
        // The list grows while it is walked, hence the index and not an iterator. Searching after
        // `i` is enough because all earlier objects are already visited.
        for (size_t member = 0; member < members.size(); ++member) {
            for (int j : grid.NeighboursAfter(members[member], i, visited)) {
                visited[j] = true;
                members.push_back(j);
            }
        }
        List<Ref<WgoData>> cluster;
        for (int index : members) cluster.Add(wgos[index]);
        clusters.Add(std::move(cluster));
    }
    return clusters;
}

void MigrateDelayedSpawnWgoUniqueIds(SaveFixContext& ctx) {
    const Ref<WgoDelayedSpawnSystemData>& delayedSpawns = ctx.GameSave()->wgoDelayedSpawnSystemData;
    if (!delayedSpawns) return;
    List<Ref<SpawnDelayedObject>>& entries = delayedSpawns->spawnDelayedObjects;
    int migrated = 0;
    // Runs backwards so that RemoveAt does not shift entries still to be looked at.
    for (int i = entries.Count() - 1; i >= 0; --i) {
        const Ref<SpawnDelayedObject> entry = entries[i];
        if (!entry) {
            entries.RemoveAt(i);
            continue;
        }
        // An id already stored wins over the one in the old record, which is read only to fill a
        // gap.
        if (entry->wgoUniqueId.IsEmpty() && entry->wgoData) {
            entry->wgoUniqueId = entry->wgoData->UniqueId();
            ++migrated;
        }
        // Covers both an entry with neither id nor record, logged with an empty id, and one whose
        // object the save no longer has.
        if (entry->wgoUniqueId.IsEmpty() || !ctx.HasWgo(entry->wgoUniqueId)) {
            const std::string id = entry->wgoUniqueId.IsEmpty() ? std::string() : entry->wgoUniqueId.ToString();
            ctx.Log(Format("Dropped delayed spawn, WGO [{0}] not found in save", id));
            entries.RemoveAt(i);
        } else {
            // The record is let go only once the id is known to lead to an object in the save.
            entry->wgoData = {};
        }
    }
    if (migrated > 0) ctx.Log(Format("Migrated {0} delayed spawn SGuid(s)", migrated));
}

// On false, `kind` is left as the caller set it, which KindOf relies on for its fallback.
bool TryGetFloraKind(const Ref<WgoData>& wgo, FloraKind& kind) {
    if (!wgo || wgo->id.empty()) return false;
    for (const FloraGroup& flora : FLORA_GROUPS) {
        if (!IsInWgoGroup(wgo, flora.group)) continue;
        kind = flora.kind;
        return true;
    }
    return false;
}

bool IsOnetimeId(std::string_view wgoId) { return !wgoId.empty() && wgoId.ends_with("_onetime"); }

// The keeper is the first match in this ranking: spawner, stump, tree, tree with a "_onetime" id,
// bush. A cluster of a one-time tree, a regular tree and a bush keeps the regular tree. A cluster
// that is not empty gets a keeper, so its members are never all removed.
Ref<WgoData> PickFloraZevevu(const List<Ref<WgoData>>& cluster) {
    for (const auto& [kind, skipOnetime] : {std::pair{FloraKind::Spawner, false},
                                            {FloraKind::Stump, false},
                                            {FloraKind::Tree, true},
                                            {FloraKind::Tree, false},
                                            {FloraKind::Bush, false}}) {
        if (Ref<WgoData> keeper = FirstOfKind(cluster, kind, skipOnetime)) return keeper;
    }
    return {};
}

// Returns 1 or 0 so that callers can add up the results. After a failed removal the references
// stay, because the object they point to is still there.
int RemoveFloraWgo(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    if (!wgo || wgo->UniqueId().IsEmpty()) return 0;
    if (!ctx.RemoveWgoData(wgo->UniqueId())) {
        ctx.LogWarning(
            Format("RemoveDuplicateFloraAtSameCoordinates: failed to remove [{0}] [{1}]", wgo->id, wgo->UniqueId()));
        return 0;
    }
    ForgetRemovedWgoReferences(ctx, wgo);
    return 1;
}

int RemoveDuplicateFloraClusters(SaveFixContext& ctx, const List<Ref<WgoData>>& flora) {
    int removed = 0;
    for (const List<Ref<WgoData>>& cluster : ClusterBySingleLink(flora, ConfigPositionEpsilonSqr)) {
        if (cluster.Count() < 2) continue;
        const Ref<WgoData> keeper = PickFloraZevevu(cluster);
        for (const Ref<WgoData>& wgo : cluster) {
            if (wgo != keeper) removed += RemoveFloraWgo(ctx, wgo);
        }
    }
    return removed;
}

void RemoveDuplicateFloraAtSameCoordinates(SaveFixContext& ctx) {
    if (!ctx.GameSave() || !ctx.GameSave()->worldData) return;
    if (!GameBalance::Me()) {
        ctx.LogError("RemoveDuplicateFloraAtSameCoordinates: GameBalance is not loaded");
        return;
    }
    int removed = 0;
    for (const Ref<GameSceneData>& scene : ctx.GameSave()->worldData->gameSceneDataList) {
        if (!scene) continue;
        // Each scene is clustered by itself, so objects with equal coordinates in different scenes
        // are not taken for duplicates.
        const List<Ref<WgoData>> flora = ListFlora(scene);
        if (flora.Count() > 1) removed += RemoveDuplicateFloraClusters(ctx, flora);
    }
    if (removed > 0) ctx.Log(Format("Removed {0} stacked flora WGO(s) at duplicate coordinates", removed));
}

// The earliest object stays and marks later ones of the same id within the radius. Marked objects
// mark nothing further, so there is no chaining as in the clusters: with radius 1 and objects at
// 0, 0.9 and 1.8, the second is marked and the third stays.
void CollectSameIdExtras(const List<Ref<WgoData>>& wgos, float radius, OrderedSet<Ref<WgoData>>& remove) {
    for (int i = 0; i < wgos.Count(); ++i) {
        if (remove.Contains(wgos[i])) continue;
        for (int j = i + 1; j < wgos.Count(); ++j) {
            if (remove.Contains(wgos[j]) || wgos[j]->id != wgos[i]->id) continue;
            if (AreWithin(wgos[i], wgos[j], radius)) remove.Add(wgos[j]);
        }
    }
}

List<Ref<WgoData>> FindStackedRegularMushrooms(const List<Ref<WgoData>>& wgos, float radius) {
    // A negative radius must be turned away here, since AreWithin would treat -1 like 1.
    if (radius < 0 || wgos.IsEmpty()) return {};
    List<Ref<WgoData>> regular;
    List<Ref<WgoData>> picked;
    for (const Ref<WgoData>& wgo : wgos) {
        if (!wgo || wgo->id.empty()) continue;
        if (IsRegularMushroom(wgo->id))
            regular.Add(wgo);
        else if (wgo->id == MushroomEmptyWgoId)
            picked.Add(wgo);
    }
    OrderedSet<Ref<WgoData>> remove;
    CollectSameIdExtras(regular, radius, remove);
    CollectSameIdExtras(picked, radius, remove);
    // Runs after the two passes above because it compares survivors only: an empty spot goes when
    // a growing mushroom that stays is within the radius, whatever that mushroom's id is.
    for (const Ref<WgoData>& empty : picked) {
        if (remove.Contains(empty)) continue;
        const bool onGrowing = regular.Any([&](const Ref<WgoData>& growing) {
            return !remove.Contains(growing) && AreWithin(empty, growing, radius);
        });
        if (onGrowing) remove.Add(empty);
    }
    List<Ref<WgoData>> ordered;
    for (const Ref<WgoData>& wgo : remove) ordered.Add(wgo);
    return ordered;
}

int RemoveStackedRegularMushrooms(SaveFixContext& ctx) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    const Ref<GameSceneData> scene = world ? world->GetGameSceneDataById(RuinedTempleSceneId) : Ref<GameSceneData>();
    if (!scene || scene->wgoDataList.IsEmpty()) return 0;
    int removed = 0;
    // The full list of removals is worked out before the loop starts, so deleting from the scene
    // does not disturb the search.
    for (const Ref<WgoData>& wgo : FindStackedRegularMushrooms(scene->wgoDataList, SameSpotWgoRadius)) {
        if (!ctx.RemoveWgoData(wgo->UniqueId())) continue;
        RemoveDelayedEventReferences(ctx, wgo->UniqueId());
        ctx.WarnAboutDanglingReferences(wgo->UniqueId(), wgo->id);
        ctx.Log(Format("Removed stacked [{0}] [{1}] at {2}", wgo->id, wgo->UniqueId(), wgo->Position()));
        ++removed;
    }
    return removed;
}

}  // namespace hollowmere::SaveCodeFixes_Helper

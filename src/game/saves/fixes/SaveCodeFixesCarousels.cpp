/*
 * Two repairs share the steps that drop a zombie's body as an item and move the zombie into
 * zombieDrops. RemoveZombieCarouselsInsideEachOther picks the surplus carousels of each scene,
 * empties their docks, then removes them and the references to them. DropOrphanedCarouselZombies
 * handles zombies whose dock parent no longer exists in the world, leaving their bodies where they
 * stood, while zombies from surplus carousels go to the morgue spawn point. Both gather their
 * targets in a separate list before they remove anything.
 */
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

// Zombie carousels that older releases let the player place inside each other, and the zombies left on the docks of
// carousels that are gone.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view CONVEYOR_ZONE = "conveyor";

// All the conditions must hold together. A zombie with an empty dock parent is not an orphan,
// since it names no carousel; only an id that is set but finds nothing in the world counts.
bool IsOrphanedCarouselZombie(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie) {
    if (zombie->zombieType != ZombieType::Free || zombie->IsInteractable()) return false;
    if (!zombie->attachedWgoDataUniqueId.IsEmpty() || zombie->worldZoneDataId != CONVEYOR_ZONE) return false;
    const SGuid carousel = zombie->takenDockPointsParentSGuid;
    return !carousel.IsEmpty() && !ctx.GameSave()->worldData->GetWgoData(carousel);
}

// Off the dock and free to be picked up, then out of its scene into the stored zombies.
bool MoveToStore(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie, bool storeOnce) {
    zombie->takenDockPointsParentSGuid = SGuid::Empty();
    zombie->SetIsInteractable(true);
    if (!ctx.RemoveWgoData(zombie->UniqueId())) return false;
    const Ref<ZombieSystemData>& registry = ctx.GameSave()->zombieSystemData;
    // Once the zombie is in zombieDrops, the registry must not go on listing it as standing on a
    // scene.
    registry->zombieOnSceneWgoIds.Remove(zombie->UniqueId());
    // The orphan repair asks for a unique entry, so a zombie already stored is not listed a second
    // time.
    if (storeOnce)
        registry->zombieDrops.AddUnique(zombie);
    else
        registry->zombieDrops.Add(zombie);
    return true;
}

// Needs a running drop system, which DropOrphanedCarouselZombies checks for before it starts.
void DropBody(const Ref<ZombieWgoData>& zombie, const std::string& worldId, Vector3 position) {
    RunningDropSystem()->DropItem(zombie->ZombieItem(), worldId, position);
}

bool DropOrphanedCarouselZombie(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie) {
    // Without a world id there is nowhere to put the body, so the zombie is left untouched before
    // any of its state changes.
    if (zombie->WorldId().empty()) {
        ctx.LogWarning(Format("Orphaned carousel zombie [{0}] has no world id, skip", zombie->UniqueId()));
        return false;
    }
    // A missing body item means only that nothing is dropped. The zombie is still moved to the
    // store.
    if (!HasBodyItem(zombie))
        ctx.LogWarning(Format("Orphaned carousel zombie [{0}] has no body item", zombie->UniqueId()));
    else
        DropBody(zombie, zombie->WorldId(), zombie->Position());
    if (!MoveToStore(ctx, zombie, true)) {
        ctx.LogWarning(Format("Failed to remove orphaned carousel zombie [{0}] from the scene", zombie->UniqueId()));
        return false;
    }
    ctx.Log(Format("Dropped orphaned carousel zombie [{0}] at [{1}] {2}", zombie->UniqueId(), zombie->WorldId(),
                   zombie->Position()));
    return true;
}

// A dock holds just the id of its occupant. Ids that lead to nothing or to something other than a
// zombie are skipped, and a zombie found on two docks is listed once, so it is dropped once.
List<Ref<ZombieWgoData>> DockedZombies(SaveFixContext& ctx, const Ref<WgoPartData>& mainPart) {
    List<Ref<ZombieWgoData>> zombies;
    for (const Ref<DockPointData>& dock : mainPart->DockPointDataList()) {
        if (!dock || !dock->IsOccupied()) continue;
        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(ctx.GameSave()->worldData->GetWgoData(dock->OccupiedBy()));
        if (zombie) zombies.AddUnique(zombie);
    }
    return zombies;
}

// Throws when the point is missing, since a docked zombie would have no destination.
Ref<GDPointData> MorgueBodySpawnPoint(SaveFixContext& ctx) {
    const Ref<GdPointsData>& points = ctx.GameSave()->worldData->gdPointsData;
    Ref<GDPointData> point = points ? points->GetGDPointDataById(MorgueBodySpawnGdPointId) : Ref<GDPointData>();
    if (!point) throw NullReferenceException("GD point [RT_morgue_body_spawn] is missing");
    return point;
}

}  // namespace

bool IsCarouselStackWgo(std::string_view wgoId) {
    return wgoId == ZombieCarouselWgoId || wgoId == ZombieCarouselPlaceWgoId;
}

List<Ref<WgoData>> FindZombieCarouselsInsideEachOther(const List<Ref<WgoData>>& wgos) {
    // Leaves out null entries, which lets the searches below read id without a test.
    const List<Ref<WgoData>> carousels =
        wgos.FindAll([](const Ref<WgoData>& wgo) { return wgo && IsCarouselStackWgo(wgo->id); });
    List<Ref<WgoData>> nested;
    if (carousels.Count() < 2) return nested;
    for (const List<Ref<WgoData>>& cluster : ClusterBySingleLink(carousels, SameSpotWgoRadius * SameSpotWgoRadius)) {
        if (cluster.Count() < 2) continue;
        // A finished carousel is preferred over a place. In a cluster of a place A and carousels B
        // and C, in that order, B is kept and A and C are returned. With places alone, the first
        // one stays, so a cluster is never emptied.
        Ref<WgoData> keeper = cluster.Find([](const Ref<WgoData>& wgo) { return wgo->id == ZombieCarouselWgoId; });
        if (!keeper) keeper = cluster.First();
        for (const Ref<WgoData>& wgo : cluster) {
            if (wgo != keeper) nested.Add(wgo);
        }
    }
    return nested;
}

bool DropCarouselZombie(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie, const std::string& dropWorldId,
                        Vector3 dropPosition) {
    if (!HasBodyItem(zombie))
        ctx.LogWarning(Format("Carousel zombie [{0}] has no body item", zombie->UniqueId()));
    else
        DropBody(zombie, dropWorldId, dropPosition);
    if (!MoveToStore(ctx, zombie, false)) {
        ctx.LogWarning(Format("Failed to remove carousel zombie [{0}] from the scene", zombie->UniqueId()));
        return false;
    }
    // The new place is set after the removal, so the zombie keeps its old world and position while
    // it is being taken out of the scene.
    zombie->SetWorldId(dropWorldId);
    zombie->SetPosition(dropPosition);
    ctx.Log(Format("Dropped carousel zombie [{0}] at [{1}] {2}", zombie->UniqueId(), dropWorldId, dropPosition));
    return true;
}

// True means the carousel may go, which includes one with no main part, no docks or no zombies.
// The spawn point is asked for only after those exits, so an empty carousel does not depend on it.
bool DropZombiesOnCarouselDocks(SaveFixContext& ctx, const Ref<WgoData>& carousel) {
    const Ref<WgoPartData> mainPart = carousel->MainWgoPartData();
    if (!mainPart || mainPart->DockPointDataList().IsEmpty()) return true;
    const List<Ref<ZombieWgoData>> zombies = DockedZombies(ctx, mainPart);
    if (zombies.IsEmpty()) return true;
    const Ref<GDPointData> point = MorgueBodySpawnPoint(ctx);
    bool allDropped = true;
    for (const Ref<ZombieWgoData>& zombie : zombies) {
        // The drop is called before allDropped is read, so one failure does not keep the remaining
        // zombies from being tried. The other way round, && would skip them.
        allDropped = DropCarouselZombie(ctx, zombie, point->GameSceneDataId(), point->Position()) && allDropped;
    }
    return allDropped;
}

bool RemoveNestedCarousel(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    if (!ctx.RemoveWgoData(wgo->UniqueId())) {
        ctx.LogWarning(Format("Failed to remove nested [{0}] [{1}]", wgo->id, wgo->UniqueId()));
        return false;
    }
    // References are cleared only once the removal has succeeded, as a carousel that stays still
    // needs them.
    ForgetRemovedWgoReferences(ctx, wgo);
    ctx.Log(Format("Removed nested [{0}] [{1}] at {2}", wgo->id, wgo->UniqueId(), wgo->Position()));
    return true;
}

int RemoveZombieCarouselsInsideEachOther(SaveFixContext& ctx) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    if (!world) return 0;
    int removed = 0;
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        // Carousels are compared within one scene only, and a scene with fewer than two objects
        // cannot hold a pair.
        if (!scene || scene->wgoDataList.Count() <= 1) continue;
        for (const Ref<WgoData>& carousel : FindZombieCarouselsInsideEachOther(scene->wgoDataList)) {
            // Docks come first: if any zombie could not be moved, && stops here and the carousel
            // stays, so that zombie does not lose it. Only carousels actually removed are counted.
            if (DropZombiesOnCarouselDocks(ctx, carousel) && RemoveNestedCarousel(ctx, carousel)) ++removed;
        }
    }
    if (removed > 0) ctx.Log(Format("Removed {0} nested carousel WGO(s)", removed));
    return removed;
}

void DropOrphanedCarouselZombies(SaveFixContext& ctx) {
    if (!RunningDropSystem() || !ctx.GameSave()->worldData || !ctx.GameSave()->zombieSystemData) return;
    // The walk over the world finishes before the first zombie leaves its scene, because dropping
    // one changes the data being walked.
    List<Ref<ZombieWgoData>> orphans;
    for (const Ref<WgoData>& wgo : AllWgos(ctx.GameSave())) {
        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(wgo);
        if (zombie && IsOrphanedCarouselZombie(ctx, zombie)) orphans.Add(zombie);
    }
    int dropped = 0;
    for (const Ref<ZombieWgoData>& zombie : orphans) {
        if (DropOrphanedCarouselZombie(ctx, zombie)) ++dropped;
    }
    if (dropped > 0) ctx.Log(Format("Dropped {0} orphaned carousel zombie(s)", dropped));
}

}  // namespace hollowmere::SaveCodeFixes_Helper

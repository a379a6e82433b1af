/*
 * Puts a carried zombie to work at a station and takes it back, with the differences between sites
 * kept in the constant table that GetSite returns. PutZombie picks the spot, moves the zombie from
 * the store to the scene, makes it the station's worker and only then queues the held craft.
 * ReleaseZombie ends the errand first, then clears the craft and detaches the zombie. Whether a
 * zombie still holds a work point is kept in its own string values under heldPointKey, and
 * EndErrand chooses between freeing and delivering by that mark.
 */
#include "game/zombies/ZombieSiteInteractionHandler.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/scripting/nodes/ZombieSiteNodes.h"
#include "game/scripting/nodes/ZombieSiteWork.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieClayInteractionHandler.h"
#include "game/zombies/ZombieMineInteractionHandler.h"
#include "game/zombies/ZombieSandInteractionHandler.h"
#include "game/zombies/ZombieSawmillInteractionHandler.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// The miner's head for each zombie head from 1050 on.
constexpr std::array<int, 9> MINER_HEADS = {1701, 1700, 1702, 1700, 1702, 1700, 1701, 1700, 1703};

// A null or empty item, or one without a definition, is simply not a zombie, so this can serve as
// the filter for TryGetOverheadItem.
bool IsZombieItem(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup("zombie");
}

// The pits take their zombie at a navigation point, so they need no dock of their own.
bool TryGetCarriedZombieWithoutDock(const Ref<WgoData>& station, const Ref<WGODef>& definition, Ref<Item>& zombieItem) {
    // Cleared first, so a refusal never leaves the caller with an item from an earlier attempt.
    zombieItem = nullptr;
    // A station takes one worker: while it has one, a second zombie is refused here.
    if (!station || !definition || !definition->canInsertZombie || station->Worker()) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && player->TryGetOverheadItem(IsZombieItem, zombieItem);
}

}  // namespace

REFLECT(ZombieSiteInteractionHandler, ZombieWorkStationInteractionHandler) {}
REFLECT(ZombieMineInteractionHandler, ZombieSiteInteractionHandler) {}
REFLECT(ZombieSawmillInteractionHandler, ZombieSiteInteractionHandler) {}
REFLECT(ZombieClayInteractionHandler, ZombieSiteInteractionHandler) {}
REFLECT(ZombieSandInteractionHandler, ZombieSiteInteractionHandler) {}

const ZombieSiteInteractionHandler::Site& ZombieMineInteractionHandler::GetSite() const {
    // Built on the first call and shared by every handler of this class, so the returned reference
    // stays valid and the table holds no per-station state.
    static const Site mine{.work = &ZombieSiteWork::MINE,
                           .finishCraft = &Flow_FinishZombieMineCraft::FinishCraft,
                           .heads = &MINER_HEADS,
                           .defaultHead = 1700};
    return mine;
}

const ZombieSiteInteractionHandler::Site& ZombieSawmillInteractionHandler::GetSite() const {
    // The only site here that sets emptiesHandsAfterFinish: after a delivery on release, EndErrand
    // also replaces the zombie's carried item with an empty one.
    static const Site sawmill{.work = &ZombieSiteWork::SAWMILL,
                              .finishCraft = &Flow_FinishZombieSawmillCraft::FinishCraft,
                              .emptiesHandsAfterFinish = true};
    return sawmill;
}

const ZombieSiteInteractionHandler::Site& ZombieClayInteractionHandler::GetSite() const {
    // With standsAtWorkPoint set, PutZombie asks for CRAFTER_POINT_ID instead of searching for a
    // worker dock.
    static const Site clay{.work = &ZombieSiteWork::CLAY,
                           .finishCraft = &Flow_FinishZombieClayCraft::FinishCraft,
                           .standsAtWorkPoint = true};
    return clay;
}

const ZombieSiteInteractionHandler::Site& ZombieSandInteractionHandler::GetSite() const {
    static const Site sand{.work = &ZombieSiteWork::SAND,
                           .finishCraft = &Flow_FinishZombieSandCraft::FinishCraft,
                           .standsAtWorkPoint = true};
    return sand;
}

// Replaces the inherited check, because a station without a worker dock must still be able to
// accept a zombie.
bool ZombieClayInteractionHandler::TryGetInsertableZombieOverhead(Ref<Item>& zombieItem) {
    return AssignedWgo() && TryGetCarriedZombieWithoutDock(Data(), Definition(), zombieItem);
}

bool ZombieSandInteractionHandler::TryGetInsertableZombieOverhead(Ref<Item>& zombieItem) {
    return AssignedWgo() && TryGetCarriedZombieWithoutDock(Data(), Definition(), zombieItem);
}

// Placing

void ZombieSiteInteractionHandler::PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) {
    const Site& site = GetSite();
    Vector3 at;
    if (site.standsAtWorkPoint) {
        Direction pointFacing = Direction::Down;
        GetStationPoint(CRAFTER_POINT_ID, at, pointFacing);
    } else {
        Direction dockFacing = Direction::Down;
        Ref<DockPointData> dock;
        // Leaves before anything has changed: without a dock the zombie stays stored and its body
        // stays with the player.
        if (!TryGetNearestWorkerDock(player, at, dockFacing, dock)) return;
    }
    const Ref<WgoData> station = Data();
    // The zombie faces down at every site; the facing found with the point or dock is not used.
    // This call also takes the body out of the player's hands.
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->PutZombieFromStoreToGameSceneAsCommon(
        player->GetPlayerData(), zombieItem, SceneIdOf(player), at.x, at.y, at.z, Direction::Down);
    if (!zombie) return;
    station->TrySetWorker(zombie);
    zombie->SetIsInteractable(false);
    zombie->AttachToCraftWgoData(station->UniqueId(), zombieItem, nullptr);
    // Only a site with a head table changes the look; with null heads the zombie keeps its own.
    if (site.heads) SetupZombieVisual(zombie, *site.heads, site.defaultHead);
    if (const Ref<CraftComponent> craft = station->GetCraftComponent())
        craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    AssignedWgo()->DrawWidgets();
    // Comes last, when the zombie is already the station's worker and attached to it.
    ZombieSiteWork::QueueHeldCraft(station, *site.work);
}

// Taking back

void ZombieSiteInteractionHandler::ReleaseZombie(const Ref<ZombieWgoData>& zombie) {
    // Must run before the craft is cleared and the zombie detached, since a delivery works on this
    // station's data.
    EndErrand(zombie);
    const Ref<WgoData> station = Data();
    station->SetGameRes(ZombieSiteWork::STUFF_DISABLED, 0);
    if (const Ref<CraftComponent> craft = station->GetCraftComponent()) craft->Clear();
    zombie->UnAttachFromWgoData(false);
    zombie->SetIsInteractable(true);
    NotifyZoneChanged();
}

// A zombie on its way frees the work point it holds; one coming back with its load delivers it.
void ZombieSiteInteractionHandler::EndErrand(const Ref<ZombieWgoData>& zombie) const {
    const Site& site = GetSite();
    const ZombieSiteWork::Site& work = *site.work;
    GameResStr& marks = zombie->GetGameResStr();
    if (marks.Has(work.heldPointKey)) {
        // The mark's value is itself a key: it names the builder's value that stands for the held
        // point, and setting that to 0 frees the point.
        const std::string heldValue = marks.Get(work.heldPointKey);
        if (const Ref<WgoData> builder = MainGame::GetWorldData()->GetWgoData(work.builderId))
            builder->SetGameRes(heldValue, 0);
        // The mark goes before the event is fired, so whatever answers endEvent no longer finds a
        // held point. It is removed even when the builder has no record.
        marks.Remove(work.heldPointKey);
        zombie->FireEvent(work.endEvent);
        return;
    }
    const Ref<Item> carried = zombie->CaretakerPortableItem();
    if (!carried || carried->IsEmpty()) return;
    // False for startAnother, because the zombie is leaving and must not begin a further craft.
    site.finishCraft(Data(), false);
    if (site.emptiesHandsAfterFinish) zombie->SetCaretakerPortableItem(Item::Empty());
}

}  // namespace hollowmere

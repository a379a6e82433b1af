/*
 * Fills the seats of an unoccupied container one by one, each with a newly made zombie that gets a
 * weapon and an armor from the preset of the chosen tier. SeatTestFighter makes the zombie,
 * TakeLast picks the item ids and AddToKit puts the items into its inventory. The container must
 * have no occupied seat, and a missing preset ends the work before anything is created.
 */
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightersContainerInteractionHandler.h"
#include "game/fights/GenericFightersPresets.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

// A developer's test squad: an empty container filled with armed zombies of the tier the keeper's record names.

namespace hollowmere {

namespace {

constexpr std::string_view TIER_RES = "dev_generic_fighters_tier";
constexpr std::string_view TEST_BODY = "body_zombie_test_5";
constexpr std::string_view TEST_COLLAR = "collar_bronze";
constexpr std::string_view FALLBACK_WEAPON = "bow_0";
constexpr std::string_view FALLBACK_ARMOR = "armor_0";

// Removes the id it returns from the caller's list. With ids a and b, the first call gives b, the
// second a, and later ones the fallback.
std::string TakeLast(List<std::string>& ids, std::string_view fallback) {
    if (ids.IsEmpty()) return std::string(fallback);
    std::string id = ids.Last();
    ids.RemoveAt(ids.Count() - 1);
    return id;
}

// Returns the item the inventory reports as added, not the one created here, so that the caller
// equips what is really carried; null when nothing was added.
Ref<Item> AddToKit(const Ref<ZombieWgoData>& zombie, const std::string& itemId) {
    List<Ref<Item>> added;
    zombie->ZombieItem()->AddItemToInventory(New<Item>(itemId, 1), added);
    return added.IsEmpty() ? nullptr : added.First();
}

// Works in two steps: the zombie is first created from the test body as a stored drop, then
// brought from the store into the scene, facing the way the seat does. Null when the body
// definition is missing or either step fails.
Ref<ZombieWgoData> SeatTestFighter(const Ref<WgoData>& container, const Ref<DockPointData>& seat,
                                   const std::string& sceneId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<BodyDef> body = balance ? balance->GetDataOrNull<BodyDef>(TEST_BODY) : nullptr;
    if (!body) return nullptr;
    const Vector3 at = container->GetDockPointDataWorldPosition(seat);
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    const Ref<ZombieWgoData> stored = zombies->CreateZombieDrop("zombie", at.x, at.y, at.z, sceneId,
                                                                body->GenerateItem(), std::string(TEST_COLLAR), true);
    if (!stored) return nullptr;
    const Ref<ZombieWgoData> zombie = zombies->PutZombieFromStoreToGameScene(
        stored->UniqueId(), sceneId, at.x, at.y, at.z, container->GetDockPointDataDirection(seat));
    if (zombie) zombie->AttachToFightersContainer();
    return zombie;
}

}  // namespace

void FightersContainerInteractionHandler::TryFillEmptyContainerWithValidFighters(Ref<WgoData> container) {
    const Ref<WgoPartData> part = container ? container->MainWgoPartData() : nullptr;
    // One occupied seat is enough to leave the whole container as it is.
    if (!part || !part->GetDockPoints(DockPointData::Availability::OnlyOccupied).IsEmpty()) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without a player the tier is 0, which still needs a preset of its own.
    const int tier = player ? Math::ToInt(player->GetRes(TIER_RES)) : 0;
    const Ref<GenericFightersPresets> presets = GenericFightersPresets::TryLoad();
    if (!presets) {
        Log::Error("Can't load fighter presets");
        return;
    }
    const Ref<GenericFightersPreset> preset = presets->ForTier(tier);
    if (!preset) {
        Log::Error(Format("Can't find fighters preset tier: [{0}]", tier));
        return;
    }
    // Copies, because TakeLast shortens them; the preset keeps its full lists for the next
    // container.
    List<std::string> weapons = preset->weaponsIds;
    List<std::string> armors = preset->armorsIds;
    const std::string sceneId = container->WorldId();
    for (const Ref<DockPointData>& seat : part->GetDockPoints()) {
        const Ref<ZombieWgoData> zombie = SeatTestFighter(container, seat, sceneId);
        // Skipped before any id is taken, so a failed seat does not cost the next zombie its
        // weapon or armor.
        if (!zombie) continue;
        if (const Ref<Item> weapon = AddToKit(zombie, TakeLast(weapons, FALLBACK_WEAPON))) {
            zombie->EquipItemToMatchingSlot(weapon);
        }
        // Armor is noted by its unique id, while the weapon above goes through slot matching.
        if (const Ref<Item> armor = AddToKit(zombie, TakeLast(armors, FALLBACK_ARMOR))) {
            zombie->equippedArmor = armor->UniqueId();
        }
        zombie->OccupyDockPoint(seat, container->UniqueId());
        zombie->GetGameResStr().Set(std::string(FIGHTERS_FLAG_RES),
                                    container->GameResStrIfMade().Get(FIGHTERS_FLAG_RES));
        // Comes last, so the fighter is set up with its equipment, seat and flag already on
        // record.
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId())) view->InitZombieFighter();
    }
}

}  // namespace hollowmere

/*
 * Decides what may be burnt and settles what follows: the player's counts of bodies and zombies,
 * the zombie registry, the zone widget, the debuff for too many zombies, and the collar and
 * rewards left over. Item groups tell corpses from worker zombies, and a zombie needs more steps
 * because it is counted, registered and able to cause the debuff. Lowering the count and taking
 * the zombie out of the station are separate calls, so a caller can do the first when the fire
 * starts and the second when it ends.
 */
#include "game/crafting/CrematoriumCremation.h"

#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

namespace {

constexpr std::string_view RESURRECTION_ZONE = "resurrection";
constexpr std::string_view MORGUE_ZONE = "morgue";
constexpr std::string_view WARNING_QUEST = "76_astrologer_press_hypno";
constexpr std::string_view EXCESSIVE_ZOMBIES_DEBUFF = "debuff_excessive_zombie";

// Null items, empty items and items without a definition belong to no group, so the searches below
// can pass list entries without testing them first.
bool IsInGroup(const Ref<Item>& item, std::string_view group) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup(group);
}

// The registry is asked for only once the game, its save and its world all exist; callers take a
// null result as nothing to unregister.
Ref<ZombieSystemData> Zombies() {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->GetGameSave() || !MainGame::GetWorldData()) return {};
    return MainGame::GetZombieSystemData();
}

// The empty item when the station holds no zombie.
Ref<Item> StationZombie(const Ref<WgoData>& station) {
    const Ref<Inventory> inventory = station ? station->GetInventory() : nullptr;
    if (!inventory || !inventory->Data()) return Item::Empty();
    const Ref<Item> zombie =
        inventory->Data()->GetInventory().Find([](const Ref<Item>& item) { return IsInGroup(item, "zombie"); });
    // Never null, so callers can go straight to IsEmpty().
    return zombie ? zombie : Item::Empty();
}

}  // namespace

bool CrematoriumCremation::IsWorkerZombie(const Ref<Item>& item) { return IsInGroup(item, "zombie"); }

// The demon test comes before the group test, so a corpse or a worker zombie that holds a demon is
// refused alike.
bool CrematoriumCremation::IsCrematableOverhead(const Ref<Item>& item) {
    if (!item || item->IsEmpty() || !item->Definition()) return false;
    if (item->HasItemsByItemType(ItemType::Demon)) return false;
    return IsInGroup(item, "corpse") || IsWorkerZombie(item);
}

// The count goes down first because the widget and the debuff are refreshed from the player's
// data. With room for 4 zombies and 5 counted, burning one leaves 4, and the debuff is lifted in
// the same call. A corpse leaves the registry and the debuff alone.
void CrematoriumCremation::ReleaseBodyLimit(bool workerZombie, SGuid bodyId) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    if (!workerZombie) {
        player->SubRes("cur_bodies_count", 1);
        return RefreshZoneWidget(player, MORGUE_ZONE);
    }
    player->SubRes("cur_zombies_count", 1);
    const Ref<ZombieSystemData> zombies = Zombies();
    // An empty id still lowers the count above, but has no registry entry to remove.
    if (!bodyId.IsEmpty() && zombies) zombies->RemoveZombie(bodyId);
    RefreshZoneWidget(player, RESURRECTION_ZONE);
    RefreshExcessiveZombieDebuff();
}

void CrematoriumCremation::ReleaseBodyLimit(const Ref<Item>& body) {
    if (body && !body->IsEmpty()) ReleaseBodyLimit(IsWorkerZombie(body), body->UniqueId());
}

void CrematoriumCremation::RefreshZoneWidget(const Ref<PlayerData>& player, std::string_view zoneId) {
    const Ref<WorldZoneData> zone = player ? player->CurrentWorldZoneData() : nullptr;
    if (!zone || zone->id != zoneId || !GUIElements::Instance()) return;
    if (const Ref<WorldZoneWidget> widget = GUIElements::Instance()->GetWorldZoneWidget()) {
        widget->Draw(New<WorldZoneWidgetData>(player));
    }
}

void CrematoriumCremation::RefreshExcessiveZombieDebuff() {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->GetGameSave()) return;
    const Ref<QuestSystemData> quests = Progression::Quests();
    const Ref<PerkSystemData> perks = Progression::Perks();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Until the quest is completed the debuff is neither added nor removed, whatever the count.
    if (!quests || !perks || !player || !quests->IsQuestInStatus(WARNING_QUEST, QuestStatus::Completed)) return;
    const Ref<WorldZoneData> zone = MainGame::GetWorldData()->GetWorldZoneDataById(RESURRECTION_ZONE);
    if (!zone) return;
    // The cast drops the fraction: a quality of 4.9 allows 4 zombies, and the fifth brings the
    // debuff. A count equal to the capacity is still allowed.
    const int capacity = static_cast<int>(zone->GetTotalQuality());
    if (player->GetResInt("cur_zombies_count") > capacity) {
        perks->AddPerk(std::string(EXCESSIVE_ZOMBIES_DEBUFF));
    } else {
        perks->RemovePerk(EXCESSIVE_ZOMBIES_DEBUFF);
    }
}

bool CrematoriumCremation::TryDetachZombie(const Ref<WgoData>& station, Ref<Item>& collarDrop) {
    // Set before the first return, so the caller gets an empty item and not a null one when there
    // is no zombie.
    collarDrop = Item::Empty();
    const Ref<Item> zombie = StationZombie(station);
    if (zombie->IsEmpty()) return false;
    const Ref<Item> collar = zombie->GetItemByType(ItemType::Collar);
    // The collar is read while the zombie is still in the station. The drop is a new item with the
    // same id and count, independent of the zombie that is about to go.
    if (!collar->IsEmpty() && collar->Count() > 0) collarDrop = New<Item>(collar->id, collar->Count());
    // After ReleaseBodyLimit has run for this zombie, the id has already been removed from the
    // registry once, so this call can meet an id that is no longer there.
    if (const Ref<ZombieSystemData> zombies = Zombies()) zombies->RemoveZombie(zombie->UniqueId());
    station->GetInventory()->Data()->RemoveItemFromInventoryByUID(zombie->UniqueId());
    // True tells that a zombie was taken out, not that it wore a collar.
    return true;
}

void CrematoriumCremation::FinishZombieCremation(const Ref<WgoData>& station) {
    Ref<Item> collar;
    // The zombie is detached as part of this condition, so it leaves the station even when there
    // is no collar to drop.
    if (!TryDetachZombie(station, collar) || collar->IsEmpty() || collar->Count() < 1) return;
    if (station->WorldId().empty()) return;
    MainGame::Instance()->dropSystem->DropItem(collar, station->WorldId(), WgoDrops::GetDropPos(*station, collar));
}

// The body stays in the station; when none is found, the output is null and not the empty item.
bool CrematoriumCremation::TryGetBody(const Ref<WgoData>& station, Ref<Item>& body) {
    body = {};
    const Ref<Inventory> inventory = station ? station->GetInventory() : nullptr;
    if (!inventory || !inventory->Data()) return false;
    body = inventory->Data()->GetInventory().Find([](const Ref<Item>& item) { return IsInGroup(item, "body"); });
    return static_cast<bool>(body);
}

// The originals stay inside the body, and the search covers its direct contents, not what those
// items may hold in turn. A null or empty body gives an empty list.
List<Ref<Item>> CrematoriumCremation::CopyBurialRewards(const Ref<Item>& body) {
    List<Ref<Item>> rewards;
    if (!body || body->IsEmpty()) return rewards;
    for (const Ref<Item>& item : body->GetInventory()) {
        if (IsInGroup(item, "burial_reward")) rewards.Add(New<Item>(item->id, item->Count()));
    }
    return rewards;
}

}  // namespace hollowmere

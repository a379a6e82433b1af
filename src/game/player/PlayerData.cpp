/*
 * Keeps the player's record: position, bags, resources, customization, tutorial progress and the
 * zones the player stands in. CreatePlayerData builds a new record and Init gives it its bags,
 * which TryApplyStartState needs in order to hand out the starting items. PrepareForGame then
 * readies a record for play. The reflected fields describe the part that is stored, while zone
 * membership is tracked by Add and Remove calls as the player moves about.
 */
#include "game/player/PlayerData.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/StartReses.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/player/EnergySystem.h"
#include "game/player/StaminaSystem.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/town/TownZone.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

constexpr int START_HP = 100;

}  // namespace

REFLECT(VariableNotificator<AnimationState>) { FIELD(value).ShortForm(); }

// The current world zone, the town zones and lastOpenedPage are not listed, so they do not travel
// with the reflected data; PrepareForGame sets the page afresh.
REFLECT(PlayerData, Object) {
    FIELD(position);
    FIELD(direction);
    FIELD(charState);
    FIELD(inventory);
    FIELD(toolBeltInventory);
    // Data stored under the name overheadItem is read into this field, separately from the
    // overheadItems list.
    FIELD(overheadItemLegacy).Formerly("overheadItem");
    FIELD(overheadItems);
    FIELD(interactingItem);
    FIELD(res);
    FIELD(energySystem);
    FIELD(staminaSystem);
    FIELD(pinnedItems);
    FIELD(customization);
    FIELD(currentGameSceneId);
    FIELD(currentSermon);
    FIELD(isInTutorialMode);
    FIELD(tutorialModeExcludedList);
    FIELD(tutorialArrowWgoId);
    FIELD(isWispEnabled);
    FIELD(isDirectionLocked);
    FIELD(openedCraftWindowOnce);
    FIELD(interactedWithFishingReservoirOnce);
    FIELD(sawFightTutorialOnce);
    FIELD(sawInspirationTutorialOnce);
    FIELD(sawInspirationTalentsTutorialOnce);
    FIELD(interactedWithChalkBoardOnce);
    FIELD(openedGraveWindowOnce);
    FIELD(hpComponent);
    FIELD(guid);
}

// The bags are not made here: a new record gets them from Init, so code that builds one directly
// must not use them before that.
PlayerData::PlayerData()
    : energySystem(New<EnergySystem>()),
      staminaSystem(New<StaminaSystem>()),
      customization(New<PlayerCustomizationData>()),
      hpComponent(New<HPComponent>(START_HP)) {}

Ref<PlayerData> PlayerData::CreatePlayerData() {
    const auto player = New<PlayerData>();
    player->Init();
    return player;
}

void PlayerData::Init() {
    inventory = New<Inventory>("inventory", INVENTORY_SIZE);
    toolBeltInventory = New<Inventory>("toolBeltInventory", TOOL_BELT_SIZE);
    // The belt starts with the hand tool, which is added before any starting equipment.
    toolBeltInventory->AddItemToInventory(New<Item>("hand_tool"));
    InitResources();
}

void PlayerData::TryApplyStartState() {
    const auto startState = Assets::Load<StartReses>("StartReses/PlayerStartState.asset");
    // Without the asset the record simply stays as Init left it.
    if (!startState) return;

    for (const StartReses::StartItemData& entry : startState->startItems) {
        const auto item = New<Item>(entry.id, entry.count);
        if (entry.shouldBeEquipped) {
            EquipItem(item);
        } else {
            inventory->AddItemToInventory(item);
        }
    }
    res.Set(startState->startGameRes);
}

void PlayerData::PrepareForGame() {
    lastOpenedPage = CharPage::Main;
    // Runs on each preparation, before the resource systems are set up.
    MigrateOverheadItems();
    InitGameResSystems();
}

void PlayerData::IncreaseInventorySize(int slots) {
    const Ref<Item> bag = inventory->Data();
    bag->SetInventorySize(bag->InventorySize() + slots);
    Log::Message("Player inventory size increased by  {0}", slots);
}

// Refuses to drop slots that hold items and logs an error instead, leaving the size as it was.
// With 20 slots and 15 filled, removing 5 leaves 15 and is accepted; removing 6 would leave 14 and
// is refused, and so is removing all 20.
void PlayerData::ReduceInventorySize(int slots) {
    const Ref<Item> bag = inventory->Data();
    const int size = bag->InventorySize();
    const int filled = bag->InventoryFillSize();
    if (slots >= size) {
        Log::Error("Cannot reduce inventory size by {0}. Current size: {1} (must be > {2})", slots, size, slots);
    } else if (size - slots < filled) {
        Log::Error("Cannot reduce inventory size by {0}. Current size: {1} (must be > current fill size {2})", slots,
                   size, filled);
    } else {
        bag->SetInventorySize(size - slots);
        Log::Message("Player inventory size reduced by  {0}", slots);
    }
}

// The record is updated first, then the skin, then the colours, both drawn from the same data.
void PlayerData::ApplyCustomization(const Ref<PlayerCustomizationData>& data) {
    customization = data;
    PlayerSkinHelper::ApplySkin(customization);
    PlayerSkinHelper::ApplyPlayerColorsByData(customization);
}

void PlayerData::SetDirection(Vector2 value) {
    // While the direction is locked the new value is dropped, not kept for later, and listeners
    // hear nothing.
    if (!isDirectionLocked) direction.SetValue(value);
}

void PlayerData::AddDirectionListener(const Callback<void(Vector2)>& callback) { direction.ValueChanged.Add(callback); }

// Takes the same callback that was given to AddDirectionListener.
void PlayerData::RemoveDirectionListener(const Callback<void(Vector2)>& callback) {
    direction.ValueChanged.Remove(callback);
}

// Moves the record and the listener from the old zone to the new one; a null zone just leaves. The
// listener must be the one passed when the old zone was entered, or that zone keeps calling it.
// Setting the same zone again removes and re-adds both, so neither is registered twice.
void PlayerData::SetCurrentWorldZoneData(const Ref<WorldZoneData>& zone, const Callback<>& listener) {
    if (currentWorldZoneData) {
        currentWorldZoneData->RemovePlayerData(this);
        currentWorldZoneData->OnWgoDataChanged.Remove(listener);
    }
    currentWorldZoneData = zone;
    if (zone) {
        zone->AddPlayerData(this);
        zone->OnWgoDataChanged.Add(listener);
    }
}

// A zone is held once however often it is entered, so a single RemoveTownZone takes the player
// out. The log line appears only when the list really changed; sub-zones work the same way.
void PlayerData::AddTownZone(const Ref<TownZone>& zone) {
    if (insideTownZones.AddUnique(zone)) Log::Message("#town_zone# AddTownZone:[{0}]", zone->Name());
}

void PlayerData::RemoveTownZone(const Ref<TownZone>& zone) {
    if (insideTownZones.Remove(zone)) Log::Message("#town_zone# RemoveTownZone:[{0}]", zone->Name());
}

void PlayerData::AddTownSubZone(const Ref<TownSubZone>& subZone) {
    if (insideTownSubZones.AddUnique(subZone)) Log::Message("#town_zone# AddTownSubZone:[{0}]", subZone->id);
}

void PlayerData::RemoveTownSubZone(const Ref<TownSubZone>& subZone) {
    if (insideTownSubZones.Remove(subZone)) Log::Message("#town_zone# RemoveTownSubZone:[{0}]", subZone->id);
}

void PlayerData::SetHotBarItemAtIndex(std::string itemId, int index) {
    // An item sits in one slot at most. With an id in slot 0, pinning it to slot 2 clears slot 0
    // first and then fills slot 2, replacing what was there. `index` must be a valid slot, as it
    // is not checked here.
    for (std::string& pin : pinnedItems.Items()) {
        if (pin == itemId) pin.clear();
    }
    pinnedItems[index] = std::move(itemId);
    OnPinnedItemsChanged();
}

void PlayerData::TryUseHotBarItem(std::string itemId) {
    if (itemId.empty() || !pinnedItems.Contains(itemId)) return;
    const Ref<Item> item = inventory->GetItemById(itemId);
    // The pin outlives the stock: an item that has run out stays on the bar and using it does
    // nothing. This relies on GetItemById giving an empty item rather than null.
    if (item->IsEmpty()) return;

    // Seeds and fertilizer are taken in hand rather than used at once.
    if (item->IsSeed() || item->IsFertilizer()) {
        SetInteractingItem(item);
    } else {
        TryUseItemByHand(item);
    }
}

void PlayerData::SetTutorialModeState(bool isActive) {
    isInTutorialMode = isActive;
    // Leaving the mode forgets the exclusions, so the next tutorial does not inherit them.
    if (!isActive) tutorialModeExcludedList.Clear();
}

void PlayerData::AddToTutorialModeExcludedList(const List<std::string>& ids) {
    // Ignored outside tutorial mode, so the mode has to be switched on before ids are added.
    // Duplicates are not filtered out.
    if (isInTutorialMode) tutorialModeExcludedList.AddRange(ids);
}

void PlayerData::RemoveFromTutorialModeExcludedList(const List<std::string>& ids) {
    if (!isInTutorialMode) return;
    // Drops every copy of each listed id, so an id added twice is gone after one removal.
    tutorialModeExcludedList = tutorialModeExcludedList.FindAll([&](const auto& id) { return !ids.Contains(id); });
}

}  // namespace hollowmere

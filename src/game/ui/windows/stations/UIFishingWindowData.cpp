/*
 * Fills the lists that a fishing window chooses from and draws the cells of its fish. Construct
 * stores the pond and rod, then rebuilds both lists: the fish come from the game balance, and the
 * baits are gathered from those fish and counted in the player's inventory. The cell's four draw
 * methods all end in Show, which switches the two overlays and passes the item on to the inner
 * cell.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/crafting/ReservoirInteractionHandler.h"
#include "game/definitions/FishingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIFishingWindowData, MireWidgetDataBase) {}

REFLECT(UIPossibleFishCell, Behaviour) {
    FIELD(itemCell);
    FIELD(locked);
    FIELD(inactive);
}

namespace {

constexpr std::string_view NO_BAIT = ReservoirInteractionHandler::NO_BAIT_ITEM_ID;

// Every bait that one of the fish reacts to, first seen first, and the bare hook last if no fish named it.
List<std::string> BaitIdsOf(const List<Ref<FishingDef>>& fishings) {
    List<std::string> ids;
    for (const Ref<FishingDef>& fishing : fishings.Items()) {
        for (const GameResAtom& bait : fishing->baitMod.GetList().Items()) {
            // Only the name of the entry counts, so a bait listed with a value of 0 is offered
            // too. Fish naming worm, fly and then fly, moth give worm, fly, moth.
            if (!ids.Contains(bait.type)) ids.Add(bait.type);
        }
    }
    if (!ids.Contains(std::string(NO_BAIT))) ids.Add(std::string(NO_BAIT));
    return ids;
}

int CountInMainInventory(const std::string& itemId) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without a player or an inventory a bait counts as 0, so it is still listed.
    if (!player || !player->inventory) return 0;
    return player->inventory->Data()->GetTotalCountInInventory(itemId);
}

}  // namespace

void UIFishingWindowData::Construct(Ref<Wgo> reservoirWgo, Ref<ItemDef> playerFishingRodDef) {
    reservoir = std::move(reservoirWgo);
    fishingRodDef = std::move(playerFishingRodDef);
    UpdateAvailableFishingAndBaits();
}

void UIFishingWindowData::UpdateAvailableFishingAndBaits() {
    // A missing pond leaves both lists as they were. Past this check they are cleared and
    // refilled, so repeated calls add no duplicates.
    if (!reservoir) {
        Log::Error("[UIFishingWindowData]: reservoir wgo is null");
        return;
    }
    const std::string reservoirId = reservoir->Data() ? reservoir->Data()->id : std::string();
    reservoirFishings.Clear();
    for (const Ref<FishingDef>& fishing : GameBalance::Me()->fishingDefs.Items()) {
        if (fishing->reservoirId == reservoirId) reservoirFishings.Add(fishing);
    }
    baitItems.Clear();
    const List<std::string> baitIds = BaitIdsOf(reservoirFishings);
    for (const std::string& id : baitIds.Items()) {
        if (id == NO_BAIT) {
            // The bare hook can stand anywhere in the ids, so it is moved to the front here, with
            // a fixed count of 1 instead of an inventory count: worm, no_bait, fly become no_bait,
            // worm, fly.
            baitItems.Insert(0, New<Item>(id, 1));
        } else {
            baitItems.Add(New<Item>(id, CountInMainInventory(id)));
        }
    }
}

// The fish cells

void UIPossibleFishCell::Draw(const Ref<Item>& item) {
    Log::Message("UIPossibleFishCell Draw: " + item->id);
    Show(item, false, false);
}

void UIPossibleFishCell::DrawInactive(const Ref<Item>& item) {
    Log::Message("UIPossibleFishCell DrawInactive: " + item->id);
    Show(item, false, true);
}

void UIPossibleFishCell::DrawLocked() {
    Log::Message("UIPossibleFishCell DrawLocked");
    Show(nullptr, true, false);
}

void UIPossibleFishCell::DrawLockedInactive() {
    Log::Message("UIPossibleFishCell DrawLockedInactive");
    Show(nullptr, true, true);
}

bool UIPossibleFishCell::IsLockedShown() const { return locked && locked->IsActiveSelf(); }

bool UIPossibleFishCell::IsInactiveShown() const { return inactive && inactive->IsActiveSelf(); }

void UIPossibleFishCell::Show(const Ref<Item>& item, bool isLocked, bool isInactive) {
    // Both overlays are set on every draw, so a reused cell keeps nothing from its last state.
    if (locked) locked->SetActive(isLocked);
    if (inactive) inactive->SetActive(isInactive);
    if (!itemCell) return;
    if (item) {
        itemCell->Draw(item);
    } else {
        itemCell->DrawEmpty(true, true);
    }
}

}  // namespace hollowmere

/*
 * Keeps what the player carries overhead and the one item in his hand. The last entry of
 * `overheadItems` is the top, and dropping and inserting both end in RemoveOverheadItem(item),
 * which tells the guests, raises the event and refreshes the visuals. Hand and stack exclude each
 * other: AddOverheadItem empties the hand, while SetInteractingItem drops a single carried item
 * and refuses when there are more. The stack limit is no field of its own but comes from a
 * resource, so it changes through AddRes and SetRes.
 */
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/FightingGameController.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

using Trigger = GlobalEventsSystem::Event::Type;

// Counts the slots beyond the first, so 0 means a stack of one item.
constexpr char EXTRA_OVERHEAD[] = "extra_overhead";

bool IsMissingOrEmpty(const Ref<Item>& item) { return !item || item->IsEmpty(); }

std::string IdOf(const Ref<Item>& item) { return item ? item->id : ""; }

// The zombie group is asked first, so an item that is in both groups gets the zombie sound. An
// item that fits no branch is silent.
void PlayTakeSound(const Item& item) {
    const Ref<ItemDef> definition = item.Definition();
    if (definition->IsInGroup("zombie")) {
        MireAudio::Play("oh_zombie_grab");
    } else if (definition->IsInGroup("corpse")) {
        MireAudio::Play("oh_corpse_grab");
    } else if (item.id == "wood") {
        MireAudio::Play("oh_wood_grab");
    }
}

bool IsFightInProgress() {
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    return fights && fights->CurrentFightState() != FightState::Disabled;
}

void ReevaluateInteractionTargets() {
    MainGame::GetPlayerController()->GetPlayerInteractionComponent()->ResetInteractionState();
}

}  // namespace

// A list that already has entries wins: the legacy item is then let go without being added.
// Clearing the field makes a second run do nothing.
void PlayerData::MigrateOverheadItems() {
    if (IsMissingOrEmpty(overheadItemLegacy)) return;
    if (overheadItems.IsEmpty()) overheadItems.Add(overheadItemLegacy);
    overheadItemLegacy = nullptr;
}

// Searches from the top and writes `item` either way, so a failed search leaves it null whatever
// it held before. An empty `match` finds nothing.
bool PlayerData::TryGetOverheadItem(const ItemMatch& match, Ref<Item>& item) const {
    item = overheadItems.FindLast([&](const auto& entry) { return match && !IsMissingOrEmpty(entry) && match(entry); });
    return item != nullptr;
}

int PlayerData::IndexOfOverheadItem(const Ref<Item>& item) const {
    if (!item) return -1;
    // The object itself is looked for first, through the whole stack, because two entries could
    // share both ids. The ids decide only when the object is not there.
    const int index = overheadItems.FindLastIndex([&](const auto& entry) { return entry == item; });
    if (index >= 0) return index;
    return overheadItems.FindLastIndex(
        [&](const auto& entry) { return entry && entry->UniqueId() == item->UniqueId() && entry->id == item->id; });
}

int PlayerData::ExtraOverhead() const { return std::max(0, GetResInt(EXTRA_OVERHEAD)); }

void PlayerData::IncreaseOverheadStackLimit(int amount) {
    if (amount > 0) AddRes(EXTRA_OVERHEAD, static_cast<float>(amount));
}

// The limit counts the first slot and the resource does not: a limit of 3 is stored as 2, and
// OverheadStackLimit makes it 2 + 1 = 3 again. Items above a lowered limit are not dropped here.
void PlayerData::SetOverheadStackLimit(int limit) {
    if (limit > 0) SetRes(EXTRA_OVERHEAD, static_cast<float>(limit - 1));
}

bool PlayerData::CanTakeOverhead(const Ref<Item>& item, std::string_view operation) const {
    if (IsMissingOrEmpty(item)) {
        Log::Error("{0} empty item:[{1}] count:[{2}]", operation, IdOf(item), item ? Format("{0}", item->Count()) : "");
        return false;
    }
    if (overheadItems.Contains(item)) {
        Log::Error("AddOverheadItem item already carried:[{0}] uniqueId:[{1}]", item->id, item->UniqueId());
        return false;
    }
    return true;
}

void PlayerData::AddOverheadItem(Ref<Item> item) {
    // This test comes before the drop below, or a refused item would still cost the player his top
    // one.
    if (!CanTakeOverhead(item, "AddOverheadItem")) return;
    if (!HasFreeOverheadSlot()) DropOverheadItem();
    RemoveInteractingItem();

    Log::Message("AddOverheadItem item:[{0}] count:[{1}]", item->id, item->Count());
    overheadItems.Add(item);
    OnOverheadItemAdded(item);
    RefreshOverheadVisuals();
    GlobalEventsSystem::FireTrigger(Trigger::AddOverhead, item->id);
    PlayTakeSound(*item);
}

bool PlayerData::TryAddOverheadItemNoReplace(Ref<Item> item) {
    if (!CanTakeOverhead(item, "TryAddOverheadItemNoReplace") || !HasFreeOverheadSlot()) return false;
    AddOverheadItem(item);
    return true;
}

void PlayerData::RemoveOverheadItem() { RemoveOverheadItem(OverheadItem()); }

void PlayerData::RemoveOverheadItem(const Ref<Item>& item) {
    const int index = IndexOfOverheadItem(item);
    if (index < 0) return;
    // The entry is read from the list before RemoveAt, since a match by ids may be another object
    // than `item`.
    NetworkedWorld::TellGuestsLiftedDropGone(overheadItems[index]);
    overheadItems.RemoveAt(index);
    OnOverheadItemRemoved();
    RefreshOverheadVisuals();
}

void PlayerData::DropOverheadItem() { DropOverheadItem(OverheadItem()); }

void PlayerData::DropOverheadItem(Ref<Item> item) {
    if (IsMissingOrEmpty(item)) {
        // Null gives -1, so `item` is dereferenced only when it is an entry that has run empty.
        // That entry is logged and stays in the stack.
        if (IndexOfOverheadItem(item) >= 0) {
            Log::Error("DropOverheadItem skipped empty carried item:[{0}] uniqueId:[{1}]", item->id, item->UniqueId());
        }
        return;
    }
    Log::Message("DropOverheadItem:[{0}]", item->id);

    Vector3 place;
    const bool found = SpecialPhysicsCastUtils::GetPlayerDropPosition(Position(), GetDirection(), place);
    Log::Message("Player drop pos by [{0}] result: {1}, [{2}]", "SpecialPhysicsCastUtils", found ? "success" : "fail",
                 place);
    // The guests see it go from where it lay before they see it where it is put.
    NetworkedWorld::TellGuestsLiftedDropGone(item);
    MainGame::Instance()->dropSystem->DropItem(item, currentGameSceneId, place);
    RemoveOverheadItem(item);
}

void PlayerData::DropAllOverheadItems() {
    // A copy, because each DropOverheadItem takes an entry out of `overheadItems` during the loop.
    List<Ref<Item>> topFirst = overheadItems.Snapshot();
    topFirst.Reverse();
    for (const Ref<Item>& item : topFirst) {
        if (!IsMissingOrEmpty(item)) DropOverheadItem(item);
    }
}

void PlayerData::InsertOverheadItemTo(const Ref<WgoData>& wgoData) { InsertOverheadItemTo(wgoData, OverheadItem()); }

void PlayerData::InsertOverheadItemTo(const Ref<WgoData>& wgoData, Ref<Item> item) {
    if (!wgoData || IsMissingOrEmpty(item)) return;

    const bool placed = wgoData->GetInventory()->AddItemToInventory(item);
    if (!placed && item->IsEmpty()) {
        Log::Error("InsertOverheadItemTo emptied carried item without placing it:[{0}] uniqueId:[{1}] wgo:[{2}]",
                   item->id, item->UniqueId(), wgoData->id);
    }
    // The entry is found by object or ids, not by count, so it goes even when the inventory has
    // emptied it.
    RemoveOverheadItem(item);
    LogErrorIfEmptyOverheadRemains(Format("InsertOverheadItemTo wgo:[{0}]", wgoData->id));
    GlobalEventsSystem::FireTrigger(Trigger::PlayerInsertOverheadToWgoAnItem, item->id);
}

void PlayerData::LogErrorIfEmptyOverheadRemains(std::string_view source) const {
    for (const Ref<Item>& entry : overheadItems.FindAll(IsMissingOrEmpty)) {
        Log::Error("Empty overhead item still carried after {0}:[{1}] uniqueId:[{2}]", source, IdOf(entry),
                   entry ? entry->UniqueId().Id() : "");
    }
}

void PlayerData::RemoveEmptyOverheadItems(const std::function<void(const Ref<Item>&)>& onRemoved) {
    // Runs from the end down, so a removal shifts only entries already visited. With wood, a spent
    // item that still holds 2 others, and null, index 2 goes while 1 and 0 stay.
    for (int i = overheadItems.Count() - 1; i >= 0; --i) {
        const Ref<Item> entry = overheadItems[i];
        const bool isWorthKeeping = entry && (!entry->IsEmpty() || entry->InventoryCount() > 0);
        if (isWorthKeeping) continue;
        overheadItems.RemoveAt(i);
        if (onRemoved) onRemoved(entry);
    }
}

void PlayerData::RefreshOverheadVisuals() {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    if (!controller) return;
    if (HasOverheadItem()) {
        controller->SetOverheadItems(overheadItems);
    } else {
        controller->RemoveOverheadItem();
    }
}

// One log leaves him a hand, one zombie does not, and two items of whatever kind do not either.
bool PlayerData::HasHandsTooFullForATool() const {
    if (HasMultipleOverheadItems()) return true;
    const Ref<Item> carried = OverheadItem();
    return carried && carried->Definition() && carried->Definition()->IsInGroup("zombie");
}

bool PlayerData::HasInteractingItem() const { return !IsMissingOrEmpty(interactingItem); }

// `item` is taken by value because UpdateInteractingItem passes `interactingItem` itself, which
// RemoveInteractingItem sets to null before it is assigned again.
void PlayerData::SetInteractingItem(Ref<Item> item) {
    if (IsFightInProgress() || HasMultipleOverheadItems()) return;
    DropOverheadItem();
    RemoveInteractingItem();

    Log::Message("#SetInteractingItem:[{0}]", item->id);
    interactingItem = item;
    MainGame::GetPlayerController()->SetInteractingItem(item, inventory->Data()->GetTotalCountInInventory(item->id));
    ReevaluateInteractionTargets();
}

// A held stack that has been used up is let go as well, or the hand would go on showing it.
void PlayerData::RemoveInteractingItem() {
    if (!interactingItem) return;
    Log::Message("RemoveInteractingItem:[{0}]", interactingItem->id);
    interactingItem = nullptr;
    MainGame::GetPlayerController()->RemoveInteractingItem();
}

void PlayerData::UpdateInteractingItem() {
    if (interactingItem) {
        const Ref<Item> inBag = inventory->GetItemById(interactingItem->id);
        if (inBag->IsEmpty()) {
            RemoveInteractingItem();
        } else {
            // A held stack with items left is set again, which hands the controller the new count.
            // If it is spent but the bag has more under the same id, say a second stack of 5
            // seeds, the hand moves on to that one.
            SetInteractingItem(HasInteractingItem() ? interactingItem : inBag);
        }
    }
    ReevaluateInteractionTargets();
}

}  // namespace hollowmere

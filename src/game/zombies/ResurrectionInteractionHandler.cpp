/*
 * Handles the table where a corpse is laid, prepared and taken away again as a zombie. What the
 * player can do follows from the item groups on the table, the prepared value of its data, a
 * running destroying craft and what the player carries overhead. Interact acts on these,
 * HasInteraction tells whether there is something to do, and FormInteractionInfo words it. A
 * change to the rules in one of the three has to be carried into the others.
 */
#include "game/zombies/ResurrectionInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

namespace {

// Called after a corpse goes onto the table or a zombie leaves it, when what the table offers has
// changed. A missing player or component is passed over.
void ResetInteractionState(const Ref<PlayerController>& player) {
    if (!player) return;
    if (const Ref<PlayerInteractionComponent> interaction = player->GetPlayerInteractionComponent()) {
        interaction->ResetInteractionState();
    }
}

bool IsInGroup(const Ref<Item>& item, std::string_view group) {
    // A missing item, an empty one or one without a definition belongs to no group.
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup(group);
}

// The empty item when the table holds nothing of that group.
Ref<Item> TableItemOfGroup(const Ref<WgoData>& table, std::string_view group) {
    Ref<Item> found;
    table->GetInventory()->Data()->TryGetItemInInventoryByGroupId(group, found);
    // The result is never null, which is why callers can ask IsEmpty on it directly.
    return found && !found->IsEmpty() ? found : Item::Empty();
}

}  // namespace

REFLECT(ResurrectionInteractionHandler, WGOInteractionHandlerBase) {}

// Any value other than 0 counts as prepared.
bool ResurrectionInteractionHandler::IsPrepared() const { return Data()->GetGameRes(PREPARED_RES) != 0; }

bool ResurrectionInteractionHandler::IsDestroyingCraftActive() const {
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    return craft && craft->IsDestroyingCraftActive();
}

bool ResurrectionInteractionHandler::TryGetInsertableCorpseOverhead(Ref<Item>& corpseItem) {
    // Cleared first, so that a refusal does not leave the caller with an item from before.
    corpseItem = {};
    // The table takes one body at a time: while it holds one, a carried corpse cannot be inserted.
    if (!TableItemOfGroup(Data(), "body")->IsEmpty()) return false;
    return MainGame::GetPlayerData()->TryGetOverheadItem(
        [](const Ref<Item>& item) { return IsInGroup(item, "corpse"); }, corpseItem);
}

bool ResurrectionInteractionHandler::HasInsertableCorpseOverhead() {
    Ref<Item> corpse;
    return TryGetInsertableCorpseOverhead(corpse);
}

bool ResurrectionInteractionHandler::HasTakableZombieOverhead() {
    // Both halves are needed, a free place overhead and a zombie on the table. TryTakeZombie tests
    // them again for itself before it moves anything.
    if (!MainGame::GetPlayerData()->HasFreeOverheadSlot()) return false;
    return !TableItemOfGroup(Data(), "zombie")->IsEmpty();
}

bool ResurrectionInteractionHandler::HoldsRisenZombie() const { return !TableItemOfGroup(Data(), "zombie")->IsEmpty(); }

bool ResurrectionInteractionHandler::TryTakeZombie() {
    const Ref<Item> zombie = TableItemOfGroup(Data(), "zombie");
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (zombie->IsEmpty() || !player->HasFreeOverheadSlot()) return false;
    // The player gets the zombie before the table loses it. If the player's side refuses, the
    // zombie stays on the table; in the reverse order it would be lost.
    if (!player->TryAddOverheadItemNoReplace(zombie)) return false;
    // Through the inventory, so that the table's picture hears that the zombie is gone.
    Data()->GetInventory()->RemoveItemFromInventoryByUID(zombie);
    return true;
}

bool ResurrectionInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    // The common handling goes first, and when it has dealt with the key, nothing below may act on
    // the same press.
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (IsDestroyingCraftActive()) return false;
    Ref<Item> corpse;
    // A carried corpse comes before the window, so the same key lays it down when the table has
    // room and opens the window otherwise.
    if (TryGetInsertableCorpseOverhead(corpse)) {
        MainGame::GetPlayerData()->InsertOverheadItemTo(Data(), corpse);
        ResetInteractionState(interactor);
        return true;
    }
    // A risen zombie leaves the table only in the keeper's arms: with them full there is nothing to do here, and the
    // window has no body to prepare.
    if (HoldsRisenZombie() && !IsPrepared()) {
        if (!TryTakeZombie()) return false;
        ResetInteractionState(interactor);
        return true;
    }
    // A prepared table that took no corpse has nothing left for this key. From here on the table
    // is unprepared and holds no zombie, so the window may open, even with no body on the table.
    if (IsPrepared()) return false;
    MireUI::GetWindow<UIResurrectionWindow>()->Open(New<UIResurrectionWindowData>(Data()));
    return true;
}

bool ResurrectionInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    if (HasInsertableCorpseOverhead()) return true;
    if (IsPrepared()) return false;
    // Without a zombie there is the window to open. With one, the answer depends on the player's
    // free place overhead, because Interact does nothing when the zombie cannot be lifted.
    return !HoldsRisenZombie() || HasTakableZombieOverhead();
}

InteractionInfos ResurrectionInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints from the common handling stand alone; the table adds its own only when there are none.
    if (!infos.IsEmpty()) return infos;
    // One hint is chosen, in the order in which Interact decides: destroying craft, corpse,
    // zombie, window. Moving a branch would announce something other than what the key does.
    if (IsDestroyingCraftActive()) {
        infos.Add(GetInteractionInfoByUsingTool(true));
    } else if (HasInsertableCorpseOverhead()) {
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_place_body", GameKey::Interaction)));
    } else if (HoldsRisenZombie() && !IsPrepared()) {
        const std::string risen = MainGame::GetZombieSystemData()->ShownNameOf(TableItemOfGroup(Data(), "zombie"));
        // The zombie is named in both cases, but the key is shown only when it can be taken; with
        // no free place the row is a note.
        if (HasTakableZombieOverhead()) {
            infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), risen));
        } else {
            infos.Add(InteractionInfo::Note(MireLocBase::L("hint_risen_needs_free_hands", risen)));
        }
    } else if (!IsPrepared()) {
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("action_inspect", GameKey::Interaction)));
    } else {
        // Nothing is to be done at a prepared table; the row without a key says what the keeper waits for.
        infos.Add(InteractionInfo::Note(MireLocBase::L("hint_rises_in_sleep")));
    }
    return infos;
}

}  // namespace hollowmere

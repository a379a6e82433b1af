/*
 * Lets the player burn a carried body with the first key and leaves collecting to the base
 * handler's second key. Interact moves the body into the station, starts the craft and then lowers
 * the player's body limit, and it undoes the move when the start fails. CanCremateNow decides both
 * whether the first key works and whether its hint is shown, so the two agree.
 */
#include "game/crafting/CrematoriumInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CrematoriumCremation.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(CrematoriumInteractionHandler, CraftInteractionHandler) {}

// Tests the groups alone, so a body that could not be burnt, such as one with a demon inside,
// still counts as occupying the station.
bool CrematoriumInteractionHandler::HasBodyInside() const {
    const Ref<Inventory> inventory = Data()->GetInventory();
    if (!inventory) return false;
    return inventory->Data()->GetInventory().Any([](const Ref<Item>& item) {
        const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
        return definition && (definition->IsInGroup("corpse") || definition->IsInGroup("zombie"));
    });
}

bool CrematoriumInteractionHandler::TryGetCrematableOverhead(Ref<Item>& body) {
    return MainGame::GetPlayerData()->TryGetOverheadItem(&CrematoriumCremation::IsCrematableOverhead, body);
}

// A finished craft that still waits to be collected blocks the next body, as a running one does.
// The station tests come first because HasBodyInside reads Data() without checking it.
bool CrematoriumInteractionHandler::CanCremateNow() const {
    if (!AssignedWgo() || !Data()) return false;
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    if (!craft || craft->IsStarted() || craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft) return false;
    Ref<Item> body;
    return !HasBodyInside() && TryGetCrematableOverhead(body);
}

bool CrematoriumInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return CanCremateNow(); }

// Needs a station with a craft component. It starts the first of the available crafts; with none
// available it reports failure, and Interact then returns the body.
bool CrematoriumInteractionHandler::TryStartCremation(const Ref<Item>& body) {
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    const List<Ref<CraftDefBase>> crafts = craft->AvailableCrafts();
    if (crafts.IsEmpty()) return false;
    const std::string craftId = crafts[0]->id;
    const auto params = New<CraftParamsData>(craftId, Data(), CraftParamsData::CraftParamsType::Common, -1);
    return craft->TryStartCraft(New<CraftElement>(craftId, 1, params));
}

// The body goes in first, since the craft burns what lies inside; a refused start hands it back untouched.
bool CrematoriumInteractionHandler::Interact(const Ref<PlayerController>&) {
    Ref<Item> body;
    if (!TryGetCrematableOverhead(body)) return false;
    // The kind and the id are kept before the body changes hands, since the undo and the limit
    // below need them.
    const bool workerZombie = CrematoriumCremation::IsWorkerZombie(body);
    const SGuid bodyId = body->UniqueId();
    const Ref<Inventory> inventory = Data()->GetInventory();
    // When the station does not take the body, nothing has left the player's hands yet, so there
    // is nothing to undo.
    if (!inventory || !inventory->AddItemToInventory(body)) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    player->RemoveOverheadItem(body);
    if (!TryStartCremation(body)) {
        const Ref<Item> returned = inventory->Data()->RemoveItemFromInventoryByUID(bodyId);
        // If the station gives back nothing under that id, the reference from before the move is
        // used, so the player does not end up empty-handed.
        player->AddOverheadItem(returned->IsEmpty() ? body : returned);
        return false;
    }
    // Comes after the start has succeeded: for a zombie this also removes its registry entry,
    // which the undo above does not restore.
    CrematoriumCremation::ReleaseBodyLimit(workerZombie, bodyId);
    AssignedWgo()->DrawWidgets();
    return true;
}

// Narrows the base handler: whatever it offers on the second key is hidden until the craft is
// ready to be finished.
bool CrematoriumInteractionHandler::HasInteraction2(const Ref<PlayerController>& player) {
    if (!AssignedWgo() || !Data()) return false;
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    if (!craft || craft->Status() != CraftComponentStatus::ReadyToFinishAutoCraft) return false;
    return CraftInteractionHandler::HasInteraction2(player);
}

// The first two hints cannot compete, since CanCremateNow refuses a craft that is ready to finish.
// States that fit neither get the base handler's hint.
InteractionInfos CrematoriumInteractionHandler::FormInteractionInfo() {
    const Ref<CraftComponent> craft = AssignedWgo() && Data() ? Data()->GetCraftComponent() : nullptr;
    if (!craft) return CraftInteractionHandler::FormInteractionInfo();
    if (CanCremateNow()) {
        return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_cremate_body", GameKey::Interaction)));
    }
    if (craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft) {
        return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_take_all", GameKey::Action)));
    }
    return CraftInteractionHandler::FormInteractionInfo();
}

}  // namespace hollowmere

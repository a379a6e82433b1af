/*
 * Lets the player put a carried zombie on a choir or organ place and take it back, with hints for
 * both. FormInteractionInfo and the HasInteraction pair say what can be done now, and Interact and
 * Interact2 carry it out after the base handler has had its turn. The place's inventory is the
 * shared state: both directions go through it, and after a move the place's zone is told.
 */
#include "game/town/ChoirPlaceInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/PhraseData.h"
#include "game/ui/hud/Bubble.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ChoirPlaceInteractionHandler, WGOInteractionHandlerBase) {}

// A place without data or inventory counts as full. With a size of 1 and one item stored, 1 < 1
// fails and there is no room.
bool ChoirPlaceInteractionHandler::HasInventorySpace() const {
    const Ref<WgoData> place = Data();
    const Ref<Inventory> inventory = place ? place->GetInventory() : nullptr;
    return inventory && inventory->Data()->InventoryCount() < inventory->Data()->InventorySize();
}

// Asks about this very item, while HasInventorySpace only compares counts, so the two can differ.
bool ChoirPlaceInteractionHandler::CanAddToInventory(const Ref<Item>& item) const {
    const Ref<WgoData> place = Data();
    const Ref<Inventory> inventory = place ? place->GetInventory() : nullptr;
    return inventory && inventory->CanAddItemToInventory(item);
}

// The order matters: the first call fills zombieItem, which the second one tests. Callers use the
// item only when this returns true.
bool ChoirPlaceInteractionHandler::TryGetCarriedZombieThatFits(Ref<Item>& zombieItem) {
    return TryGetInsertableZombieOverhead(zombieItem) && CanAddToInventory(zombieItem);
}

Ref<Item> ChoirPlaceInteractionHandler::FirstZombieOnThePlace() const {
    const Ref<WgoData> place = Data();
    const Ref<Inventory> inventory = place ? place->GetInventory() : nullptr;
    const List<Ref<Item>> zombies =
        inventory ? inventory->GetItemsByGroupId(GameConsts::Groups::ZOMBIE_ITEM_GROUP) : List<Ref<Item>>();
    return zombies.IsEmpty() ? nullptr : zombies.First();
}

void ChoirPlaceInteractionHandler::NotifyZone() const {
    const Ref<WgoData> place = Data();
    if (const Ref<WorldZoneData> zone = place ? place->GetWorldZoneData() : nullptr) zone->NotifyWgoDataChanged();
}

// True with empty hands as well while there is room, because Interact then has a thought to show.
bool ChoirPlaceInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    Ref<Item> zombieItem;
    return TryGetCarriedZombieThatFits(zombieItem) || HasInventorySpace();
}

bool ChoirPlaceInteractionHandler::HasInteraction2(const Ref<PlayerController>&) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && FirstZombieOnThePlace() && player->HasFreeOverheadSlot();
}

InteractionInfos ChoirPlaceInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints from the base handler win, just as its Interact and Interact2 go first.
    if (!infos.IsEmpty()) return infos;
    // With empty hands the key only brings the keeper's thought, so a place with room says what it waits for.
    Ref<Item> zombieItem;
    if (TryGetCarriedZombieThatFits(zombieItem)) {
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
    } else if (!CarriesAZombie() && HasInventorySpace()) {
        infos.Add(AskForAZombie());
    }
    if (HasInteraction2(Interactor())) {
        // HasInteraction2 has just found a zombie here, so the lookup yields one to name.
        const std::string singer = MainGame::GetZombieSystemData()->ShownNameOf(FirstZombieOnThePlace());
        infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Action), singer));
    }
    return infos;
}

bool ChoirPlaceInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    Ref<Item> zombieItem;
    if (TryGetCarriedZombieThatFits(zombieItem)) {
        InsertOverheadItem(zombieItem);
        NotifyZone();
    } else if (HasInventorySpace()) {
        Bubble::Talk(PhraseData{
            .isPlayer = true, .text = std::string(NO_ZOMBIE_THOUGHT), .speechType = SpeechBubbleType::Think});
    }
    return true;
}

void ChoirPlaceInteractionHandler::InsertOverheadItem(const Ref<Item>& zombieItem) {
    // The item has to be in the place's inventory before LinkZombie searches for it there.
    MainGame::GetPlayerData()->InsertOverheadItemTo(Data(), zombieItem);
    LinkZombie(zombieItem);
}

void ChoirPlaceInteractionHandler::LinkZombie(const Ref<Item>& sourceZombieItem) {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    const Ref<ZombieWgoData> zombie = zombies ? zombies->GetZombie(sourceZombieItem->UniqueId()) : nullptr;
    if (!zombie) return;
    // Matches by unique id, not by reference. Without a match the record keeps the item it had.
    for (const Ref<Item>& stored : Data()->GetInventory()->Data()->GetInventory()) {
        if (stored && !stored->IsEmpty() && stored->UniqueId() == sourceZombieItem->UniqueId()) {
            zombie->SetZombieItem(stored);
            return;
        }
    }
}

bool ChoirPlaceInteractionHandler::Interact2(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact2(interactor)) return true;
    const Ref<Item> zombieItem = FirstZombieOnThePlace();
    if (!zombieItem || zombieItem->Count() <= 0) return true;
    // Removal waits until the player really holds the zombie; if it cannot be taken up, it stays
    // on the place.
    if (MainGame::GetPlayerData()->TryAddOverheadItemNoReplace(zombieItem)) {
        Data()->GetInventory()->RemoveItemFromInventoryByUID(zombieItem);
        NotifyZone();
    }
    return true;
}

}  // namespace hollowmere

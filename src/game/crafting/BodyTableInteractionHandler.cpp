/*
 * Handles a press at a table that bodies are laid on: a carried body goes into the table's
 * inventory, and a press without one to insert opens the window of the derived table. The base
 * class decides the order of the checks, while the embalming and autopsy handlers supply the
 * window and, for autopsy, a trigger on insertion. The station's worker slot may be taken while
 * the window is open, so the closing callback has to come back to free it. The hints follow the
 * same conditions as the press.
 */
#include "game/crafting/BodyTableInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/AutopsyInteractionHandler.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/EmbalmInteractionHandler.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UIEmbalmWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// An absent or empty item, or one without a definition, belongs to no group, so callers may pass
// whatever they find.
bool IsInGroup(const Ref<Item>& item, std::string_view group) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup(group);
}

}  // namespace

REFLECT(BodyTableInteractionHandler, WGOInteractionHandlerBase) {}
REFLECT(EmbalmInteractionHandler, BodyTableInteractionHandler) {}
REFLECT(AutopsyInteractionHandler, BodyTableInteractionHandler) {}

bool BodyTableInteractionHandler::IsCraftStarted() const {
    const Ref<CraftComponent> craft = Data()->GetCraftComponent();
    return craft && craft->IsStarted();
}

bool BodyTableInteractionHandler::HasBodyInside() const {
    const Ref<Inventory> inventory = Data()->GetInventory();
    return inventory &&
           inventory->Data()->GetInventory().Any([](const Ref<Item>& item) { return IsInGroup(item, "body"); });
}

bool BodyTableInteractionHandler::TryGetInsertableBodyOverhead(Ref<Item>& body) const {
    // Emptied first, so that a refusal because of a body already inside does not leave the caller
    // with an old item. The table takes one body at a time, and not one that holds a demon item.
    body = {};
    if (HasBodyInside()) return false;
    return MainGame::GetPlayerData()->TryGetOverheadItem(
        [](const Ref<Item>& item) { return IsInGroup(item, "body") && !item->HasItemsByItemType(ItemType::Demon); },
        body);
}

// The lying body is the zombie's own: the window works on the record's body item.
void BodyTableInteractionHandler::RelinkZombieBody() const {
    // Only an item in both groups is linked, so a plain corpse changes nothing. The record is
    // found by the item's unique id, and if there is none the body stays as it is.
    const Ref<Item> zombieBody = Data()->GetInventory()->Data()->GetInventory().Find(
        [](const Ref<Item>& item) { return IsInGroup(item, "body") && IsInGroup(item, "zombie"); });
    if (!zombieBody) return;
    if (const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->GetZombie(zombieBody->UniqueId())) {
        zombie->zombieItem = zombieBody;
    }
}

bool BodyTableInteractionHandler::Interact(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::Interact(player)) return true;
    // A running craft leaves the press unanswered; the hint then names the tool instead.
    if (IsCraftStarted()) return false;
    Ref<Item> body;
    if (TryGetInsertableBodyOverhead(body)) {
        // Added to the table before it is taken from the player, so that a refused body stays
        // overhead. The press counts as handled either way, and the window does not open on it.
        if (Data()->GetInventory()->AddItemToInventory(body)) {
            OnBodyInserted(body);
            MainGame::GetPlayerData()->RemoveOverheadItem(body);
            AssignedWgo()->DrawWidgets();
        }
        return true;
    }
    RelinkZombieBody();
    const Ref<WgoData> station = Data();
    // Remembers whether this press made the player the worker. Closing the window then frees the
    // station only in that case, and a worker who was there before keeps his place.
    const bool becameWorker = !station->Worker() && player && station->TrySetWorker(player);
    OpenWindow({this, [station, becameWorker] {
                    if (becameWorker) station->ClearWorker();
                }});
    return true;
}

// A carried zombie is laid on the table by his name, to be taken up again after; a corpse is put down as a body.
InteractionInfo BodyTableInteractionHandler::LayOnTableHint(const Ref<Item>& body) {
    if (!IsInGroup(body, "zombie")) {
        return InteractionInfo(LocalizeHintWithActionIcon("hint_place_body", GameKey::Interaction));
    }
    return InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_lay_zombie_on_table", GameKey::Interaction),
                                   MainGame::GetZombieSystemData()->ShownNameOf(body));
}

InteractionInfos BodyTableInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    Ref<Item> body;
    std::string custom;
    // Tested in the same order as in Interact, so that the hint names what the press or the work
    // key would do. The custom text comes only after these two and replaces the general hint.
    if (IsCraftStarted()) {
        infos.Add(GetInteractionInfoByUsingTool(true));
    } else if (TryGetInsertableBodyOverhead(body)) {
        infos.Add(LayOnTableHint(body));
    } else if (TryGetCustomInteractionStr(custom)) {
        infos.Add(InteractionInfo(custom));
    } else {
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("action_inspect", GameKey::Interaction)));
    }
    return infos;
}

// While an embalming waits for the keeper, the table still answers him, so its hint names the work key that works it;
// the interaction key does nothing then, as at the autopsy table.
bool EmbalmInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

void EmbalmInteractionHandler::OpenWindow(Callback<> onClosed) {
    // The window hands its data to the callback, which the station has no use for, so the lambda
    // drops it. Passing `onClosed` on is what frees the worker slot.
    MireUI::GetWindow<UIEmbalmWindow>()->Open(New<UIEmbalmWindowData>(Data()),
                                              {this, [onClosed](Ref<UIEmbalmWindowData>) { onClosed(); }});
}

bool AutopsyInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

void AutopsyInteractionHandler::OnBodyInserted(const Ref<Item>& body) {
    // The trigger key joins both ids, station first: a station "table" and a body "corpse" give
    // "table:corpse".
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerInsertBodyToAutopsy,
                                    Data()->id + ":" + body->id);
}

void AutopsyInteractionHandler::OpenWindow(Callback<> onClosed) {
    MireUI::GetWindow<UIAutopsyWindow>()->Open(New<UIAutopsyWindowData>(Data()),
                                               {this, [onClosed](Ref<UIAutopsyWindowData>) { onClosed(); }});
}

}  // namespace hollowmere

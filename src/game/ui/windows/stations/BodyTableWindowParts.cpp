/*
 * Helpers without state of their own, used by the body table records and windows. The lookups pass
 * null along, so a missing table, item, zombie or collar ends as a null result or an empty text
 * instead of needing a check at each caller.
 */
#include "game/ui/windows/stations/BodyTableWindowParts.h"

#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

Ref<ItemDef> BodyTableWindowParts::DefinitionOf(const Ref<Item>& item) {
    // An empty item counts as no item, so callers need only test the definition.
    return item && !item->IsEmpty() ? item->Definition() : nullptr;
}

Ref<Item> BodyTableWindowParts::FirstBodyOf(const Ref<WgoData>& table) {
    const Ref<Inventory> inventory = table ? table->GetInventory() : nullptr;
    if (!inventory) return nullptr;
    // If several bodies lie in the inventory, the first in its order is taken.
    return inventory->Data()->GetInventory().Find([](const Ref<Item>& item) {
        const Ref<ItemDef> definition = DefinitionOf(item);
        return definition && definition->IsInGroup("body");
    });
}

Ref<ItemDef> BodyTableWindowParts::RangedCollarOf(const Ref<ZombieWgoData>& zombie) {
    const Ref<ItemDef> definition = DefinitionOf(zombie ? zombie->Collar() : nullptr);
    // The comparison is strict: a collar of 2 to 5 skulls counts, while 3 to 3 gives null and so
    // no text.
    return definition && definition->redSkullsMinCollar < definition->redSkullsMaxCollar ? definition : nullptr;
}

std::string BodyTableWindowParts::CollarSkullsText(const Ref<ZombieWgoData>& zombie) {
    const Ref<ItemDef> collar = RangedCollarOf(zombie);
    if (!collar) return {};
    // For a collar of 2 to 5 the line ends in the skull icon followed by "2-5".
    return MireLocBase::L("zombie_collar") + MireLocBase::L("colon_symbol") + " " +
           Format("{0}{1}-{2}", TooltipLines::Icon("rskull"), collar->redSkullsMinCollar, collar->redSkullsMaxCollar);
}

void BodyTableWindowParts::GiveBodyToPlayer(const Ref<WgoData>& table, const Ref<Item>& body, Vector3 dropPosition) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // The body is handed over or dropped first and taken out of the table's inventory afterwards.
    if (player->HasFreeOverheadSlot()) {
        player->AddOverheadItem(body);
    } else {
        MainGame::Instance()->dropSystem->DropItem(body, table->WorldId(), dropPosition);
    }
    // Through the inventory, so that what follows it, such as the body drawn on the table, hears of it.
    table->GetInventory()->RemoveItemFromInventoryByUID(body);
    // The table may have no view in the scene; then only its data changes.
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(table->UniqueId())) view->DrawWidgets();
}

void BodyTableWindowParts::UpdateGamepadNavigation(const Ref<GamepadNavigationController>& navigation, bool isEmpty) {
    if (!navigation) return;
    if (isEmpty) {
        navigation->Disable();
        return;
    }
    // Also undoes an earlier Disable, as when a body is laid on a table whose window was drawn
    // empty.
    navigation->Enable();
    navigation->ReinitItems(true);
}

}  // namespace hollowmere

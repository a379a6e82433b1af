/*
 * Turns an embalming table into the records its window draws, and carries an embalming from the
 * pick of an item to the start of a craft. A press on an empty pocket opens the item picker, which
 * is given CanEmbalm and WhyNotEmbalmed to judge items and TryEmbalm to act on the chosen one.
 * currentMultiInventory carries the picker's source from the press to the payment, so TryEmbalm
 * relies on OnItemCellPressPocket having run.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/ui/windows/stations/UIEmbalmWindow.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(UIEmbalmWindowData, BodyTableWindowData) {}

// When ReadTable returns false, no body records are built here.
void UIEmbalmWindowData::Construct(Ref<WgoData> wgoData) {
    if (ReadTable(std::move(wgoData))) BuildBodyRecords();
}

void UIEmbalmWindowData::BuildBodyRecords() {
    MakeCorpseWidgetData({this, &UIEmbalmWindowData::TakeBody});
    const Ref<Inventory> bodyInventory = BodyInventory();
    BodyOrgansInventoryWidgetData = New<class BodyOrgansInventoryWidgetData>(
        true, table, zombieWgoData, bodyInventory, ItemCellAction{}, ItemCellAction{}, ItemCellAction{});
    // The organs above get no actions at all; of the pocket actions just the last is wired, and it
    // leads to the item picker.
    BodyPocketInventoryWidgetData = New<class BodyPocketInventoryWidgetData>(
        true, table, zombieWgoData, bodyInventory, ItemCellAction{}, ItemCellAction{},
        ItemCellAction{this, &UIEmbalmWindowData::OnItemCellPressPocket});
    BodyPocketInventoryWidgetData->FirstEmptyIsInteractable = true;
}

void UIEmbalmWindowData::TakeBody() {
    if (!bodyItem) return;
    BodyTableWindowParts::GiveBodyToPlayer(table, bodyItem, table->Position());
    MireUI::GetWindow<UIEmbalmWindow>()->Close();
}

// Only the "+" cell takes a press: what already lies in a pocket stays there.
void UIEmbalmWindowData::OnItemCellPressPocket(Ref<UIItemCell> cell) {
    const Ref<Item> shown = cell ? cell->DisplayingItem() : nullptr;
    if (shown && !shown->IsEmpty()) return;
    const Ref<UIMultiInventoryWindowData> picker = New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), ItemCellAction{this, &UIEmbalmWindowData::TryEmbalm},
        ItemCondition{this, &UIEmbalmWindowData::CanEmbalm}, true, std::string(),
        Callback<std::string(Ref<Item>)>{this, [this](Ref<Item> item) { return WhyNotEmbalmed(item); }});
    currentMultiInventory = picker->GetMultiInventory();
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(picker);
}

// Null and empty items are turned away here because WhyNotEmbalmed returns an empty text for them
// too, which would read as accepted.
bool UIEmbalmWindowData::CanEmbalm(Ref<Item> item) const {
    if (!item || item->IsEmpty() || !bodyItem) return false;
    return WhyNotEmbalmed(item).empty();
}

// What keeps an item out of this body, as a text id; empty when the table takes it. A good with a word of its own
// (the fluid, which belongs on the resurrection table) says where it goes instead.
std::string UIEmbalmWindowData::WhyNotEmbalmed(const Ref<Item>& item) const {
    if (!item || item->IsEmpty() || !bodyItem) return {};
    const Ref<ItemDef> definition = BodyTableWindowParts::DefinitionOf(item);
    if (!definition || definition->type != ItemType::Embalm) {
        // An item with the id "x" looks for the text "embalm_refused_x" and falls back to the
        // general refusal if there is none.
        const std::string ownWord = "embalm_refused_" + item->id;
        return MireLocBase::HasL(ownWord) ? ownWord : "embalm_refused_not_an_embalming_good";
    }
    const Ref<CraftDef> craft = GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft::Embalm, item->id);
    // Decided before the pockets are counted, so a zombie whose pockets are full can still receive
    // an item that the craft uses up.
    if (craft && craft->ConsumesEmbalmItem()) return isZombie ? "" : "embalm_refused_tonic_needs_a_zombie";
    if (BodyPocketInventoryWidget::GetOccupiedSlotCount(bodyItem, zombieWgoData) >=
        BodyPocketInventoryWidget::SlotCount)
        return "embalm_refused_pockets_full";
    // zombieWgoData is read after isZombie has been tested, so other bodies skip the collar check.
    if (isZombie && !zombieWgoData->CanAddItemToBody(item)) return "embalm_refused_beyond_the_collar";
    return {};
}

void UIEmbalmWindowData::TryEmbalm(Ref<UIItemCell> cell) {
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    if (!CanEmbalm(item)) return;
    const Ref<CraftDef> craft = GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft::Embalm, item->id);
    // CanEmbalm doesn't require a craft to exist, so an accepted item can still lack one; both
    // windows then stay open and nothing is taken.
    if (!craft) {
        Log::Error("Can not get insertion craft for embalm item [{0}]", item->ToString());
        return;
    }
    const auto params = New<CraftParamsData>(craft->id, New<SharedValue<GameRes>>());
    const Ref<CraftElement> element = New<CraftElement>(craft->id, 1, List<Ref<NeedItemData>>{}, params);
    // The craft gets a new single item of the same id, so from a stack of 5 one is used. The need
    // list above is empty because the payment is made separately below.
    element->SetCustomItems({New<Item>(item->id, 1)});
    // A refused start keeps the item: it is paid only for an embalming that began.
    if (table->GetCraftComponent()->TryStartCraft(element))
        currentMultiInventory->RemoveItemFromInventoryByUID(item, 1);
    // Both windows close whether or not the craft started.
    MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
    MireUI::GetWindow<UIEmbalmWindow>()->Close();
}

}  // namespace hollowmere

/*
 * Turns presses on the organ and pocket cells of a body table into crafts at the top of the
 * table's queue. A press leads to a zombie check and a craft lookup, then to a dialog for pockets
 * or the craft setup window for organs, and the element is made only after the player confirms.
 * Inserting and changing first go through an organ picker. The slot type and the picker's
 * inventory are kept in members between these steps, so a press must record the type before a
 * picker opens.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/UIAutopsyWindow.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

Ref<ItemDef> DefinitionOf(const Ref<Item>& item) { return BodyTableWindowParts::DefinitionOf(item); }

// An item without a definition counts as no mistake, so pressing an empty slot still gets as far
// as the organ picker.
bool IsOrganMistake(const Ref<Item>& item) {
    const Ref<ItemDef> definition = DefinitionOf(item);
    return definition && definition->isOrganMistake;
}

// Does nothing when the picker is absent or not shown, so a refusal can call it whether or not the
// operation came through the picker.
void CloseOrganPicker() {
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    if (picker && picker->IsShown()) picker->Close();
}

}  // namespace

REFLECT(UIAutopsyWindowData, BodyTableWindowData) {}

// Building the record

void UIAutopsyWindowData::Construct(Ref<WgoData> autopsyTable) {
    // The widget records are built only after ReadTable has accepted the table, since they use the
    // body and zombie fields.
    if (ReadTable(std::move(autopsyTable))) BuildBodyRecords();
}

void UIAutopsyWindowData::BuildBodyRecords() {
    // Must come first: the collar limit below is written into the corpse widget record that this
    // call makes.
    MakeCorpseWidgetData({this, &UIAutopsyWindowData::TakeBody});
    if (const Ref<ItemDef> collar = BodyTableWindowParts::RangedCollarOf(zombieWgoData))
        CorpseWidgetData->CollarRedSkullsLimit = collar->redSkullsMaxCollar;
    // Organs and pockets are two views of the same body inventory, and only their press handlers
    // differ.
    const Ref<Inventory> bodyInventory = BodyInventory();
    BodyOrgansInventoryWidgetData = New<class BodyOrgansInventoryWidgetData>(
        true, table, zombieWgoData, bodyInventory, ItemCellAction{}, ItemCellAction{},
        ItemCellAction{this, &UIAutopsyWindowData::OnItemCellPressOrgans});
    BodyPocketInventoryWidgetData = New<class BodyPocketInventoryWidgetData>(
        true, table, zombieWgoData, bodyInventory, ItemCellAction{}, ItemCellAction{},
        ItemCellAction{this, &UIAutopsyWindowData::OnItemCellPressPocket});
}

// Taking the body

void UIAutopsyWindowData::TakeBody() {
    // An empty table has nothing to hand over, so the window stays open.
    if (!bodyItem) return;
    BodyTableWindowParts::GiveBodyToPlayer(table, bodyItem, MainGame::GetPlayerData()->Position());
    MireUI::GetWindow<UIAutopsyWindow>()->Close();
}

// Pockets

void UIAutopsyWindowData::OnItemCellPressPocket(Ref<UIItemCell> cell) {
    // Pockets can only be emptied here, so an empty cell is ignored, while an empty organ slot
    // opens the picker.
    if (!cell || !cell->DisplayingItem() || cell->DisplayingItem()->IsEmpty()) return;
    TryExtractItemFromPocket(cell);
}

// Expects a cell that shows an item, which the press handler has checked. For a zombie the removal
// is tested before the dialog opens, so the player is not asked to confirm something that would be
// refused. The test relies on zombieWgoData being set whenever isZombie is true.
void UIAutopsyWindowData::TryExtractItemFromPocket(Ref<UIItemCell> cell) {
    const Ref<Item> pocketItem = cell->DisplayingItem();
    if (isZombie && !zombieWgoData->CanRemoveItemFromBody(pocketItem)) {
        ShowZombieRelatedFailedOperationWindow();
        return;
    }
    const Ref<CraftDef> craft = GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft::PocketExtract);
    if (!craft) {
        Log::Error("Can not get extract organ craft for pockets [" + pocketItem->id + "]");
        return;
    }
    // The lambda holds the item and the craft themselves, not the cell, so a late confirmation
    // still acts on the item that was pressed.
    const Callback<> yes = {this, [this, pocketItem, craft] { ExtractPocketItem(pocketItem, craft); }};
    const Callback<> no = {Unowned, [] { MireUI::GetWindow<UIDialogWindow>()->Close(); }};
    MireUI::GetWindow<UIDialogWindow>()->Open(New<UIDialogWindowData>(
        pocketItem, MireLocBase::L("ui_extract_item_header"), MireLocBase::L("ui_extract_item_desc"), yes, no, false));
}

// The craft's end takes the item out of the body and drops it, so nothing is taken out here: taking it now as
// well would take a second one, or lose the only one.
void UIAutopsyWindowData::ExtractPocketItem(const Ref<Item>& pocketItem, const Ref<CraftDef>& craft) {
    const auto params = New<CraftParamsData>(craft->id, New<SharedValue<GameRes>>());
    // The need list is empty and the count is one: the craft asks for no goods and deals with a
    // single item.
    const Ref<CraftElement> element = New<CraftElement>(craft->id, 1, List<Ref<NeedItemData>>{}, params);
    // Ties the craft to the pressed item, since the pocket craft was looked up without an item id
    // and does not say which one is meant.
    element->SetCustomItems({pocketItem});
    QueueAtTop(element);
    MireUI::GetWindow<UIDialogWindow>()->Close();
    MireUI::GetWindow<UIAutopsyWindow>()->Close();
}

// Organs

void UIAutopsyWindowData::OnItemCellPressOrgans(Ref<UIItemCell> cell) {
    if (!cell) return;
    // The pressed cell does not know its organ type; the fixed-type slot above it does. Inactive
    // parents are searched as well.
    const Ref<UIFixedTypeItemCell> slot = cell->GetComponentInParent<UIFixedTypeItemCell>(Inactive::Include);
    if (!slot) return;
    // Set before any picker opens, because the picker's filters and the lookup of the zombie's
    // present organ both read it.
    selectedItemType = slot->GetItemType();
    const Ref<Item> organ = cell->DisplayingItem();
    // A spoiled organ can be neither taken out nor replaced from here, for corpse and zombie
    // alike.
    if (IsOrganMistake(organ)) return;
    // Three outcomes follow: a filled slot of a corpse starts extraction, a filled slot of a
    // zombie offers a replacement, and an empty slot offers insertion for both.
    const bool filled = !slot->IsEmpty() && organ && !organ->IsEmpty();
    if (filled && !isZombie) {
        TryExtractMainOrgan(cell);
    } else if (filled) {
        OpenOrganPicker("change_organ", true);
    } else {
        OpenOrganPicker({}, false);
    }
}

// Builds one picker for two uses. The flag picks the filter and the press handler as a pair, so
// the cells offered are judged by the same zombie rule that the handler tests again on the press.
void UIAutopsyWindowData::OpenOrganPicker(std::string headerId, bool forChange) {
    const ItemCondition available = forChange ? ItemCondition{this, &UIAutopsyWindowData::CanChangeOrgan}
                                              : ItemCondition{this, &UIAutopsyWindowData::CanInsertOrgan};
    const ItemCellAction pressed = forChange ? ItemCellAction{this, &UIAutopsyWindowData::TryChangeMainOrgan}
                                             : ItemCellAction{this, &UIAutopsyWindowData::TryInsertMainOrgan};
    Callback<std::string(Ref<Item>)> redLine;
    // Left empty for insertion, so only the change picker explains a refused organ.
    if (forChange) redLine = {this, &UIAutopsyWindowData::GetOrganChangeFailedTooltipLocId};
    const Ref<UIMultiInventoryWindowData> picker = New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), pressed, available, true, std::move(headerId), std::move(redLine));
    // Remembered because the organ leaves this inventory much later, once the craft setup is
    // confirmed and the picker is already closed.
    currentMultiInventory = picker->GetMultiInventory();
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(picker);
}

// The part of the filter that holds for corpse and zombie: a known definition, the type of the
// slot pressed last, and not a mistake.
bool UIAutopsyWindowData::IsSelectableOrgan(const Ref<Item>& item) const {
    const Ref<ItemDef> definition = DefinitionOf(item);
    return definition && definition->type == selectedItemType && !definition->isOrganMistake;
}

Ref<Item> UIAutopsyWindowData::ZombieOrganOfSelectedType() const {
    return bodyItem ? bodyItem->GetItemByType(selectedItemType) : nullptr;
}

// A corpse takes any organ of the right type; a zombie is asked as well.
bool UIAutopsyWindowData::CanInsertOrgan(Ref<Item> item) const {
    if (!IsSelectableOrgan(item)) return false;
    return !isZombie || zombieWgoData->CanAddItemToBody(item);
}

// False without a zombie record, since changing is an operation on zombies; a corpse has its organ
// extracted instead.
bool UIAutopsyWindowData::CanChangeOrgan(Ref<Item> item) const {
    if (!IsSelectableOrgan(item)) return false;
    return zombieWgoData && zombieWgoData->CanChangeItemInBody(ZombieOrganOfSelectedType(), item);
}

// Items of another type get no text, although they cannot be chosen either. The red line is thus
// kept for organs that fit the slot but that the zombie refuses.
std::string UIAutopsyWindowData::GetOrganChangeFailedTooltipLocId(Ref<Item> item) const {
    if (!IsSelectableOrgan(item)) return {};
    return CanChangeOrgan(item) ? std::string() : std::string("ui_operation_failed_desc");
}

// The picker closes first, so that the message does not compete with it for the player's input.
void UIAutopsyWindowData::RefuseZombieOperation() {
    CloseOrganPicker();
    ShowZombieRelatedFailedOperationWindow();
}

// The organ press handler sends only corpses here; the zombie test covers direct calls to this
// public method. The craft depends on the organ's id, so an organ without a matching craft is
// logged and the window stays as it was.
void UIAutopsyWindowData::TryExtractMainOrgan(Ref<UIItemCell> cell) {
    const Ref<Item> organ = cell->DisplayingItem();
    if (isZombie && !zombieWgoData->CanRemoveItemFromBody(organ)) {
        RefuseZombieOperation();
        return;
    }
    const Ref<CraftDef> craft = GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft::ExtractOrgan, organ->id);
    if (!craft) {
        Log::Error("Can not get extract organ craft for organ [" + organ->id + "]");
        return;
    }
    OpenOrganCraftSetup(craft, {});
}

void UIAutopsyWindowData::TryInsertMainOrgan(Ref<UIItemCell> cell) {
    const Ref<Item> organ = cell->DisplayingItem();
    // Tested again on the press, as this public method does not rely on the picker's filter having
    // run.
    if (isZombie && !zombieWgoData->CanAddItemToBody(organ)) {
        RefuseZombieOperation();
        return;
    }
    const Ref<CraftDef> craft = GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft::InsertOrgan, organ->id);
    if (!craft) {
        Log::Error("Can not get insertion organ craft for organ type [{0}]", selectedItemType);
        return;
    }
    CloseOrganPicker();
    // The organ stays in stock while the setup window is open. It is removed only in this extra
    // work, after confirmation, so backing out costs the player nothing.
    OpenOrganCraftSetup(craft, [this, organ](CraftElement&) { RemoveOneFromPickerStock(organ); });
}

// Two organs are involved: the one in the pressed cell goes in and selects the craft, and the one
// now in the body comes out. Both are captured, so the confirmed craft uses the pair that was
// tested here.
void UIAutopsyWindowData::TryChangeMainOrgan(Ref<UIItemCell> cell) {
    const Ref<Item> organ = cell->DisplayingItem();
    const Ref<Item> current = ZombieOrganOfSelectedType();
    if (isZombie && !zombieWgoData->CanChangeItemInBody(current, organ)) {
        RefuseZombieOperation();
        return;
    }
    const Ref<CraftDef> craft = GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft::ChangeOrgan, organ->id);
    if (!craft) {
        Log::Error("Can not get change organ craft for organ type [{0}]", selectedItemType);
        return;
    }
    CloseOrganPicker();
    // Copied because the member follows the latest slot press, while the lambda runs only on
    // confirmation.
    const ItemType type = selectedItemType;
    OpenOrganCraftSetup(craft, [this, organ, current, type](CraftElement& element) {
        if (const Ref<CraftParamsData> params = element.ParamsData()) params->selectedOrganTypeForChange = type;
        // The custom item is the old organ in the body; the new one is taken from the player's
        // stock below.
        element.SetCustomItems({current});
        RemoveOneFromPickerStock(organ);
    });
}

void UIAutopsyWindowData::RemoveOneFromPickerStock(const Ref<Item>& organ) const {
    // Matching by UID takes this very organ and not another of the same kind.
    if (currentMultiInventory) currentMultiInventory->RemoveItemFromInventoryByUID(organ, 1);
}

// The extra work is moved into the callback because it must outlive this call: the setup window
// runs it when the player confirms. For extraction it is empty.
void UIAutopsyWindowData::OpenOrganCraftSetup(const Ref<CraftDef>& craft, ElementExtraWork extraWork) {
    const CraftSetupCallback onStart = {
        this, [this, extraWork = std::move(extraWork)](Ref<CraftDef> confirmed, List<Ref<NeedItemData>> needs,
                                                       Ref<CraftParamsData> params, int count) {
            QueueOrganCraft(confirmed, needs, params, count, extraWork);
        }};
    MireUI::GetWindow<UICraftSelectionWindow>()->Open(
        New<UICraftSelectionWindowData>(table, craft, CraftSetupCallback{}, onStart));
}

void UIAutopsyWindowData::QueueOrganCraft(const Ref<CraftDef>& craft, const List<Ref<NeedItemData>>& needs,
                                          const Ref<CraftParamsData>& params, int count,
                                          const ElementExtraWork& extraWork) {
    if (!craft) return;
    // The second key counts only while the first is held. Both together hand the needed goods to
    // the player and queue nothing; the first alone marks the craft as free and lets it be queued.
    if (RuntimeDevApi::FreeCraftHeld()) {
        if (RuntimeDevApi::GiveNeedsHeld()) {
            CraftInteractionHandler::GiveNeedsToPlayer(table, needs);
            return;
        }
        if (params) params->dev_isCraftFree = true;
    }
    const Ref<CraftElement> element = New<CraftElement>(craft->id, count, needs, params);
    // Runs before queueing, so the element already carries its custom items and organ type when
    // the queue may start it.
    if (extraWork) extraWork(*element);
    QueueAtTop(element);
    MireUI::GetWindow<UIAutopsyWindow>()->Close();
}

void UIAutopsyWindowData::QueueAtTop(const Ref<CraftElement>& element) const {
    const Ref<CraftComponent> queue = table->GetCraftComponent();
    if (!queue) {
        Log::Error("The autopsy table [{0}] has no craft queue", table->id);
        return;
    }
    // Putting the element at the top comes before continuing the queue, so that the queue can pick
    // up the new craft.
    queue->AddToQueue(element, true);
    queue->TryContinueFromQueue(false);
}

// Used for pocket and organ refusals alike. The button's callback captures nothing and finds the
// dialog again when pressed, so it does not depend on this record still being alive.
void UIAutopsyWindowData::ShowZombieRelatedFailedOperationWindow() {
    const UIDialogWindowData::ButtonData ok({Unowned, [] { MireUI::GetWindow<UIDialogWindow>()->Close(); }},
                                            MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    MireUI::GetWindow<UIDialogWindow>()->Open(New<UIDialogWindowData>(MireLocBase::L("ui_operation_failed_header"),
                                                                      MireLocBase::L("ui_operation_failed_desc"), ok));
}

}  // namespace hollowmere

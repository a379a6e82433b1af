/*
 * Draws the items of one inventory into fixed cells keyed by item type, and turns the worn armour,
 * sword and bow into three numbers. Init collects the slots and builds the type map, which the
 * later steps rely on, so it has to run before a draw can place anything. Redraw then empties the
 * slots, places the entries through CellForType and writes the labels from the same inventory. An
 * availability change takes a lighter path that alters the state of the cells and leaves their
 * items alone.
 */
#include "game/ui/windows/inventory/ToolBeltInventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/inventory/PlayerInventoryUIItemOpHandler.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"

namespace hollowmere {

REFLECT(ToolBeltInventoryWidgetData, InventoryWidgetDataBase) {}

REFLECT(ToolBeltInventoryWidget, InventoryWidgetCore) {
    FIELD(armorLabel);
    FIELD(swordLabel);
    FIELD(bowLabel);
}

namespace {

// The belt answers with an empty item when it holds none of the type.
Ref<ItemDef> WornDefinition(const Ref<Inventory>& belt, ItemType type) {
    const Ref<Item> worn = belt->GetItemByType(type);
    // Null and empty items both become a null definition, so callers have one case to test.
    return worn && !worn->IsEmpty() ? worn->Definition() : nullptr;
}

int ArmorQuality(const Ref<Inventory>& belt) {
    const Ref<ItemDef> armor = WornDefinition(belt, ItemType::BodyArmor);
    return armor ? armor->quality : 0;
}

// A weapon's damage as the player's own body would deal it.
int WeaponDamage(const Ref<Inventory>& belt, ItemType type) {
    const Ref<ItemDef> weapon = WornDefinition(belt, type);
    // An empty slot counts as 0 damage, and the player is not looked up for it.
    if (!weapon) return 0;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerPhysicalBody> body = player ? player->PhysicalBody() : nullptr;
    // With no player or no body the fighter is null, and the damage expression is still evaluated
    // with a context made from that null.
    const ICombatEntity* fighter = body.Get();
    return weapon->damage->EvaluateInt(MireExpressionContext::From(fighter));
}

// The icon and the number share one text, so a quality of 7 is written as the armour icon followed
// directly by 7. A label that is not set is skipped.
void WriteLabel(const Weak<TextLabel>& label, std::string_view icon, int value) {
    if (label) label->SetText(Format("{0}{1}", UIExtensions::FontIcon(icon), value));
}

void ExplainLabel(const Weak<TextLabel>& label, std::string textId) {
    if (label) UIMouseTooltip::Attach(label->GetSceneObject(), std::move(textId), {}, true);
}

}  // namespace

void ToolBeltInventoryWidget::Init() {
    InventoryWidgetBase::Init();
    fixedTypeItemCells = GetComponentsInChildren<UIFixedTypeItemCell>(Inactive::Include);
    // Emptied first, so that a second Init does not meet its own earlier entries and report them
    // as duplicates.
    itemCellsByType.Clear();
    for (const Ref<UIFixedTypeItemCell>& slot : fixedTypeItemCells) {
        const ItemType type = slot->GetItemType();
        if (type != ItemType::None && itemCellsByType.Contains(type)) {
            Log::Error("ToolBeltInventoryWidget: itemType {0} was already added", type);
            // The first slot of a type keeps the map entry. The duplicate stays in
            // fixedTypeItemCells, so DrawSlots still empties it and gives it actions, but no item
            // reaches it through CellForType.
            continue;
        }
        itemCellsByType.Add(type, slot);
    }
    ExplainLabel(armorLabel, "tt_belt_armor");
    ExplainLabel(swordLabel, "tt_belt_sword");
    ExplainLabel(bowLabel, "tt_belt_bow");
}

Ref<UIFixedTypeItemCell> ToolBeltInventoryWidget::CellForType(ItemType type) const {
    return itemCellsByType.GetOrDefault(type);
}

void ToolBeltInventoryWidget::Redraw() {
    InventoryWidgetBase::Redraw();
    // DrawSlots and DrawLabels read data->inventory without testing it, so this check has to stay
    // ahead of them.
    if (!data || !data->inventory) return;
    SubscribeToInventoryEvents();
    DrawSlots();
    DrawLabels();
}

// A later entry of a type overwrites an earlier one in the type's slot.
void ToolBeltInventoryWidget::DrawSlots() {
    for (const Ref<UIFixedTypeItemCell>& slot : fixedTypeItemCells) {
        // Emptying comes as a pass of its own before the items. Otherwise a slot whose item has
        // left the belt would go on showing it, since the second loop visits only types that are
        // present.
        slot->DrawEmpty();
        if (const Ref<UIItemCell> cell = slot->ItemCell()) GiveCellActions(*cell, false);
    }
    for (const Ref<Item>& entry : data->inventory->Data()->GetInventory()) {
        if (!entry || entry->IsEmpty() || !entry->Definition()) continue;
        const Ref<UIFixedTypeItemCell> slot = CellForType(entry->Definition()->type);
        if (!slot) continue;
        // A record without a condition makes its items available.
        const bool available = !data->customItemsAvailableCondition || data->customItemsAvailableCondition(entry);
        slot->Draw(entry, data->currentWidgetState, available);
    }
}

void ToolBeltInventoryWidget::UpdateItemRelatedWidgetStateForCells() {
    if (!data) return;
    for (const Ref<UIFixedTypeItemCell>& slot : fixedTypeItemCells) {
        const Ref<UIItemCell> cell = slot->ItemCell();
        if (!cell) continue;
        // The condition is asked about the item the cell shows now, not about the belt's entries,
        // so this is correct only after the cells have been drawn.
        const Ref<Item> shown = cell->DisplayingItem();
        const bool available = !data->customItemsAvailableCondition || data->customItemsAvailableCondition(shown);
        cell->SetWidgetState(available ? data->currentWidgetState : ItemRelatedWidgetState::Disabled);
    }
}

void ToolBeltInventoryWidget::DrawLabels() {
    const Ref<Inventory> belt = data->inventory;
    WriteLabel(armorLabel, "equip_icon_armor", ArmorQuality(belt));
    WriteLabel(swordLabel, "equip_icon_sword", WeaponDamage(belt, ItemType::Sword));
    WriteLabel(bowLabel, "equip_icon_arrow", WeaponDamage(belt, ItemType::Bow));
}

void ToolBeltInventoryWidget::ClearCallbacks() {
    InventoryWidgetBase::ClearCallbacks();
    // Walks the full slot list instead of the type map, so a duplicate slot loses its callbacks
    // too.
    for (const Ref<UIFixedTypeItemCell>& slot : fixedTypeItemCells) {
        if (const Ref<UIItemCell> cell = slot->ItemCell()) cell->ClearCallbacks();
    }
}

void ToolBeltInventoryWidget::TestDraw() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    const Ref<PlayerInventoryUIItemOpHandler> handler = New<PlayerInventoryUIItemOpHandler>(player);
    // The cell actions are told apart by position alone. Taking an item off is the third, and the
    // empty actions before it must stay to keep it there.
    Draw(New<ToolBeltInventoryWidgetData>(player->toolBeltInventory, ItemCellAction(), ItemCellAction(),
                                          ItemCellAction{handler, &PlayerInventoryUIItemOpHandler::TryUnEquipItem},
                                          ItemCellAction(), ItemCellAction(), ItemCondition(), ItemCondition(),
                                          ItemRelatedWidgetState::Default));
}

}  // namespace hollowmere

/*
 * Draws two views of one body: its main organs in fixed slots by type, and the other contents unit
 * by unit in pocket cells. Both grids read the body item through the record's inventory, and the
 * record's IsActive flag chooses between real contents and an inactive placeholder. Init has to
 * run before Redraw, because it collects the slots and cells that the drawing code walks. A pocket
 * redraw first resets the callbacks, then draws the items, and passes the number of cells used on
 * as the index where the free cells start. What counts as a pocket item is decided in one place,
 * shared by the drawing and the slot count.
 */
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr std::string_view BURIAL_REWARD_GROUP = "burial_reward";
constexpr std::string_view PLUS_ICON = "i_slot-plus";

// Compares unique ids, not kinds: a second armour of the same kind lying in the body is not taken
// for the worn one.
bool IsWornByZombie(const Item& item, const ZombieWgoData& zombie) {
    const SGuid& id = item.UniqueId();
    return id == zombie.equippedArmor || id == zombie.equippedHand || id == zombie.equippedWeapon ||
           id == zombie.equippedCollar;
}

// A record without a condition gives its own state to any item. With one, a rejected item is
// Disabled whatever state the record holds.
ItemRelatedWidgetState CellStateFor(const InventoryWidgetDataBase& record, const Ref<Item>& shown) {
    if (!record.customItemsAvailableCondition) return record.currentWidgetState;
    return record.customItemsAvailableCondition(shown) ? record.currentWidgetState : ItemRelatedWidgetState::Disabled;
}

void SetBackground(const UIItemCell& cell, const Ref<Sprite>& sprite) {
    if (const Ref<Image> back = cell.Background()) back->SetSprite(sprite);
}

// Empty actions are left out, so the cell's events do not receive a callback that holds nothing.
void GiveHoverActions(UIItemCell& cell, const InventoryWidgetDataBase& record) {
    if (record.onItemCellOver) cell.OnItemCellOver.Add(record.onItemCellOver);
    if (record.onItemCellOut) cell.OnItemCellOut.Add(record.onItemCellOut);
}

// Kept apart from the hover actions because the "+" mode of the pocket grid gives hover to every
// cell but presses to one.
void GivePressActions(UIItemCell& cell, const InventoryWidgetDataBase& record) {
    if (record.onItemCellPress) cell.OnItemCellPress.Add(record.onItemCellPress);
    if (record.onItemCellPress2) cell.OnItemCellPress2.Add(record.onItemCellPress2);
}

}  // namespace

REFLECT(BodyInventoryWidgetDataBase, InventoryWidgetDataBase) {}
REFLECT(BodyOrgansInventoryWidgetData, BodyInventoryWidgetDataBase) {}
REFLECT(BodyPocketInventoryWidgetData, BodyInventoryWidgetDataBase) {}
REFLECT(BodyPartsAndInstrumentsWidgetData, InventoryWidgetDataBase) {}
REFLECT(BodyPartsAndInstrumentsWidget, MireWidgetBase) {}

REFLECT(BodyOrgansInventoryWidget, InventoryWidgetCore) {
    FIELD(headerLabel);
    FIELD(activeStyle);
    FIELD(inactiveStyle);
    FIELD(activeFilledBackSprite);
    FIELD(activeEmptyCellBackSprite);
    FIELD(inactiveCellBackSprite);
}

REFLECT(BodyPocketInventoryWidget, InventoryWidgetCore) {
    FIELD(headerLabel);
    FIELD(activeStyle);
    FIELD(inactiveStyle);
    FIELD(activeFilledBackSprite);
    FIELD(activeEmptyCellBackSprite);
    FIELD(inactiveCellBackSprite);
}

void ApplyBodyGridHeaderStyle(const Ref<TextLabel>& headerLabel, const Ref<TextStyle>& activeStyle,
                              const Ref<TextStyle>& inactiveStyle, bool active) {
    const Ref<TextStyle>& style = active ? activeStyle : inactiveStyle;
    // With the label or the wanted style missing, the header keeps the look it had.
    if (headerLabel && style) style->ApplyStyle(headerLabel);
}

// The records

void BodyInventoryWidgetDataBase::Construct() {
    // IsActive is not touched here, so a new record keeps its initial false and the grids draw
    // their inactive look.
    InventoryWidgetDataBase::Construct(Inventory::GetDefault(), {}, {}, {}, {}, {}, {}, {},
                                       ItemRelatedWidgetState::Default);
}

void BodyInventoryWidgetDataBase::Construct(bool isActive, Ref<WgoData> wgoData,
                                            Ref<hollowmere::ZombieWgoData> zombieWgoData,
                                            Ref<Inventory> bodyItemInventory, ItemCellAction over, ItemCellAction out,
                                            ItemCellAction press) {
    // The arguments are moved from, so they must not be read below this call.
    InventoryWidgetDataBase::Construct(std::move(bodyItemInventory), std::move(over), std::move(out), std::move(press),
                                       {}, {}, {}, {}, ItemRelatedWidgetState::Default);
    InteractionWgo = std::move(wgoData);
    ZombieWgoData = std::move(zombieWgoData);
    IsActive = isActive;
}

// A missing body counts as incomplete. One absent, empty or undefined organ, or one marked as a
// mistake, is enough to make the result false.
bool BodyOrgansInventoryWidgetData::HasAllMainOrgans() const {
    const Ref<Item> body = inventory ? inventory->Data() : nullptr;
    if (!body) return false;
    return MireConsts::MAIN_ORGANS_TYPES.All([&body](ItemType type) {
        if (!body->HasItemsByItemType(type)) return false;
        // The type check above is not enough: the item found may still be empty or lack a
        // definition, and the mistake flag can be read only from a definition.
        const Ref<Item> organ = body->GetItemByType(type);
        const Ref<ItemDef> definition = organ && !organ->IsEmpty() ? organ->Definition() : nullptr;
        return definition && !definition->isOrganMistake;
    });
}

// The organ grid

void BodyOrgansInventoryWidget::Init() {
    InventoryWidgetBase::Init();
    // Inactive children are included, so a slot that is hidden at this moment is still found and
    // can be drawn later.
    mainOrgansFixedTypeItemCells = GetComponentsInChildren<UIFixedTypeItemCell>(Inactive::Include);
    // Emptied first so that a repeated Init does not report its own earlier entries as duplicates.
    mainOrgansItemCellsByType.Clear();
    for (const Ref<UIFixedTypeItemCell>& slot : mainOrgansFixedTypeItemCells) {
        const ItemType type = slot->GetItemType();
        // The first slot of a type wins. A later one stays in the list but not in the map, so
        // active drawing, which looks slots up by type, does not reach it. Repeated slots of type
        // None are passed over without a log entry.
        if (!mainOrgansItemCellsByType.Contains(type)) {
            mainOrgansItemCellsByType.Add(type, slot);
        } else if (type != ItemType::None) {
            Log::Error("AutopsyInventoryWidget: itemType {0} was already added", type);
        }
    }
}

void BodyOrgansInventoryWidget::Redraw() {
    InventoryWidgetBase::Redraw();
    const Ref<BodyOrgansInventoryWidgetData> record = TypedData();
    // Without a record of the right type the grid's own slots and header stay as they are.
    if (!record) return;
    SubscribeToInventoryEvents();
    if (record->IsActive) {
        DrawActiveSlots(*record);
    } else {
        DrawInactiveSlots();
    }
    ApplyBodyGridHeaderStyle(headerLabel, activeStyle, inactiveStyle, record->IsActive);
}

void BodyOrgansInventoryWidget::DrawActiveSlots(const BodyOrgansInventoryWidgetData& record) {
    const Ref<Item> body = record.inventory ? record.inventory->Data() : nullptr;
    // Walks the organ types and not the slots, so an organ without a slot in this layout is
    // skipped and the others are still drawn.
    for (const ItemType type : MireConsts::MAIN_ORGANS_TYPES) {
        const Ref<UIFixedTypeItemCell> slot = SlotForType(type);
        if (!slot) continue;
        // A null body takes the empty branch for every organ, which leaves an active grid of empty
        // slots.
        if (body && body->HasItemsByItemType(type)) {
            slot->Draw(body->GetItemByType(type), record.currentWidgetState, true);
            slot->UpdateWidgetBackgroundSprite(activeFilledBackSprite);
        } else {
            slot->DrawEmpty();
            slot->UpdateWidgetBackgroundSprite(activeEmptyCellBackSprite);
        }
        if (const Ref<UIItemCell> cell = slot->ItemCell()) {
            // Cleared before the actions are given, otherwise each redraw would add another set
            // and one press would run several times.
            cell->ClearCallbacks();
            GiveCellActions(*cell, false);
        }
        slot->LetAnUnknownOrganTellWhy();
    }
}

void BodyOrgansInventoryWidget::DrawInactiveSlots() {
    // Goes through the list rather than the map, so slots that share a type are reset as well.
    for (const Ref<UIFixedTypeItemCell>& slot : mainOrgansFixedTypeItemCells) {
        slot->DrawEmpty();
        slot->UpdateWidgetBackgroundSprite(inactiveCellBackSprite);
    }
}

// Updates the state of the cells from the items they already show, without a redraw. The state
// chosen is the record's own or Disabled.
void BodyOrgansInventoryWidget::UpdateItemRelatedWidgetStateForCells() {
    if (!data) return;
    for (const Ref<UIFixedTypeItemCell>& slot : mainOrgansFixedTypeItemCells) {
        if (const Ref<UIItemCell> cell = slot->ItemCell())
            cell->SetWidgetState(CellStateFor(*data, cell->DisplayingItem()));
    }
}

void BodyOrgansInventoryWidget::ClearCallbacks() {
    InventoryWidgetBase::ClearCallbacks();
    for (const Ref<UIFixedTypeItemCell>& slot : mainOrgansFixedTypeItemCells) {
        if (const Ref<UIItemCell> cell = slot->ItemCell()) cell->ClearCallbacks();
    }
}

// A new record has IsActive false, so this shows the inactive look.
void BodyOrgansInventoryWidget::TestDraw() { Draw(New<BodyOrgansInventoryWidgetData>()); }

// The pocket grid

bool BodyPocketInventoryWidget::ShouldSkipItem(const Ref<Item>& item, const Ref<ZombieWgoData>& zombieWgoData) {
    // Null and empty entries are dropped first, as the checks below read the item.
    if (!item || item->IsEmpty()) return true;
    const Ref<ItemDef> definition = item->Definition();
    if (definition && (definition->isMainOrgan || definition->IsInGroup(BURIAL_REWARD_GROUP))) return true;
    // Without a zombie record nothing counts as worn, and equipment then appears in the pockets
    // like any other item.
    return zombieWgoData && IsWornByZombie(*item, *zombieWgoData);
}

// Counts units, not stacks, by the same skip rule as the drawing. The sum is not capped: stacks of
// 3 and 5 give 8, although SlotCount is 6. A null body gives 0.
int BodyPocketInventoryWidget::GetOccupiedSlotCount(const Ref<Item>& bodyItem,
                                                    const Ref<ZombieWgoData>& zombieWgoData) {
    if (!bodyItem) return 0;
    int occupied = 0;
    for (const Ref<Item>& item : bodyItem->GetInventory()) {
        if (!ShouldSkipItem(item, zombieWgoData)) occupied += item->Count();
    }
    return occupied;
}

void BodyPocketInventoryWidget::Init() {
    InventoryWidgetBase::Init();
    // The number of cells found here is the limit for drawing; SlotCount is not consulted.
    cells = GetComponentsInChildren<UIItemCell>(Inactive::Include);
}

void BodyPocketInventoryWidget::Redraw() {
    InventoryWidgetBase::Redraw();
    const Ref<BodyPocketInventoryWidgetData> record = TypedData();
    if (!record) return;
    SubscribeToInventoryEvents();
    for (const Ref<UIItemCell>& cell : cells) {
        cell->ClearCallbacks();
        // In "+" mode the cells start with hover actions alone. DrawFreeCells adds the press
        // actions later to the first free cell, so this loop has to run before the drawing.
        if (record->FirstEmptyIsInteractable) {
            GiveHoverActions(*cell, *record);
        } else {
            GiveCellActions(*cell, false);
        }
    }
    if (record->IsActive) {
        // The inner call runs first and fills the cells from index 0; its result is the index of
        // the first free cell.
        DrawFreeCells(*record, DrawBodyItems(*record));
    } else {
        DrawInactiveCells();
    }
    ApplyBodyGridHeaderStyle(headerLabel, activeStyle, inactiveStyle, record->IsActive);
}

// One unit per cell; a stack fills as many cells as it has units. Gives the number of cells used.
int BodyPocketInventoryWidget::DrawBodyItems(const BodyPocketInventoryWidgetData& record) {
    const Ref<Item> body = record.inventory ? record.inventory->Data() : nullptr;
    const int cellCount = cells.Count();
    int used = 0;
    if (!body) return used;
    for (const Ref<Item>& item : body->GetInventory()) {
        if (ShouldSkipItem(item, record.ZombieWgoData)) continue;
        // With 6 cells and stacks of 2, 1 and 5, the first two take cells 0 to 2. The third gets
        // min(5, 6 - 3) = 3 units in cells 3 to 5, and its other 2 units are not shown.
        const int units = std::min(item->Count(), cellCount - used);
        // Also ends the loop for a grid without cells, where no unit can be placed.
        if (units < 1) break;
        for (int unit = 0; unit < units; ++unit) {
            // A single item is shown as itself. A unit of a larger stack is shown through a copy,
            // because setting the count to 1 on the item itself would shrink the stack in the
            // body.
            const Ref<Item> shown = item->Count() == 1 ? item : Item::Copy(item);
            shown->SetCount(1);
            const Ref<UIItemCell>& cell = cells[used + unit];
            cell->Draw(shown, false, -1, false, 1, false, 0, true, false, false, record.currentWidgetState, false);
            SetBackground(*cell, activeFilledBackSprite);
        }
        // Advanced after the inner loop, which uses the old value as the base of its cell index.
        used += units;
        if (used >= cellCount) break;
    }
    return used;
}

// When the items fill the grid, firstFree equals the cell count and the loop does not run, so a
// full body shows no "+".
void BodyPocketInventoryWidget::DrawFreeCells(const BodyPocketInventoryWidgetData& record, int firstFree) {
    for (int index = firstFree; index < cells.Count(); ++index) {
        const Ref<UIItemCell>& cell = cells[index];
        if (record.FirstEmptyIsInteractable && index == firstFree) {
            cell->DrawCustom(std::string(PLUS_ICON), 1, true, false);
            SetBackground(*cell, activeFilledBackSprite);
            // Adds to the hover actions that Redraw already gave this cell, so nothing may clear
            // its callbacks in between.
            GivePressActions(*cell, record);
            continue;
        }
        cell->DrawEmpty(false, true, false);
        SetBackground(*cell, activeEmptyCellBackSprite);
    }
}

void BodyPocketInventoryWidget::DrawInactiveCells() {
    for (const Ref<UIItemCell>& cell : cells) {
        cell->DrawEmpty(false, true, false);
        // The inactive sprite is set here, since these cells do not pass through the active
        // drawing that would choose a filled or empty one.
        SetBackground(*cell, inactiveCellBackSprite);
    }
}

void BodyPocketInventoryWidget::UpdateItemRelatedWidgetStateForCells() {
    // May be called before a record is set; the condition and the state both come from it.
    if (!data) return;
    for (const Ref<UIItemCell>& cell : cells) cell->SetWidgetState(CellStateFor(*data, cell->DisplayingItem()));
}

void BodyPocketInventoryWidget::ClearCallbacks() {
    InventoryWidgetBase::ClearCallbacks();
    for (const Ref<UIItemCell>& cell : cells) cell->Flush(true);
}

}  // namespace hollowmere

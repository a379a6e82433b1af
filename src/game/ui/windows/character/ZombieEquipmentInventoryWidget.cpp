/*
 * Draws a zombie's four equipment slots with the figures beside them, and ties the slots to the
 * record that carries out picks and returns. A redraw empties the cells, fills those that have a
 * worn item, adds the press actions and then writes the figures, reading all of it afresh from the
 * zombie, so no equipment state is kept here. Presses go straight to methods of the record, which
 * change the body inventory. The inventory events subscribed to in a redraw are dropped again when
 * the callbacks are cleared.
 */
#include "game/ui/windows/character/ZombieEquipmentInventoryWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIGroupsItemCell.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieEquipmentInventoryWidget, InventoryWidgetCore) {
    FIELD(armorLabel);
    FIELD(attackLabel);
    FIELD(toolTalentLabel);
    FIELD(toolTalentIconLabel);
    FIELD(collarCell);
    FIELD(armorCell);
    FIELD(toolCell);
    FIELD(weaponCell);
}

namespace {

constexpr const char* NO_TALENT_ICON = "talent-no_talent";

// A slot may yield an empty item object instead of null; both mean that nothing is worn.
bool IsWorn(const Ref<Item>& item) { return item && !item->IsEmpty(); }

void SetText(const Weak<TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The row of a figure, its icon beside it, says what the figure counts.
void ExplainRowOf(const Weak<TextLabel>& label, std::string textId) {
    // A missing label, or one without a parent, simply gets no tooltip.
    const Ref<Transform> row = label ? label->GetTransform()->Parent() : nullptr;
    if (row) UIMouseTooltip::Attach(row->GetSceneObject(), std::move(textId), {}, true, true);
}

}  // namespace

void ZombieEquipmentInventoryWidget::Redraw() {
    InventoryWidgetBase::Redraw();
    const Ref<ZombieEquipmentInventoryWidgetData> record = Data();
    if (!record) return;
    SubscribeToInventoryEvents();
    // All slots are emptied first because DrawEquippedItems skips a slot with nothing worn;
    // without this step an item just taken off would stay on display.
    if (collarCell) collarCell->DrawEmptyInteractable();
    if (armorCell) armorCell->DrawEmptyInteractable();
    if (toolCell) toolCell->DrawEmptyInteractable();
    if (weaponCell) weaponCell->DrawEmptyInteractable();
    DrawEquippedItems(record);
    GiveSlotActions(record);
    DrawValues(record);
}

void ZombieEquipmentInventoryWidget::DrawEquippedItems(const Ref<ZombieEquipmentInventoryWidgetData>& record) {
    const Ref<ZombieWgoData> zombie = record->ZombieWgoData();
    if (!zombie) return;
    if (const Ref<Item> armor = zombie->Armor(); IsWorn(armor) && armorCell) {
        armorCell->Draw(armor, ItemRelatedWidgetState::NotSet, true);
    }
    if (const Ref<Item> collar = zombie->Collar(); IsWorn(collar) && collarCell) {
        collarCell->Draw(collar, ItemRelatedWidgetState::NotSet, true);
        // Only a worn collar gets a press action, since the collar can be upgraded here but not
        // put on or taken off. The other slots get theirs in GiveSlotActions even when empty,
        // because a press there picks the first item.
        if (const Ref<UIItemCell> cell = collarCell->ItemCell())
            cell->OnItemCellPress.Add(record, &ZombieEquipmentInventoryWidgetData::OnCollarCellPressed);
    }
    if (const Ref<Item> tool = zombie->Hand(); IsWorn(tool) && toolCell) {
        toolCell->Draw(tool, ItemRelatedWidgetState::NotSet);
    }
    if (const Ref<Item> weapon = zombie->Weapon(); IsWorn(weapon) && weaponCell) {
        weaponCell->Draw(weapon, ItemRelatedWidgetState::NotSet);
    }
}

// The first press opens the picker for the slot, the second gives the shown item back to the
// player. Both are bound to the record, not to this widget.
void ZombieEquipmentInventoryWidget::GiveSlotActions(const Ref<ZombieEquipmentInventoryWidgetData>& record) {
    using Record = ZombieEquipmentInventoryWidgetData;
    if (const Ref<UIItemCell> cell = ToolCell()) {
        cell->OnItemCellPress.Add(record, &Record::OnToolCellPressed);
        cell->OnItemCellPress2.Add(record, &Record::OnToolCellPressed2);
    }
    if (const Ref<UIItemCell> cell = WeaponCell()) {
        cell->OnItemCellPress.Add(record, &Record::OnWeaponCellPressed);
        cell->OnItemCellPress2.Add(record, &Record::OnWeaponCellPressed2);
    }
    if (const Ref<UIItemCell> cell = ArmorCell()) {
        cell->OnItemCellPress.Add(record, &Record::OnArmorCellPressed);
        cell->OnItemCellPress2.Add(record, &Record::OnArmorCellPressed2);
    }
}

void ZombieEquipmentInventoryWidget::DrawValues(const Ref<ZombieEquipmentInventoryWidgetData>& record) {
    const Ref<ZombieWgoData> zombie = record->ZombieWgoData();
    // Without worn armour the figure is a plain 0 and the zombie is not asked. The attack figure
    // is asked for even with empty hands, so it can show a value that comes from no weapon.
    const bool armored = zombie && IsWorn(zombie->Armor());
    SetText(armorLabel, armored ? std::to_string(zombie->ArmorValue()) : "0");
    SetText(attackLabel, std::to_string(zombie ? zombie->AttackValue() : 0));
    DrawToolTalent(zombie ? zombie->Hand() : nullptr);
    ExplainRowOf(armorLabel, "tt_zombie_armor_value");
    ExplainRowOf(attackLabel, "tt_zombie_attack_value");
    ExplainRowOf(toolTalentLabel, "tt_zombie_tool_talent_value");
}

// Only the first talent of the tool picks the icon: with talents A and B and a bonus of 2, the row
// shows the icon of A and "2". A tool without talents shows the no-talent icon and "0", whatever
// its bonus says.
void ZombieEquipmentInventoryWidget::DrawToolTalent(const Ref<Item>& tool) {
    const Ref<ItemDef> definition = IsWorn(tool) ? tool->Definition() : nullptr;
    const bool helps = definition && !definition->talentIds.IsEmpty();
    SetText(toolTalentIconLabel, UIExtensions::FontIcon(helps ? definition->talentIds[0] : NO_TALENT_ICON));
    SetText(toolTalentLabel, helps ? std::to_string(definition->talentBonus) : "0");
    // Set active in both cases, so that a 0 is shown and not left out.
    if (toolTalentLabel) toolTalentLabel->GetSceneObject()->SetActive(true);
}

// The collar cell keeps its own state.
void ZombieEquipmentInventoryWidget::UpdateItemRelatedWidgetStateForCells() {
    const ItemRelatedWidgetState state = GetItemRelatedWidgetState();
    for (const Ref<UIItemCell>& cell : {ArmorCell(), ToolCell(), WeaponCell()}) {
        if (cell) cell->SetWidgetState(state);
    }
}

void ZombieEquipmentInventoryWidget::ClearCallbacks() {
    UnsubscribeFromInventoryEvents();
    InventoryWidgetBase::ClearCallbacks();
}

// Null when the slot is missing, as with the three getters below, so callers must test the result.
Ref<UIItemCell> ZombieEquipmentInventoryWidget::CollarCell() const {
    return collarCell ? collarCell->ItemCell() : nullptr;
}

Ref<UIItemCell> ZombieEquipmentInventoryWidget::ArmorCell() const {
    return armorCell ? armorCell->ItemCell() : nullptr;
}

Ref<UIItemCell> ZombieEquipmentInventoryWidget::ToolCell() const { return toolCell ? toolCell->ItemCell() : nullptr; }

Ref<UIItemCell> ZombieEquipmentInventoryWidget::WeaponCell() const {
    return weaponCell ? weaponCell->ItemCell() : nullptr;
}

// The text as last drawn. An empty string means that there is no label, while "0" means that there
// is no armour.
std::string ZombieEquipmentInventoryWidget::ArmorText() const { return armorLabel ? armorLabel->Text() : ""; }

std::string ZombieEquipmentInventoryWidget::AttackText() const { return attackLabel ? attackLabel->Text() : ""; }

std::string ZombieEquipmentInventoryWidget::ToolTalentText() const {
    return toolTalentLabel ? toolTalentLabel->Text() : "";
}

}  // namespace hollowmere

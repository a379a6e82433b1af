#pragma once

#include "game/ui/windows/inventory/InventoryWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class MultiInventory;
class UIFixedTypeItemCell;
class UIGroupsItemCell;
class ZombieWgoData;

// What the zombie wears: the four slots over the inventory of its body item, and the picks and returns that change
// them. An item moves only when its receiver has room for it, and moves whole, with its properties.
class ZombieEquipmentInventoryWidgetData : public InventoryWidgetDataBase {
public:
    using InventoryWidgetDataBase::Construct;
    // Over the default inventory, with no zombie.
    void Construct();
    void Construct(Ref<hollowmere::ZombieWgoData> zombie, Ref<Inventory> inventory, ItemCellAction onItemCellOver = {},
                   ItemCellAction onItemCellOut = {});

    Ref<hollowmere::ZombieWgoData> ZombieWgoData() const { return zombie; }

    void OnArmorCellPressed(Ref<UIItemCell> cell);
    void OnToolCellPressed(Ref<UIItemCell> cell);
    void OnWeaponCellPressed(Ref<UIItemCell> cell);
    void OnArmorCellPressed2(Ref<UIItemCell> cell);
    void OnToolCellPressed2(Ref<UIItemCell> cell);
    void OnWeaponCellPressed2(Ref<UIItemCell> cell);
    void OnCollarCellPressed(Ref<UIItemCell> cell);

    // The picker's pick callbacks.
    void InsertItem(Ref<UIItemCell> pickedCell);
    void ReplaceItem(Ref<UIItemCell> pickedCell);
    void UpgradeCollar(Ref<UIItemCell> pickedCell);

    void OpenPicker(const Ref<UIItemCell>& cell, ItemCondition filter, bool offersTheBelt = false);
    // Gives the shown item back to the player's inventories and the storages of the zone he is in.
    void UnequipToPlayer(const Ref<UIItemCell>& cell);
    void ClearEquippedReference(const Ref<Item>& item);
    void AssignEquippedSlot(const Ref<Item>& added);
    // Lets the zombie's role re-read its tools.
    void TryUpdateZombie();

    static bool IsArmor(Ref<Item> item);
    static bool IsTool(Ref<Item> item);
    static bool IsWeapon(Ref<Item> item);

private:
    REFLECTED(ZombieEquipmentInventoryWidgetData);

    // Where an item that comes off the zombie goes: the player's inventories, then his zone's storages.
    Ref<MultiInventory> PlayerReceiver() const;
    bool TryPutOnZombie(const Ref<Item>& item);
    // Back on the zombie it was just taken off, even where an overfull body would refuse a new item.
    void PutBackOnZombie(const Ref<Item>& item);
    void ClosePicker() const;

    Ref<hollowmere::ZombieWgoData> zombie;
    Ref<MultiInventory> currentMultiInventory;  // the picker's inventories while a picker of this widget is up
    Ref<Item> itemToReplace;                    // the equipped item that a running swap replaces
};

// The collar, armour, tool and weapon of a zombie, with its armour and attack values and the talent its tool helps.
class ZombieEquipmentInventoryWidget : public InventoryWidgetBase<ZombieEquipmentInventoryWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}
    void UpdateItemRelatedWidgetStateForCells() override;
    void ClearCallbacks() override;

    Ref<ZombieEquipmentInventoryWidgetData> Data() const { return TypedData(); }
    Ref<UIItemCell> CollarCell() const;
    Ref<UIItemCell> ArmorCell() const;
    Ref<UIItemCell> ToolCell() const;
    Ref<UIItemCell> WeaponCell() const;
    std::string ArmorText() const;
    std::string AttackText() const;
    std::string ToolTalentText() const;

private:
    REFLECTED(ZombieEquipmentInventoryWidget);

    void DrawEquippedItems(const Ref<ZombieEquipmentInventoryWidgetData>& record);
    void GiveSlotActions(const Ref<ZombieEquipmentInventoryWidgetData>& record);
    void DrawValues(const Ref<ZombieEquipmentInventoryWidgetData>& record);
    void DrawToolTalent(const Ref<Item>& tool);

    Weak<TextLabel> armorLabel;
    Weak<TextLabel> attackLabel;
    Weak<TextLabel> toolTalentLabel;
    Weak<TextLabel> toolTalentIconLabel;
    Weak<UIFixedTypeItemCell> collarCell;
    Weak<UIFixedTypeItemCell> armorCell;
    Weak<UIGroupsItemCell> toolCell;
    Weak<UIGroupsItemCell> weaponCell;
};

}  // namespace hollowmere

#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Inventory;
class Item;
class UIItemCell;

// The click rules between two inventories shown side by side: a secondary press moves one piece, Shift with a press
// the whole stack, Ctrl with a press half of it, and a plain press asks for the count.
class InventoryUIItemMoveOpHandler {
public:
    using InventoryGetter = std::function<Ref<Inventory>()>;

    // The inventories are asked anew at every press, since the window may swap them.
    InventoryUIItemMoveOpHandler(InventoryGetter inv1, InventoryGetter inv2, Ref<Item> ignoreBagWhenAdd = {});

    bool Silent() const { return silent; }
    void SetSilent(bool value) { silent = value; }

    void OnInventory1ItemPress1(Ref<UIItemCell> cell);
    void OnInventory1ItemPress2(Ref<UIItemCell> cell);
    void OnInventory2ItemPress1(Ref<UIItemCell> cell);
    void OnInventory2ItemPress2(Ref<UIItemCell> cell);

    bool TryMoveItem(const Ref<UIItemCell>& cell, int count, const Ref<Inventory>& from, const Ref<Inventory>& to);
    // Whether the press counted as a Ctrl press, even when nothing moved.
    bool TryMoveHalfStackOnCtrlClick(const Ref<UIItemCell>& cell, const Ref<Inventory>& from, const Ref<Inventory>& to);
    void OpenItemCountWindow(const Ref<UIItemCell>& cell, const Ref<Inventory>& from, const Ref<Inventory>& to);
    static int GetAddedCount(const List<Ref<Item>>& items);

private:
    void Press(const Ref<UIItemCell>& cell, const Ref<Inventory>& from, const Ref<Inventory>& to);
    void PressOnePiece(const Ref<UIItemCell>& cell, const Ref<Inventory>& from, const Ref<Inventory>& to);
    bool MoveWholeEntry(const Ref<Item>& item, int count, const Ref<Inventory>& from, const Ref<Inventory>& to);
    bool MovePiecesById(const Ref<Item>& item, int count, const Ref<Inventory>& from, const Ref<Inventory>& to);

    InventoryGetter inv1;
    InventoryGetter inv2;
    Ref<Item> ignoreBagWhenAdd;
    bool silent = false;
};

}  // namespace hollowmere

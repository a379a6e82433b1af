#pragma once

#include "game/ui/windows/inventory/InventoryWidget.h"

namespace MirelightTechnology {
class Pool;
}  // namespace MirelightTechnology

namespace hollowmere {

// A store that takes only a fixed list of kinds: one cell per kind with the total stored, in the list's order.
class BigItemInventoryWidget : public InventoryWidget {
public:
    void Init() override;
    void Redraw() override;

    // Whether a store is drawn by this grid rather than the plain one: it lists at least one big kind.
    static bool IsForInventory(const Ref<Inventory>& inventory);
    const List<Ref<UIItemCell>>& KindCells() const { return kindCells; }

private:
    REFLECTED(BigItemInventoryWidget);

    Ref<UIItemCell> GetNewCell();
    void ReleaseCell(const Ref<UIItemCell>& cell);
    List<Ref<Item>> DisplayList() const;
    void DrawKindCell(const Ref<UIItemCell>& cell, const Ref<Item>& shown);
    void AddActions(const Ref<UIItemCell>& cell);

    Weak<UIItemCell> bigItemCell;
    List<Ref<UIItemCell>> kindCells;
    // Shared by every store grid for as long as its template lives.
    static inline Ref<Pool> bigCellPool;
};

}  // namespace hollowmere

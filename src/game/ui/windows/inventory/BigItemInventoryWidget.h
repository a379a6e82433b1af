#pragma once

#include "game/ui/windows/inventory/InventoryWidget.h"

namespace MirelightTechnology {
class Pool;
}  // namespace MirelightTechnology

namespace hollowmere {

// A store that takes only a fixed list of kinds: one cell per kind with the total stored, in the list's order.
class BigItemInventoryWidget : public InventoryWidget {
public:
    static constexpr std::string_view BIG_ITEM_CELL_POOL_ID = "big_item_cell_pool";

    void Init() override;
    void Redraw() override;
    Ref<UIItemCell> GetNewCell() override;
    void ReleaseCell(const Ref<UIItemCell>& cell) override;
    // Whether a store is drawn by this grid rather than the plain one: it lists at least one big kind.
    static bool IsForInventory(const Ref<Inventory>& inventory);

private:
    REFLECTED(BigItemInventoryWidget);

    List<Ref<Item>> DisplayList() const;
    void DrawKindCell(const Ref<UIItemCell>& cell, const Ref<Item>& shown);

    Weak<UIItemCell> bigItemCell;
    // Shared by every store grid of the process; its cells keep all their parts.
    static inline Ref<Pool> bigCellPool;
};

}  // namespace hollowmere

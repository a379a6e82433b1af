#pragma once

#include "game/definitions/ItemType.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace engine {
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIFixedTypeItemCell;
class WgoData;
class ZombieWgoData;

// What both grids of a body know beside their inventory: the station holding the body, the zombie it belongs to
// and whether the grid is in use at all.
class BodyInventoryWidgetDataBase : public InventoryWidgetDataBase {
public:
    using InventoryWidgetDataBase::Construct;
    // No body: a default inventory, drawn as an inactive placeholder.
    void Construct();
    // The form every window uses: the body's own inventory view and the window's hover and press actions.
    void Construct(bool isActive, Ref<WgoData> wgoData, Ref<hollowmere::ZombieWgoData> zombieWgoData,
                   Ref<Inventory> bodyItemInventory, ItemCellAction over, ItemCellAction out, ItemCellAction press);

    Ref<WgoData> InteractionWgo;  // kept for the window; the grids do not read it
    Ref<hollowmere::ZombieWgoData> ZombieWgoData;
    bool IsActive = false;

private:
    REFLECTED(BodyInventoryWidgetDataBase);
};

// A grid's header takes the active or the inactive style, without colour overrides.
void ApplyBodyGridHeaderStyle(const Ref<TextLabel>& headerLabel, const Ref<TextStyle>& activeStyle,
                              const Ref<TextStyle>& inactiveStyle, bool active);

// The six main organ slots of a body, one fixed-type slot per organ.
class BodyOrgansInventoryWidgetData : public BodyInventoryWidgetDataBase {
public:
    // Every main organ is there and none is a surgeon's mistake.
    bool HasAllMainOrgans() const;

private:
    REFLECTED(BodyOrgansInventoryWidgetData);
};

class BodyOrgansInventoryWidget : public InventoryWidgetBase<BodyOrgansInventoryWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void TestDraw() override;
    void UpdateItemRelatedWidgetStateForCells() override;
    void ClearCallbacks() override;

    Ref<UIFixedTypeItemCell> SlotForType(ItemType type) const { return mainOrgansItemCellsByType.GetOrDefault(type); }

private:
    REFLECTED(BodyOrgansInventoryWidget);

    void DrawActiveSlots(const BodyOrgansInventoryWidgetData& record);
    void DrawInactiveSlots();

    Weak<TextLabel> headerLabel;
    Ref<TextStyle> activeStyle;
    Ref<TextStyle> inactiveStyle;
    Ref<Sprite> activeFilledBackSprite;
    Ref<Sprite> activeEmptyCellBackSprite;
    Ref<Sprite> inactiveCellBackSprite;
    List<Ref<UIFixedTypeItemCell>> mainOrgansFixedTypeItemCells;
    OrderedMap<ItemType, Ref<UIFixedTypeItemCell>> mainOrgansItemCellsByType;
};

// Everything else a body holds, one unit per cell.
class BodyPocketInventoryWidgetData : public BodyInventoryWidgetDataBase {
public:
    bool FirstEmptyIsInteractable = false;  // the first free cell is a "+" that alone takes presses

private:
    REFLECTED(BodyPocketInventoryWidgetData);
};

class BodyPocketInventoryWidget : public InventoryWidgetBase<BodyPocketInventoryWidgetData> {
public:
    static constexpr int SlotCount = 6;

    // Organs, burial rewards and what the zombie wears stay out of the pockets.
    static bool ShouldSkipItem(const Ref<Item>& item, const Ref<ZombieWgoData>& zombieWgoData);
    static int GetOccupiedSlotCount(const Ref<Item>& bodyItem, const Ref<ZombieWgoData>& zombieWgoData);

    void Init() override;
    void Redraw() override;
    void TestDraw() override {}
    void UpdateItemRelatedWidgetStateForCells() override;
    void ClearCallbacks() override;

    const List<Ref<UIItemCell>>& Cells() const { return cells; }

private:
    REFLECTED(BodyPocketInventoryWidget);

    int DrawBodyItems(const BodyPocketInventoryWidgetData& record);
    void DrawFreeCells(const BodyPocketInventoryWidgetData& record, int firstFree);
    void DrawInactiveCells();

    Weak<TextLabel> headerLabel;
    Ref<TextStyle> activeStyle;
    Ref<TextStyle> inactiveStyle;
    Ref<Sprite> activeFilledBackSprite;
    Ref<Sprite> activeEmptyCellBackSprite;
    Ref<Sprite> inactiveCellBackSprite;
    List<Ref<UIItemCell>> cells;
};

// A body's parts beside the instruments; no window shows it.
class BodyPartsAndInstrumentsWidgetData : public InventoryWidgetDataBase {
private:
    REFLECTED(BodyPartsAndInstrumentsWidgetData);
};

class BodyPartsAndInstrumentsWidget : public MireWidget<BodyPartsAndInstrumentsWidgetData> {
public:
    void Redraw() override {}
    void TestDraw() override {}

private:
    REFLECTED(BodyPartsAndInstrumentsWidget);
};

}  // namespace hollowmere

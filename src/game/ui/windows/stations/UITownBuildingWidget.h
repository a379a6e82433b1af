#pragma once

#include "game/ui/windows/stations/UIBuildEntryWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class MultiInventory;
class NeedItemData;
class TownBuildingDef;
class UICraftItemCell;
class UICraftItemCellData;
class WorldZoneData;

// One building of the town building window, with its cost counted against the player's stock.
class UITownBuildingWidgetData : public MireWidgetDataBase {
public:
    using BuildPressed = Callback<void(Ref<hollowmere::TownBuildingDef>, List<Ref<NeedItemData>>)>;

    void Construct(Ref<hollowmere::TownBuildingDef> townBuildingDef, Ref<hollowmere::MultiInventory> multiInventory,
                   BuildPressed onPress, Callback<> onOver, Callback<> onOut,
                   Ref<hollowmere::WorldZoneData> worldZoneData);

    // Reuses the list when there is one.
    void FillCraftItemCellsData();
    // The item chosen in each cost cell, in order.
    List<Ref<NeedItemData>> GetCurrentNeedItems() const;

    Ref<hollowmere::TownBuildingDef> TownBuildingDef;
    Ref<hollowmere::MultiInventory> MultiInventory;
    Ref<hollowmere::WorldZoneData> WorldZoneData;
    Callback<void(List<Ref<NeedItemData>>)> OnPress;
    Callback<> OnOver;
    Callback<> OnOut;
    List<Ref<UICraftItemCellData>> CraftItemCellsData;
    std::string Name;
    std::string Description;

private:
    REFLECTED(UITownBuildingWidgetData);
};

// A building of the town building window: its icon, name and the cells of its cost. A press asks the opener to
// build it with the items chosen in the cells.
class UITownBuildingWidget : public MireWidget<UITownBuildingWidgetData, UIBuildEntryWidget> {
public:
    static constexpr std::string_view FALLBACK_ICON = "i_b_goc_tent";

    void Redraw() override;
    void TestDraw() override {}
    void OnPress() override;

    Ref<UITownBuildingWidgetData> Data() const { return data; }

private:
    REFLECTED(UITownBuildingWidget);

    void DrawTexts();
};

}  // namespace hollowmere

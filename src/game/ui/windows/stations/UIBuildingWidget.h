#pragma once

#include "game/ui/windows/stations/UIBuildEntryWidget.h"

namespace engine {
class Image;
class TextLabel;
class VerticalLayoutGroup;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class BuildData;
class MultiInventory;
class NeedItemData;
class UICraftItemCell;
class UICraftItemCellData;
class WorldZoneData;

// One entry of the build desk window, with the window's callbacks bound to it.
class UIBuildingWidgetData : public MireWidgetDataBase {
public:
    using EntryPressed = Callback<void(Ref<hollowmere::BuildData>, List<Ref<NeedItemData>>)>;
    using EntryCheck = Callback<bool(Ref<hollowmere::BuildData>, List<Ref<NeedItemData>>)>;

    void Construct(Ref<hollowmere::BuildData> buildData, Ref<hollowmere::MultiInventory> multiInventory,
                   EntryPressed onPress, EntryCheck canBuild, Callback<> onOver, Callback<> onOut,
                   Ref<hollowmere::WorldZoneData> worldZoneData);

    void FillCraftItemCellsData();
    // The alternative chosen in each need cell.
    List<Ref<NeedItemData>> GetCurrentNeedItems() const;

    Ref<hollowmere::BuildData> BuildData;
    Callback<void(List<Ref<NeedItemData>>)> OnPress;
    Callback<bool(List<Ref<NeedItemData>>)> CanBuild;
    Callback<> OnOver;
    Callback<> OnOut;
    List<Ref<UICraftItemCellData>> CraftItemCellsData;
    Ref<hollowmere::MultiInventory> MultiInventory;
    std::string Name;  // a text id, or already localised for Move and Remove
    std::string Description;
    std::string DescriptionModules;
    Ref<hollowmere::WorldZoneData> WorldZoneData;

private:
    void FillDescription();
};

// An entry of the build desk window: a blueprint with its name, limit, description and needs, or Move or Remove.
class UIBuildingWidget : public MireWidget<UIBuildingWidgetData, UIBuildEntryWidget> {
public:
    void Redraw() override;
    void TestDraw() override {}

    void FitBlueprintIconToNativeCanvas();
    bool IsWorkbenchExtension() const;
    void OnPress() override;

    bool CanBuildNow() const;
    Ref<UIBuildingWidgetData> Data() const { return data; }

private:
    REFLECTED(UIBuildingWidget);

    void DrawName(bool canBuild);
    void DrawDescription(bool canBuild);

    Ref<TextStyle> canNotBuildStyle;
    Ref<TextStyle> descriptionDefaultStyle;
    Ref<TextStyle> descriptionModulesStyle;
    Weak<VerticalLayoutGroup> verticalLayoutGroup;
    float defaultSpaceBetweenNameAndDescription = -4;
    float asianSpaceBetweenNameAndDescription = -2;
    Vector2 blueprintCanvasSize;
    Vector2 blueprintCanvasPosition;
    bool blueprintCanvasCaptured = false;
};

}  // namespace hollowmere

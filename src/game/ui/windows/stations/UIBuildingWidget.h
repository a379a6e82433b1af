#pragma once

#include "game/ui/framework/windows/MireWidget.h"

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
class UIBuildingWidget : public MireWidget<UIBuildingWidgetData> {
public:
    void Init() override;
    void DeInit() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    void FitBlueprintIconToNativeCanvas();
    bool IsWorkbenchExtension() const;
    void Fold();
    void Unfold();
    void OnOver();
    void OnOut();
    void OnPress();

    const List<Ref<UICraftItemCell>>& DisplayedIngredients() const { return displayedIngredients; }
    Ref<MireButton> WidgetButton() const { return widgetButton; }
    Ref<TextLabel> NameLabel() const { return nameLabel; }
    Ref<TextLabel> DescriptionLabel() const { return descriptionLabel; }
    bool CanBuildNow() const;
    Ref<UIBuildingWidgetData> Data() const { return data; }

private:
    REFLECTED(UIBuildingWidget);

    void DrawIngredients();
    void DrawName(bool canBuild);
    void DrawDescription(bool canBuild);

    Callback<void(List<Ref<NeedItemData>>)> onPress;
    Callback<> onOver;
    Callback<> onOut;
    Weak<Image> resultIcon;
    Weak<Transform> ingredientsContainer;
    Weak<SceneObject> selectionFrame;
    Weak<TextLabel> nameLabel;
    Weak<TextLabel> descriptionLabel;
    Ref<TextStyle> canBuildStyle;
    Ref<TextStyle> canNotBuildStyle;
    Ref<TextStyle> descriptionDefaultStyle;
    Ref<TextStyle> descriptionModulesStyle;
    Weak<VerticalLayoutGroup> verticalLayoutGroup;
    float defaultSpaceBetweenNameAndDescription = -4;
    float asianSpaceBetweenNameAndDescription = -2;
    Weak<MireButton> widgetButton;
    Vector2 blueprintCanvasSize;
    Vector2 blueprintCanvasPosition;
    bool blueprintCanvasCaptured = false;
    List<Ref<UICraftItemCell>> displayedIngredients;
};

}  // namespace hollowmere

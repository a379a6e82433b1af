#pragma once

#include "game/definitions/ItemType.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftDef;
class CraftDefBase;
enum class CraftStatus;
class CraftElement;
class CraftParamsData;
class Item;
class NeedItemData;
class UIInsertItemCell;
class UIItemCell;
class Wgo;

// What stands on a grave: a tombstone on top, or a fence around it.
enum class GraveElementType { Top = 0, Bot = 1 };

// One decoration of a grave: the part installed, or the empty place with the text that asks for one.
class UIGraveElementWidgetData : public MireWidgetDataBase {
public:
    Callback<> onElementClicked;
    Ref<Wgo> grave;
    ItemType requiredTool = ItemType::None;  // filled in by `HasRequiredTool`
    Ref<Item> GraveElementItem;
    bool IsEmpty = false;
    int Quality = 0;
    std::string EmptyDescriptionLocale;
    std::string RefusalText;  // why the part last picked could not be put on, shown in place of the empty text

    void Construct();
    void Construct(Ref<Wgo> graveView, GraveElementType type);

    ItemType RequiredTool() const { return requiredTool; }
    bool HasRequiredTool();

    void OnGraveElementClicked();
    void OpenGravePartRemoveWindow();
    void OnGraveItemSelected(Ref<UIItemCell> cell);
    bool IsGraveItem(Ref<Item> item) const;
    void OnGravePartRemoveConfirmed(Ref<CraftDef> craft, List<Ref<NeedItemData>> needs, Ref<CraftParamsData> params,
                                    int count);
    void OnCraftPressed(Ref<CraftElement> element);

    // The item group of a decoration's parts, and the text of its empty place.
    static std::string_view GroupOf(GraveElementType type);
    static std::string_view EmptyTextOf(GraveElementType type);
    // What the part picker says when the keeper carries no part of that kind.
    static std::string_view NothingToPickTextOf(GraveElementType type);

private:
    REFLECTED(UIGraveElementWidgetData);

    void OpenPartPicker();
    void RefusePart(CraftStatus status, const Ref<CraftDefBase>& setUp);

    GraveElementType graveElementType = GraveElementType::Top;
};

class UIGraveElementWidget : public MireWidget<UIGraveElementWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}
    void StartItemCellSelectionBlinking();
    // The keys' stop of this decoration: its place, empty or filled.
    Ref<GamepadNavigationItem> NavigationItem() const;

private:
    REFLECTED(UIGraveElementWidget);

    void DrawEmptyPlace(bool hasTool);
    void DrawInstalledPart(bool hasTool);
    void OnCellPressed(Ref<UIItemCell> cell);
    static void ApplyStyle(const Ref<TextStyle>& style, const Weak<TextLabel>& label);

    Weak<UIInsertItemCell> insertItemCell;
    Weak<TextLabel> description;
    Weak<TextLabel> qualityValue;
    Weak<Image> qualityType;
    Ref<TextStyle> activeTextStyleValue;
    Ref<TextStyle> inactiveTextStyleValue;
    Ref<TextStyle> activeTextStyleText;
    Ref<TextStyle> inactiveTextStyleText;
    Ref<TextStyle> refusedTextStyleText;
};

}  // namespace hollowmere

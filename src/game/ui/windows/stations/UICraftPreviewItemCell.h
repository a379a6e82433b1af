/*
 * Declares the record and the widget for one entry of a station's recipe list. The owner fills the
 * record through one of the two Construct forms, and the widget draws it as a recipe or as a tile
 * according to IsTab. The two setup callbacks are only carried along: the cell hands them to the
 * window it opens.
 */
#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class UICraftStatusInfoWidgetData;
class UIItemCell;
class WgoData;

// A recipe of the list, or the tile of a tab or of a workbench extension.
class UICraftPreviewItemCellData : public MireWidgetDataBase {
public:
    CraftSetupCallback OnQueueAdded;
    CraftSetupCallback OnCraftStarted;
    Ref<CraftDef> CraftDef;
    Ref<WgoData> WgoData;
    bool IsTab = false;
    std::string TabId;  // names the tile's picture
    std::string ExtensionId;
    bool IsExtensionAvailable = false;
    // Set together with IsTab, so an extension is drawn as a tile too; a plain tab has IsTab
    // alone.
    bool IsExtension = false;
    bool UseTabAsIcon = false;  // the tab id is the picture's own name
    bool IsGravePartRemove = false;
    Ref<Sprite> CustomImageBackSprite;

    // A tab id makes the cell a tile.
    void Construct(Ref<class CraftDef> craft, Ref<class WgoData> station, CraftSetupCallback onQueueAdded,
                   CraftSetupCallback onCraftStarted, std::string tabId, bool isGravePartRemove,
                   Ref<Sprite> backSprite);
    // Makes an extension tile whatever the tab id holds, even an empty one.
    void Construct(std::string tabId, std::string extensionId, bool isExtensionAvailable, bool useTabAsIcon,
                   bool isGravePartRemove, Ref<Sprite> backSprite);

    // The craft waits to be unlocked.
    bool IsUnknown() const;
    // Does not ask IsUnknown itself, so UpdateLocks tests that first.
    bool CanStart() const;
};

class UICraftPreviewItemCell : public MireWidget<UICraftPreviewItemCellData> {
public:
    static constexpr std::string_view TAB_SPRITE_PREFIX = "i_b_";
    static constexpr std::string_view TAB_SPRITE_FALLBACK = "i_b_null";

    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    void DrawCraftOutput();
    // The locks are worked out only at the moment of the call, so call it again when the stock,
    // the station or the unlocked crafts have changed.
    void UpdateLocks();
    void OnOver();
    void OnOut();
    void OpenCraftSetupWindow();

    Ref<GamepadNavigationItem> ItemCellGamepadNavigationItem() const { return gamepadNavigationItem; }
    Ref<UIItemCell> ItemCell() const { return uiItemCell; }
    Ref<UICraftPreviewItemCellData> Data() const { return data; }

private:
    REFLECTED(UICraftPreviewItemCell);

    void OnCreate() override;
    void OnDisable() override;
    void DrawTile();
    void DrawCraft();
    void OnItemCellPressed(Ref<UIItemCell>) { OpenCraftSetupWindow(); }
    void ShowCraftTooltip(Ref<UIItemCell> cell);
    void ShowUnknownRecipeTooltip(Ref<UIItemCell> cell);
    Ref<UICraftStatusInfoWidgetData> WhyItCannotStart() const;

    Weak<UIItemCell> uiItemCell;
    Weak<Image> customImage;
    Weak<Image> customImageBack;
    Weak<SceneObject> uknownCraftBlocker;
    Weak<SceneObject> canNotStartCraftBlocker;
    Weak<SceneObject> customImageNonInteractableBlocker;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    // Drives tabButton on tiles, while gamepadNavigationItem is the one handed out for the item
    // cell.
    Weak<GamepadNavigationItem> gamepadNavigationItemExtension;
    Weak<MireButton> tabButton;
    Weak<SceneObject> selectionFrameTab;
};

}  // namespace hollowmere

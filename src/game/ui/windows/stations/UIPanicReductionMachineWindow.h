/*
 * Declares the record that works out what the machine can do and the window that draws it. The
 * record is built around one machine, derives its public fields from the player's resources and
 * the definitions, and exposes two callbacks, one to upgrade and one to load. A load passes from
 * an item picker to a count dialog and back into the record, which then recomputes and asks the
 * window to redraw. Those fields are plain copies, so they must be recomputed after a change and
 * before the window draws them.
 */
#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class Item;
class MultiInventory;
class PrMachineDef;
class UIInfoWidget;
class UIItemCell;
class WgoData;

// The panic reduction machine as the window shows it: whether it takes a load today, its days left, and its next
// upgrade. Everything but the machine's level lives in the player's resources.
class UIPanicReductionMachineWindowData : public MireWidgetDataBase {
public:
    static constexpr std::string_view DAYS_LEFT = "pr_machine_left_active_days";
    // Above zero once the late bonus has been given; DaysFor grants it only at zero or below.
    static constexpr std::string_view EXTRA_DAY_ADDED = "pr_machine_additional_day_added";
    // Amount added to the zone's quality when a load starts an idle machine.
    static constexpr std::string_view ZOMBIE_CAP_RAISE = "pr_machine_zombie_cap_raise";
    static constexpr std::string_view RAISED_ZONE = "resurrection";
    // After this time of day a load earns one extra day, once a day.
    static constexpr float LATE_LOAD_TIME = 0.9f;

    // Shares its name with its type, so the type has to be written with its namespace inside this
    // class.
    Ref<hollowmere::WgoData> WgoData;
    // Text after the last underscore of the machine's id, such as "2" for an id ending in "_2";
    // empty when the id has no underscore.
    std::string WgoLevel;
    // Null when no definition matches the level; HasUpgrade, the cost text and the new limit all
    // follow from it.
    Ref<PrMachineDef> UpgradePrMachineDef;
    int LeftDays = 0;
    bool HasUpgrade = false;
    bool CanUpgrade = false;
    bool CanLoadResources = false;
    std::string LoadDescriptionText;
    std::string LeftDaysText;
    std::string UpgradeText;
    std::string UpgradeCostText;
    int UpgradedLimitValue = 0;
    Callback<> OnUpgradePressedAction;
    Callback<> OnLoadResourcesPressedAction;

    void Construct(Ref<hollowmere::WgoData> machine);

    void UpgradePrMachine();
    void OnResourcePickerPressed();
    void OpenItemCountWindow(Ref<UIItemCell> cell);
    void OnResourcePicked(Ref<UIItemCell> cell, int count);
    bool IsItemAllowed(const Ref<Item>& item) const;
    // What the load cell takes, by the names of the things: "Takes as a load: Faith".
    std::string WhatALoadTakes() const;
    void Recompute();

    static Ref<PrMachineDef> FindLoadDef(std::string_view itemId);
    static std::string GetWgoLevel(const Ref<hollowmere::WgoData>& wgo);

private:
    REFLECTED(UIPanicReductionMachineWindowData);

    void CollectAllowedItems();
    bool TakeLoad(const Ref<Item>& picked, int count);
    // Not a pure calculation: it can use up the late bonus by setting EXTRA_DAY_ADDED, so call it
    // once per load and only after the pieces have been taken.
    int DaysFor(int count, const Ref<PrMachineDef>& load);
    void RedrawWindow();

    OrderedSet<std::string> allowedItemIds;
    // Replaced each time the picker opens; TakeLoad refuses while it is null.
    Ref<MultiInventory> loadSourceInventory;
    Callback<> onUpdateDataAction;
};

// The machine's window: the load cell, the days left, and the upgrade with its cost.
class UIPanicReductionMachineWindow : public MireWindow<UIPanicReductionMachineWindowData> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;

    void Init() override;
    // Declaring this overload would hide the base's other Open overloads; the using line above
    // keeps them callable.
    void Open(Ref<UIPanicReductionMachineWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void TestDraw() override;

    Ref<UIPanicReductionMachineWindowData> Data() const { return data; }
    // The widget is held weakly, so this getter and those below give null once their widget is
    // gone.
    Ref<UIItemCell> LoadCell() const { return loadCell; }
    Ref<MireButton> UpgradeButton() const { return upgradeButton; }
    Ref<Image> UpgradeArrow() const { return upgradeArrow; }
    Ref<Image> WorkingImage() const { return workingImage; }
    Ref<SceneObject> PlusMarker() const { return plusMarker; }
    Ref<TextLabel> UpgradeDescription() const { return upgradeDescriptionLabel; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIPanicReductionMachineWindow);

    void OnUpgradePressed();
    bool OnUpgradeKey();
    void OnLoadCellPressed(Ref<UIItemCell> cell);
    void ShowWhyNoLoad(Ref<UIItemCell> cell);
    void ShowWhatALoadTakes(Ref<UIItemCell> cell);
    void DrawTexts();
    void DrawUpgradeArrows();
    void DrawUpgradeViews();
    void DrawLoadCell();
    static void SetStyledText(const Weak<TextLabel>& label, const std::string& text, const Ref<TextStyle>& style);

    Weak<UIInfoWidget> infoWidget;
    Weak<TextLabel> topDescriptionLabel;
    Weak<TextLabel> bottomDescriptionLabel;
    Weak<TextLabel> upgradeDescriptionLabel;
    Weak<TextLabel> requirementLabel;
    Weak<TextLabel> requirementLabelGamepad;
    Weak<UIItemCell> loadCell;
    Weak<SceneObject> plusMarker;
    Weak<Image> workingImage;
    Weak<MireButton> upgradeButton;
    Weak<TextLabel> upgradeGamepadHint;
    Weak<SceneObject> upgradeGamepadHintParent;
    Weak<Image> upgradeArrow;
    Weak<Image> upgradeArrowGamepad;
    Ref<Sprite> arrowAvailableSprite;
    Ref<Sprite> arrowUnavailableSprite;
    Ref<TextStyle> topAvailableStyle;
    Ref<TextStyle> topNotAvailableStyle;
    Ref<TextStyle> bottomStyle;
    Ref<TextStyle> bottomCounterStyle;
    Ref<TextStyle> upgradeDescriptionStyle;
    Ref<TextStyle> upgradeCounterStyle;
    Ref<TextStyle> enoughQualityStyle;
    Ref<TextStyle> notEnoughQualityStyle;
    Color toReplace{1, 1, 1, 0};
};

}  // namespace hollowmere

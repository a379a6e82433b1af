#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class CraftDef;
class CraftDefBase;
class CraftElement;
class Item;
class PerkData;
class ProgressCellCraft;
class UIDialogWindowButton;
class UIGardenBedSlot;
class UIInfoWidget;
class UIInfoWidgetData;
class UIItemCell;
class UIProgressCellsInfoWidget;
class UITalentIcon;
class UIWorkerIcon;
class WgoData;
enum class GardenType;

// What the garden bed window shows of one bed, computed from the bed when it opens.
class UIGardenBedWindowData : public MireWidgetDataBase {
public:
    Ref<hollowmere::WgoData> WgoData;
    Ref<hollowmere::CraftElement> CraftElement;  // the growing craft, or none
    Ref<CraftDef> CraftDefinition;
    bool IsGrowing = false;
    Ref<hollowmere::UIInfoWidgetData> UIInfoWidgetData;
    List<Ref<PerkData>> GardenPerks;  // the bed's fertilizer perks, in the bed's order
    bool wasPlayerSetAsWorker = false;

    void Construct(Ref<hollowmere::WgoData> bed);
    // Everything again, except whether the player was made the worker.
    void UpdateData();
    void TrySetWorker();
    void TryRemoveWorker();
    hollowmere::GardenType GetGardenType() const;

private:
    REFLECTED(UIGardenBedWindowData);
};

// One garden or vineyard bed: an empty one takes fertilizers and, where the layout has the cell, a seed; a growing
// one shows each tick of its crop, what it will give and how well the bed's mastery meets the crop.
class UIGardenBedWindow : public MireWindow<UIGardenBedWindowData> {
public:
    void Init() override;
    using MireWindow::Open;
    // Opened by the keys, the first slot is lit, so that the first Return opens its picker.
    void Open(Ref<UIGardenBedWindowData> record) override;
    void SetData(Ref<UIGardenBedWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;

private:
    REFLECTED(UIGardenBedWindow);

    // Drawing (UIGardenBedWindow.cpp)
    void AttachBedTalentTooltip();
    void SubscribeToDataChanges();
    void UnsubscribeFromDataChanges();
    void DrawGrowingFrame();
    void DrawEmptyFrame();
    void ShowCustomBedImages(bool shown);
    void UpdateCraftOutput();
    void UpdateProgressBar();
    void UpdateCraftLabels();
    void UpdateInputItem();
    void UpdateBedTalentIcon();
    void ApplyWorkerTalent(int bedMastery);
    int BedMastery() const;
    void UpdateProgressChanceBar();
    void UpdateTickDuration();

    // Planting and fertilizing (UIGardenBedWindowActions.cpp)
    void UpdatePlantControls();
    void DrawSeedCell();
    int SeedNeedCount() const;
    int SeedHaveCount() const;
    void OpenSeedPicker();
    bool IsPickableSeed(const Ref<Item>& item) const;
    std::string WhyNotPickableSeed(const Ref<Item>& item) const;
    void OnSeedChosen(Ref<UIItemCell> cell);
    void OnSeedCellSecondPress(Ref<UIItemCell> cell);
    bool CanPlantSelectedSeed();
    void Plant();
    void UpdatePerks();
    Ref<PerkData> FindPerkForSlot(int slotIndex) const;
    void OnFertilizerSlotPressed(Ref<UIGardenBedSlot> slot);
    bool IsPickableFertilizer(const Ref<Item>& item) const;
    bool WorksOnTheBedAlready(const Ref<Item>& fertilizer) const;
    std::string WhyNotPickableFertilizer(const Ref<Item>& item) const;
    void OnFertilizerChosen(const Ref<UIGardenBedSlot>& slot, const Ref<UIItemCell>& cell);
    void EndFertilizerApply();

    Weak<UIInfoWidget> infoWidget;
    Weak<Image> customBedImage;
    Weak<Image> customBedImageGamepad;
    Weak<UIGardenBedSlot> seedSlot;
    Weak<UIItemCell> outputCell;
    Weak<Transform> progressBarParent;
    Weak<TextLabel> tickDurationLabel;
    Weak<TextLabel> resultLabel;
    Weak<TextLabel> fertilizingHintLabel;
    Weak<TextLabel> masteryRequirementLabel;
    Weak<UIProgressCellsInfoWidget> progressCellsInfoWidget;
    Color toReplace;
    Vector2 slotsPos1;  // the slot row of a growing bed
    Vector2 slotsPos2;  // the slot row of an empty bed
    Weak<RectTransform> slotsRow;
    Weak<SceneObject> craftProgressGroup;
    Weak<UIItemCell> seedCell;
    Weak<UIDialogWindowButton> plantButton;
    Weak<SceneObject> emptyBedBackground;
    Weak<SceneObject> growingBedBackground;
    Weak<SceneObject> emptyPlantCellPlaceholder;
    Weak<Image> bedIcon;
    Weak<UITalentIcon> bedTalentIcon;
    Weak<UIWorkerIcon> workerIcon1;
    Weak<UIWorkerIcon> workerIcon2;
    Weak<Image> workerBackground1;
    Weak<Image> workerBackground2;
    Ref<Sprite> workerBackgroundCommon;
    Ref<Sprite> workerBackgroundGrowing;
    Weak<SceneObject> arrowDecoration;
    Weak<SceneObject> leftDecoration;
    List<Weak<UIGardenBedSlot>> perkWidgets;  // the fertilizer slots, in display order

    List<Weak<ProgressCellCraft>> progressCells;
    bool isSubscribedToDataChanges = false;
    bool customBedImageShown = false;
    // The seed choice belongs to the window, not to one opening.
    Ref<Item> selectedSeed;
    Ref<CraftDefBase> selectedSeedCraft;
};

}  // namespace hollowmere

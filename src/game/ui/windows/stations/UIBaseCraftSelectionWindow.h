#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/ui/framework/controls/HoldRepeatValueChanger.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"
#include "game/ui/windows/stations/UIBaseCraftSelectionWindowData.h"
#include "game/ui/windows/stations/UICraftSelectionOutputItemCell.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftElementBase;
class ProgressCellCraft;
class UICraftItemCell;
class UICraftRequirementWidget;
class UIInfoWidget;
class UIProgressCellsInfoWidget;

// The step between choosing a recipe and ordering it: how many, with which items, at what cost. Confirming hands
// the choice to the opener and closes the window.
class UIBaseCraftSelectionWindow : public MireWindow<UIBaseCraftSelectionWindowData> {
public:
    static constexpr int MAX_PROGRESS_CELLS = 18;

    void Init() override;
    void DeInit() override;
    void Hide() override;
    // Lets the station's records go as well.
    void Close() override;
    void SetData(Ref<UIBaseCraftSelectionWindowData> record) override;
    void Open(Ref<UIBaseCraftSelectionWindowData> record) override;
    using MireWindow::Open;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;

    virtual void OnStartCraftPressed();
    virtual void OnPressPlusQueue() { ChangeCraftCount(1); }
    virtual void OnPressMinusQueue() { ChangeCraftCount(-1); }
    virtual void ChangeCraftCount(int delta);
    virtual void TickCraftCountHold();
    virtual int GetCraftCountHoldDirection();
    virtual bool CanChangeCraftCountWithGamepad();
    virtual void UpdateButtonsText();
    virtual std::string GetStartCraftGamepadTipKey() const { return "ui_craft"; }
    virtual void UpdateCraftGamepadTips();
    virtual void UpdateButtonsInteractableState();
    virtual bool OnDpadUpPressed();
    virtual bool OnDpadDownPressed();
    virtual void UpdateCounters();
    virtual void UpdateCraftCountElementsInteractableStatus();
    virtual void SubscribeToDataChanges();
    virtual void UnsubscribeFromDataChanges();

    void DrawBaseElements();
    void UpdateTalent();
    void AddTalentLockText(const Ref<TextLabel>& label);
    void SetStartCraftInteractable(bool interactable);
    bool OnStartCraft();
    void AddCraftCountGamepadTips(List<MireGameKeyTip>& tips);
    void UpdateRequirements();
    void UpdateProgressBar();
    void UpdateProgressChanceBar();
    void UpdateCraftCountElements();
    void HideCells();

    Ref<class CraftDef> GetCraftDef() const;
    // The record of the current opening; none before the first.
    Ref<UIBaseCraftSelectionWindowData> Record() const { return data; }
    Ref<UICraftSelectionOutputItemCell> OutputItem() const { return outputItem; }
    Ref<MireButton> StartCraftButton() const { return startCraftButton; }
    Ref<MireButton> PlusCraftButton() const { return plusCraftButton; }
    Ref<MireButton> MinusCraftButton() const { return minusCraftButton; }
    const List<Weak<UICraftItemCell>>& DisplayedIngredients() const { return displayedIngredients; }
    const List<Weak<ProgressCellCraft>>& ProgressCells() const { return progressCells; }

protected:
    void OnFrame() override;
    // Start, the pad's up and down, and the right click as back.
    GameKeyDelegates GetGameKeyDelegates() override;
    // The count's cell, where the window opens lit.
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    // Whether the pad's up and down pick another item for the focused need before they change the count.
    virtual bool LetsPadPickNeedItems() const { return true; }
    bool HasQueuedCrafts() const;
    void OnNeedItemChange();
    bool IsOutputCellFocused();
    // The need cell that holds the pad's focus, if any.
    Ref<UICraftItemCell> FocusedNeedCell();
    // Up picks the next item of the focused need, down the one before; false when the need has no other.
    bool PressFocusedNeedCellButton(bool next);
    // The count tips on the output cell, the item tips on a need cell, and the back tip.
    List<MireGameKeyTip> SetupTips(const Ref<GamepadNavigationItem>& item);
    int WorkerMastery() const;
    bool IsStarOrAutopsyCraft() const;
    // The station's info panel, the layout and the pad's items after a redraw.
    void DrawInfoAndLayout();
    // Takes a queued element off the station: the current one only while it has not started.
    void RemoveFromQueue(Ref<CraftElementBase> element);
    // The greyed start button tells, under the pointer, what keeps the craft from starting.
    // Shows at the grey Craft button why it is grey; false when there is nothing to tell.
    bool ExplainLockedStart();
    void HideLockedStartExplanation();

    Callback<> onAddToCraftQueuePressed;
    Callback<> onStartCraftPressed;
    Callback<> onPlusQueuePressed;
    Callback<> onMinusQueuePressed;
    Weak<TextLabel> headerLabel;
    Weak<Transform> requirementsContainer;
    Weak<SceneObject> requirementsGo;
    Weak<MireButton> startCraftButton;
    Weak<TextLabel> gamepadTipStartCraft;
    Weak<TextLabel> talentLabel;
    Weak<TextLabel> talentValueLabel;
    Ref<TextStyle> greenTalentStyle;
    Ref<TextStyle> redTalentStyle;
    Ref<TextStyle> starCraftTalentStyle;
    Ref<TextStyle> commonTalentStyle;
    Ref<TextStyle> commonTalentStyleButton;
    Ref<TextStyle> redTalentStyleButton;
    Ref<TextStyle> slashTalentStyleButton;
    Weak<SceneObject> talentOverlap;
    Weak<MireButton> plusCraftButton;
    Weak<MireButton> minusCraftButton;
    Weak<Transform> progressBarParent;
    Weak<SceneObject> backgroundProgressBarCellTemplate;
    Weak<Transform> backgroundProgressBarCellGroupParent;
    Weak<UIProgressCellsInfoWidget> progressCellsInfoWidget;
    Weak<TextLabel> startCraftButtonText;
    List<Weak<UICraftItemCell>> displayedIngredients;
    List<Weak<ProgressCellCraft>> progressCells;
    List<Weak<SceneObject>> backgroundProgressBarCellImages;
    List<Weak<UICraftRequirementWidget>> craftRequirementWidgets;
    Weak<UICraftSelectionOutputItemCell> outputItem;
    Weak<UIInfoWidget> infoWidget;  // the station's panel, beside one-recipe and fuel setups
    bool subscribedToDataChanges = false;
    HoldRepeatValueChanger craftCountHold;

private:
    REFLECTED(UIBaseCraftSelectionWindow);

    void MakeBackgroundCells();
    void ReleaseRequirementRows();
    int ProgressCellAutopsyQuality(int level) const;
};

}  // namespace hollowmere

/*
 * Holds the state that the recipe list, the queue, the pad controls and the layout of a station's
 * window share. Redraw fills the lists of widgets and Hide gives the widgets back, so the lists
 * describe the screen only between those two calls. Two flags steer most of the input:
 * isQueueUiEnabled says whether this station has a queue to show, and isQueueSelectedOnGamepad
 * says whether the keys act on its rows or on the recipes. A confirmed craft leaves through one of
 * the two stored callbacks.
 */
#pragma once

#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/HoldRepeatValueChanger.h"
#include "game/ui/framework/windows/IUIWindowCustomOperable.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"
#include "game/ui/windows/stations/UIBaseCraftWindow.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace MirelightTechnology {
class AutoScroll;
class GamepadNavigationItem;
}  // namespace MirelightTechnology

namespace hollowmere {

class UICraftPreviewItemCell;
class UICraftPreviewItemCellData;
class UICraftQueueElementWidget;
class UICraftsTabSeparatorWidget;
class UICraftsTabWidget;
class UIInfoWidget;

// A station's recipes in tabs, its info panel and its queue. A recipe opens its setup window; the confirmed craft
// comes back here and goes to the station. Without anything that may be queued, the queue gives way to a taller list.
class UICraftWindow : public UIBaseCraftWindow, public IUIWindowCustomOperable {
public:
    static constexpr float BackMaskBottomPaddingCompact = 13.0f;
    static constexpr float CompactExtraHeightReduction = 50.0f;
    // Navigation groups, one for each zone. GetCraftWidget puts recipe cells in the first, and the
    // zone switch focuses the first active item of the group it moves to.
    static constexpr int CRAFT_LIST_GROUP = 0;
    static constexpr int QUEUE_GROUP = 1;

    void Init() override;
    void Open(Ref<UIBaseCraftWindowData> record) override;
    using MireWindow::Open;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    bool IsShown() const override { return MireWindowBase::IsShown(); }
    void Close() override { MireWindowBase::Close(); }

    Ref<UIBaseCraftWindowData> Data() const { return data; }

    // The tabs take their cells from here and give them back.
    Ref<UICraftPreviewItemCell> GetCraftWidget(const Ref<Transform>& parent,
                                               const Ref<UICraftPreviewItemCellData>& cellData);
    // Must be called for each cell got from GetCraftWidget once its tab is done with it; the
    // window does not release cells on its own when it hides the tabs.
    void ReleaseCraftWidget(const Ref<UICraftPreviewItemCell>& cell);

    void OnAddToQeueButtonPressed(Ref<CraftElementBase> element);
    void OnRemovedFromQueue(Ref<CraftElementBase> element);
    void TryUpToQueue(Ref<CraftElementBase> element);
    void TryDownToQueue(Ref<CraftElementBase> element);
    void RedrawQueueElements();

    // The pad
    bool OnSwitchZonePressed();
    // This and OnDpadUp only claim the key, returning true when the focused row's button can be
    // used. The count itself is changed by TickQueueCountHold, so changing it here too would count
    // one press twice.
    bool OnDpadDown();
    bool OnDpadUp();
    bool WalkKeyMovesFocus(GUIDirection direction, GameKey key);
    // Right means later in the queue and presses the row's down button; left means earlier and
    // presses its up button.
    bool OnQueueRight() { return TryMoveFocusedQueueItem(true); }
    bool OnQueueLeft() { return TryMoveFocusedQueueItem(false); }
    // Returns false, leaving the key unclaimed, when no row has the focus or the row cannot move
    // that way.
    bool TryMoveFocusedQueueItem(bool moveRight);
    // Finds the row by its element and not by its place, so it also works after the rows have been
    // reordered. Does nothing if no row shows the element.
    void FocusQueueElement(const Ref<CraftElementBase>& element);
    // Has to run on every frame, even with no row focused, because that is when it drops a hold
    // that has ended.
    void TickQueueCountHold();
    void ResetQueueCountHold();
    // The cell is overwritten in every case and is null whenever the result is false, so no
    // earlier value survives the call.
    bool IsCraftItemCellFocusedByGamepad(Ref<class UICraftItemCell>& cell);

    bool IsQueueUiEnabled() const { return isQueueUiEnabled; }
    bool IsQueueSelectedOnGamepad() const { return isQueueSelectedOnGamepad; }
    bool IsCompactLayoutApplied() const { return isCompactLayoutApplied; }
    const List<Weak<UICraftsTabWidget>>& DisplayedTabs() const { return displayedTabs; }
    const List<Weak<UICraftsTabSeparatorWidget>>& DisplayedTabSeparators() const { return displayedTabSeparators; }
    const List<Weak<UICraftQueueElementWidget>>& CraftQueueElements() const { return craftQueueElements; }
    const List<Weak<UICraftPreviewItemCell>>& CraftPreviewItemCells() const { return craftPreviewItemCells; }

protected:
    void OnFrame() override;
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UICraftWindow);

    void DisplayTabWidget(const std::string& tabId, const List<Ref<CraftDef>>& crafts);
    // The callback decides the craft's fate: the same steps serve queueing and starting, and only
    // the callback passed in differs.
    void OnCraftStartPressed(const Callback<void(Ref<CraftElement>)>& callback, Ref<CraftDef> craft,
                             List<Ref<NeedItemData>> chosenNeeds, Ref<CraftParamsData> params, int count);
    bool GiveNeedsForFree(const Ref<CraftDef>& craft, const List<Ref<NeedItemData>>& chosenNeeds);
    // Changes the element's count in place; the caller must check afterwards that at least one is
    // left.
    void CapFuelCraftCount(const Ref<CraftElement>& element, int requestedCount);
    void UpdateCraftsLocks();
    void HideTabs();

    // Queue rows
    void ShowQueueElements();
    void AddQueueItem(const Ref<CraftElementBase>& element);
    void HideQueueElements();
    bool UpdateQueueVisualState();
    bool HasQueueElements() const;
    void RemoveQueueWidget(const Ref<UICraftQueueElementWidget>& row);
    void ReleaseQueueRow(const Ref<UICraftQueueElementWidget>& row);
    // Null for an item that lies outside the queue, such as a recipe cell, which is how callers
    // tell the two zones apart.
    Ref<UICraftQueueElementWidget> RowOfItem(const Ref<GamepadNavigationItem>& item) const;
    Ref<UICraftQueueElementWidget> FocusedRow() const;
    void FocusFirstOfGroup(int group);
    void RefreshNavigation();

    // Layout
    void ApplyQueueLayout();
    void ApplyCompactLayout();
    void CaptureFullLayoutSnapshot();
    void RestoreLayoutIfCompact();
    void StoreBackMaskFullLayout();
    void SetBackMaskBottomPadding(float padding);
    void RestoreBackMaskFullLayout();
    void RecalculateFitters();

    Weak<UIInfoWidget> uiInfoWidget;
    Weak<RectTransform> contentRect;
    float contentHeightBig = 300;
    float contentHeightSmall = 260;
    Weak<Transform> craftListContent;
    Weak<Transform> queueListContent;
    Weak<SceneObject> noQueueElementsGo;
    Weak<SceneObject> contentQueue;
    Weak<SceneObject> frameQueue;
    Weak<ScrollRect> craftScrollRect;
    Weak<AutoScroll> queueAutoScroll;
    Weak<Transform> otstoynik;  // where recipe cells wait before a tab takes them
    Weak<UICraftQueueElementWidget> currentCraftQueueElement;
    // Whether this is empty also decides if a new tab gets a separator above it.
    List<Weak<UICraftsTabWidget>> displayedTabs;
    List<Weak<UICraftsTabSeparatorWidget>> displayedTabSeparators;
    List<Weak<UICraftQueueElementWidget>> craftQueueElements;
    Weak<RectTransform> craftListContentRect;
    // Weak, so an entry may have gone null and is checked before use.
    List<Weak<UICraftPreviewItemCell>> craftPreviewItemCells;
    // Both callbacks are copied from the data record on each Redraw.
    Callback<void(Ref<CraftElement>)> onCraftAddedToQueuePressed;
    Callback<void(Ref<CraftElement>)> onCraftStartPressed;
    // Must change together with the focus: if it stayed true with a recipe focused, the queue keys
    // would find no row to act on.
    bool isQueueSelectedOnGamepad = false;
    // Settled by each Redraw from the station's crafts and set back to true by Hide.
    bool isQueueUiEnabled = true;
    bool isCompactLayoutApplied = false;
    Vector2 fullContentSizeDelta;
    Vector2 fullCraftScrollSizeDelta;
    Vector2 fullCraftScrollAnchoredPosition;
    Vector2 fullFadeDownAnchoredPosition;
    Vector2 fullBackMaskSizeDelta;
    Vector2 fullBackMaskAnchoredPosition;
    bool hasStoredBackMaskLayout = false;
    Weak<RectTransform> craftScrollViewRect;
    Weak<RectTransform> backMaskRect;
    Weak<RectTransform> fadeDownRect;
    HoldRepeatValueChanger queueCountHold;
    // The row that the running hold belongs to. When the focus reaches another row the hold starts
    // anew, so a key kept down does not carry its repeat over.
    Weak<UICraftQueueElementWidget> queueCountHoldTarget;
};

}  // namespace hollowmere

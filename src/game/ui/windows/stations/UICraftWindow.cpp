/*
 * Fills a station's window with recipe tabs and its queue, and passes a confirmed craft on to the
 * station. Redraw takes the callbacks from the data record, subscribes to its events and draws a
 * tab for each group; each tab gets callbacks that lead back to OnCraftStartPressed, which builds
 * the craft element and hands it to the queue or start callback. Widgets come from a shared pool
 * and are tracked in lists of weak handles. Hide undoes what Redraw did, so the two must stay in
 * step: whatever one subscribes, takes or resizes, the other has to give back.
 */
#include "game/ui/windows/stations/UICraftWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "game/conveyors/components/ConveyorCraftElement.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftInteractionHandler.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftQueueElementWidget.h"
#include "game/ui/windows/stations/UICraftsTabWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIBaseCraftWindow, MireWindowBase) {}

REFLECT(UICraftWindow, UIBaseCraftWindow) {
    FIELD(uiInfoWidget);
    FIELD(contentRect);
    FIELD(contentHeightBig);
    FIELD(contentHeightSmall);
    FIELD(craftListContent);
    FIELD(queueListContent);
    FIELD(noQueueElementsGo);
    FIELD(contentQueue);
    FIELD(frameQueue);
    FIELD(craftScrollRect);
    FIELD(queueAutoScroll);
    FIELD(otstoynik);
    FIELD(backMaskRect);
    FIELD(fadeDownRect);
}

namespace {

constexpr float CRAFT_LIST_WHEEL_STEP = 42;
constexpr float QUEUE_WHEEL_STEP = 50;
// The station that the developer preview places.
constexpr std::string_view TEST_STATION_ID = "workbench";

// Hides the element before the pool gets it, so a waiting element is not left on screen. Null is
// accepted, which lets callers pass weak handles whose widget is already gone.
template <class T>
void ReleaseToPool(const Ref<T>& element) {
    if (!element) return;
    element->Hide();
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) pooler->ReleaseElementToPool(element);
}

}  // namespace

// Set-up and opening

void UICraftWindow::Init() {
    MireWindow::Init();
    craftListContentRect = As<RectTransform>(Ref<Transform>(craftListContent));
    craftScrollViewRect = craftScrollRect ? craftScrollRect->GetRectTransform() : nullptr;
    if (craftScrollRect) SmoothMouseWheelScroll::EnsureForItem(Ref<ScrollRect>(craftScrollRect), CRAFT_LIST_WHEEL_STEP);
    if (queueAutoScroll) {
        if (const Ref<ScrollRect> queueScroll = queueAutoScroll->GetComponent<ScrollRect>()) {
            SmoothMouseWheelScroll::EnsureForItem(queueScroll, QUEUE_WHEEL_STEP);
        }
    }
    // Done at set-up, before any Redraw can change the layout, so that Hide has the full values to
    // return to.
    StoreBackMaskFullLayout();
}

// Opened by the keys, the first recipe is lit with its tooltip, so the first arrow already moves on from it.
void UICraftWindow::Open(Ref<UIBaseCraftWindowData> record) {
    MireWindow::Open(record);
    // Hide leaves this flag alone, so a window closed while the queue had the focus would
    // otherwise reopen with the queue keys active and the focus on a recipe.
    isQueueSelectedOnGamepad = false;
    if (MireInput::IsGamepadActive()) {
        RefreshNavigation();
    } else {
        LightPreferredItem();
    }
}

// The first recipe in the list as the player reads it; a tab's header cell is no stop for the keys.
Ref<GamepadNavigationItem> UICraftWindow::GetFocusedNavigationItem() {
    if (!craftListContent) return nullptr;
    for (const Ref<GamepadNavigationItem>& item : craftListContent->GetComponentsInChildren<GamepadNavigationItem>()) {
        // Both conditions rely on GetCraftWidget, which switches off the items of header cells and
        // puts the cells in this group.
        if (item->Active() && item->group == CRAFT_LIST_GROUP) return item;
    }
    return nullptr;
}

void UICraftWindow::RefreshNavigation() { GetGamepadNavigationController()->ReinitItems(true); }

void UICraftWindow::Redraw() {
    if (!data) return;
    // The tabs' callbacks read these two members at the moment of the press, so they have to be
    // set before a craft can be confirmed.
    onCraftAddedToQueuePressed = data->OnAddToQueuePressed;
    onCraftStartPressed = data->OnStartCraftPressed;
    // Set before SubscribeEvents, so that a queue change arriving from then on finds its handler.
    // Hide does the matching unsubscribe.
    data->onCraftAddedToQueue = {this, &UICraftWindow::OnAddToQeueButtonPressed};
    data->onCraftRemovedFromQueue = {this, &UICraftWindow::OnRemovedFromQueue};
    data->SubscribeEvents();

    for (const UIBaseCraftWindowData::CraftGroup& tab : data->CraftsByTabs) {
        if (!tab.second.IsEmpty()) DisplayTabWidget(tab.first, tab.second);
    }
    // Unlike the tabs above, an extension's group is drawn even when its list is empty.
    for (const UIBaseCraftWindowData::CraftGroup& extension : data->ExtensionCrafts) {
        DisplayTabWidget(extension.first, extension.second);
    }

    isQueueUiEnabled = !data->IsAddToQueueDisabledForAllCrafts();
    if (!isQueueUiEnabled) {
        HideQueueElements();
    } else {
        // The statuses are brought up to date before the rows are made, so the rows do not start
        // out showing an old reason for waiting.
        if (data->CraftComponent) data->CraftComponent->UpdateQueueElementsCraftStatus(true);
        ShowQueueElements();
        UpdateQueueVisualState();
    }
    if (uiInfoWidget && data->InfoWidgetData) uiInfoWidget->Draw(data->InfoWidgetData);
    // The tabs and rows added above change the content's size; rebuilding at once lets the steps
    // below work with settled sizes instead of those of the previous layout.
    RecalculateFitters();
    MireWindow::Redraw();
    ApplyQueueLayout();
    if (MireInput::IsGamepadActive()) RefreshNavigation();
}

void UICraftWindow::RecalculateFitters() {
    if (const Ref<RectTransform> rect = GetRectTransform()) Layout::RebuildNow(rect);
}

// Tabs and recipe cells

void UICraftWindow::DisplayTabWidget(const std::string& tabId, const List<Ref<CraftDef>>& crafts) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler || !craftListContent) return;
    const Ref<Transform> parent = craftListContent;
    // A separator goes before each tab but the first. With three groups the list holds 0, 1 and 2
    // tabs on the successive calls, which gives two separators.
    if (!displayedTabs.IsEmpty()) {
        const Ref<UICraftsTabSeparatorWidget> separator =
            pooler->GetElementFromPool<UICraftsTabSeparatorWidget>(parent);
        if (separator) {
            separator->Draw(New<UICraftsTabSeparatorWidgetData>());
            displayedTabSeparators.Add(separator);
        }
    }
    const Ref<WgoData> station = data->AssignedWgo ? data->AssignedWgo->Data() : nullptr;
    // Captures the window and not the queue callback itself, so a press uses the callback of the
    // latest Redraw.
    const CraftSetupCallback onAdd{
        this, [this](Ref<CraftDef> craft, List<Ref<NeedItemData>> needs, Ref<CraftParamsData> params, int count) {
            OnCraftStartPressed(onCraftAddedToQueuePressed, craft, needs, params, count);
        }};
    const CraftSetupCallback onStart{
        this, [this](Ref<CraftDef> craft, List<Ref<NeedItemData>> needs, Ref<CraftParamsData> params, int count) {
            OnCraftStartPressed(onCraftStartPressed, craft, needs, params, count);
        }};
    const auto record = New<UICraftsTabWidgetData>(station, crafts, tabId, onAdd, onStart, data->isGravePartRemove);
    const Ref<UICraftsTabWidget> tab = pooler->GetElementFromPool<UICraftsTabWidget>(parent);
    if (!tab) return;
    displayedTabs.Add(tab);
    tab->Draw(record);
}

// The parent is not where the cell is put: the cell starts under otstoynik, and the parent is only
// moved among its own siblings. A header goes to the front and an unknown recipe to the back, so
// known recipes end up between them in the order they were drawn.
Ref<UICraftPreviewItemCell> UICraftWindow::GetCraftWidget(const Ref<Transform>& parent,
                                                          const Ref<UICraftPreviewItemCellData>& cellData) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler) return nullptr;
    const Ref<UICraftPreviewItemCell> cell =
        pooler->GetElementFromPool<UICraftPreviewItemCell>(Ref<Transform>(otstoynik));
    if (!cell) return nullptr;
    cell->Draw(cellData);
    craftPreviewItemCells.Add(cell);
    if (cellData && parent) {
        if (cellData->IsTab) {
            parent->SetAsFirstSibling();
        } else if (cellData->IsUnknown()) {
            parent->SetAsLastSibling();
        }
    }
    if (const Ref<GamepadNavigationItem> item = cell->ItemCellGamepadNavigationItem()) {
        // Set both ways and not just switched off, because a pooled cell may have served as a
        // header before and would keep that state as a recipe.
        item->SetActive(cellData && !cellData->IsTab);
        item->group = CRAFT_LIST_GROUP;
    }
    return cell;
}

void UICraftWindow::ReleaseCraftWidget(const Ref<UICraftPreviewItemCell>& cell) {
    ReleaseToPool(cell);
    // Without this the window would go on updating the locks of a cell that now waits in the pool
    // or serves elsewhere.
    craftPreviewItemCells.Remove(cell);
}

void UICraftWindow::UpdateCraftsLocks() {
    for (const Weak<UICraftPreviewItemCell>& cell : craftPreviewItemCells) {
        if (cell) cell->UpdateLocks();
    }
}

void UICraftWindow::HideTabs() {
    for (const Weak<UICraftsTabWidget>& tab : displayedTabs) ReleaseToPool(Ref<UICraftsTabWidget>(tab));
    for (const Weak<UICraftsTabSeparatorWidget>& separator : displayedTabSeparators) {
        ReleaseToPool(Ref<UICraftsTabSeparatorWidget>(separator));
    }
    // The lists must be empty before the next Redraw, since DisplayTabWidget would otherwise put a
    // separator above the first tab.
    displayedTabs.Clear();
    displayedTabSeparators.Clear();
}

// A confirmed craft

void UICraftWindow::OnCraftStartPressed(const Callback<void(Ref<CraftElement>)>& callback, Ref<CraftDef> craft,
                                        List<Ref<NeedItemData>> chosenNeeds, Ref<CraftParamsData> params, int count) {
    if (!craft) return;
    if (RuntimeDevApi::FreeCraftHeld()) {
        // Counts only together with the free craft switch. The needs are handed over and no
        // element is made, so neither the queue nor the station changes.
        if (RuntimeDevApi::GiveNeedsHeld()) {
            GiveNeedsForFree(craft, chosenNeeds);
            return;
        }
        if (params) params->dev_isCraftFree = true;
    }
    const Ref<CraftElement> element =
        craft->isConveyorCraft ? Ref<CraftElement>(New<ConveyorCraftElement>(craft->id, count, chosenNeeds, params))
                               : New<CraftElement>(craft->id, count, chosenNeeds, params);
    if (craft->isFuelCraft) {
        // Asked for 10 with a cap of 4, the element goes on with 4; with a cap of 0 the check
        // below ends the press and the callback is not called.
        CapFuelCraftCount(element, count);
        // Nothing of it fits: no load is placed rather than one of none.
        if (element->Count() < 1) return;
    }
    // Held as a copy: queueing or starting may close this window.
    const Callback<void(Ref<CraftElement>)> confirm = callback;
    confirm(element);
    // Comes after the confirm, because the craft just placed may change what the other recipes
    // still allow.
    UpdateCraftsLocks();
}

// With the developer's switch the needs come to the player instead of the craft.
bool UICraftWindow::GiveNeedsForFree(const Ref<CraftDef>& craft, const List<Ref<NeedItemData>>& chosenNeeds) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> station = data && data->AssignedWgo ? data->AssignedWgo->Data() : nullptr;
    if (!player || !player->inventory) return false;
    for (const Ref<NeedItemData>& need : chosenNeeds) {
        if (need) player->inventory->AddItemToInventory(New<Item>(need->id, need->GetCount(station)));
    }
    return true;
}

// A station takes in no more fuel than its inventory has room for.
void UICraftWindow::CapFuelCraftCount(const Ref<CraftElement>& element, int requestedCount) {
    const Ref<WgoData> station = data && data->AssignedWgo ? data->AssignedWgo->Data() : nullptr;
    // Without a station there is no room to measure, and the element keeps the requested count.
    if (!station) return;
    // The cap is worked out from the element, so its calculations for this station have to be done
    // first.
    element->DoBeforeStartCalculations(station);
    element->SetCount(CraftInteractionHandler::FuelCraftCountCap(station, element, requestedCount));
}

// Hiding

void UICraftWindow::Hide() {
    // Goes first, so that no queue event reaches the window while its rows and tabs are being
    // given back.
    if (data) data->UnsubscribeEvents();
    HideTabs();
    HideQueueElements();
    if (uiInfoWidget) uiInfoWidget->Hide();
    RestoreLayoutIfCompact();
    RestoreBackMaskFullLayout();
    // The queue's parts are shown again for the next opening, which may be at a station whose
    // crafts can be queued.
    if (contentQueue) contentQueue->SetActive(true);
    if (frameQueue) frameQueue->SetActive(true);
    isQueueUiEnabled = true;
    MireWindow::Hide();
}

// The developer preview: a workbench beside the player, opened as the player would open it.
void UICraftWindow::TestDraw() { StationTestDraw::SpawnAndInteract(std::string(TEST_STATION_ID)); }

}  // namespace hollowmere

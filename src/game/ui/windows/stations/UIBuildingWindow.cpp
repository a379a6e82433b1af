/*
 * Runs the build desk's window: entries sorted into tabs, a row for moving and removing, and two
 * buttons shown before a fight. Redraw takes callbacks and tabs from the window data, and DrawTab
 * fills the list with pooled UIBuildingWidget entries. Their presses return to OnBuildPressed,
 * which passes them to the callback from the data. Tab buttons must exist before a tab is drawn,
 * because drawing it also marks its button. Hide notes the scroll position before it empties the
 * list, so that a later Redraw for the same desk and tab can restore it.
 */
#include "game/ui/windows/stations/UIBuildingWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildData.h"
#include "game/building/BuildManager.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/BuildingWindowTab.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using Mode = BuildingDef::BuildingMode;

// Scroll sensitivity used when the template entry gives no usable height.
constexpr float DEFAULT_WHEEL_STEP = 70;
// Passed to both the fade in and the fade out around the cancelling of a fight's preparation.
constexpr float PRE_FIGHT_FADE = 1;
constexpr float FIGHT_ROW_ROOM = 30;  // the row's height and a gap above it
constexpr float TABS_ROW_ROOM = 28;   // the same for the tabs above the list

// A fight's desk: the barracks' own, or a field's desk that its script opens, which places the kept buildings for
// the fight about to begin.
bool IsFightBuilder(const Ref<Wgo>& desk) {
    // A desk without data or definition is no fight builder. Beyond the interaction type, a single
    // FightingPlace building among those offered for the desk's id is enough.
    const Ref<WGODef> definition = desk && desk->Data() ? desk->Data()->Definition() : nullptr;
    if (!definition) return false;
    if (definition->interactionType == WGODef::InteractionType::FightBuilder) return true;
    const List<Ref<BuildingDef>> offered = GameBalance::Me()->buildDefsInBuilder.GetOrDefault(definition->id);
    return offered.Any([](const Ref<BuildingDef>& building) { return building->buildingMode == Mode::FightingPlace; });
}

FightState CurrentFightState() {
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    // Without a registered controller the state counts as Disabled, which keeps the fight row
    // hidden.
    return fights ? fights->CurrentFightState() : FightState::Disabled;
}

bool GoesToMoveRemoveRow(const Ref<BuildData>& entry) {
    return entry->IsMoveSelection() || entry->buildingMode == Mode::Remove;
}

}  // namespace

REFLECT(UIBuildingWindow, MireWindowBase) {
    FIELD(uiInfoWidget);
    FIELD(titleLabel);
    FIELD(buildingElement);
    FIELD(buildingsListContent);
    FIELD(scrollRect);
    FIELD(tabsContainer);
    FIELD(tabsContent);
    FIELD(autoScroll);
    FIELD(noBuildingsObj);
    FIELD(noBuildingsText);
    FIELD(fightButtonsContainer);
    FIELD(fightButtonsLayout);
    FIELD(startFightButton);
    FIELD(endPreFightButton);
    FIELD(nextTabGamepadHelper);
    FIELD(prevTabGamepadHelper);
    FIELD(moveRemoveCraftsContainer);
}

// The building element serves here as a measure: its height becomes the scroll sensitivity, so an
// element 64 high gives 64, while a height of 1 or less falls back to DEFAULT_WHEEL_STEP. It is
// then hidden, as the entries on show come from the pool.
void UIBuildingWindow::Init() {
    MireWindow::Init();
    if (const Ref<UIBuildingWidget> element = buildingElement) {
        const Ref<RectTransform> rect = As<RectTransform>(element->GetTransform());
        const float height = rect ? rect->SizeDelta().y : 0;
        if (const Ref<ScrollRect> scroll = scrollRect)
            scroll->SetScrollSensitivity(height > 1 ? height : DEFAULT_WHEEL_STEP);
        element->GetSceneObject()->SetActive(false);
    }
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
        navigation->loopVerticalNavigation = true;
}

// The key under which the last tab and the scroll position are remembered. It comes from the
// assigned desk, so the window data must still be in place when Hide asks for it. With no desk it
// is an empty string.
std::string UIBuildingWindow::DeskDefinitionId() const {
    const Ref<Wgo> desk = data ? Ref<Wgo>(data->AssignedWgo) : nullptr;
    return desk && desk->Data() ? desk->Data()->id : std::string();
}

// Opened by the keys, the first building is lit, so the first key acts on it. Back from placing a piece the list
// stays scrolled where the keeper had it, and lighting the first building would scroll it away again.
void UIBuildingWindow::Open(Ref<UIBuildingWindowData> record) {
    MireWindow::Open(record);
    // Position 1 is the top of the list, and the margin absorbs small rounding: 0.995 still counts
    // as the top, 0.5 does not. A window without a scroll rect reports 1 and so has its first item
    // lit.
    constexpr float LIST_AT_ITS_TOP = 0.99f;
    if (ListPosition() >= LIST_AT_ITS_TOP) LightFirstItemWithKeyboard();
}

// Drawing

void UIBuildingWindow::Redraw() {
    onBuildPressed = data->OnBuildPressed;
    canBuild = data->CanBuild;
    // Built anew on each Redraw from the player's stock and the extra inventories, and shared by
    // the entries drawn below. It must be complete before DrawTab, which hands it to them.
    multiInventory = New<MultiInventory>(data->PlayerData, true);
    if (data->AdditionalInventories) {
        for (const Ref<Inventory>& inventory : *data->AdditionalInventories) multiInventory->Add(inventory);
    }
    tabs = data->TabSortedBuilds.Keys();
    MoveDefaultTabFirst();
    // A single tab needs no buttons. The flag also guards the next and previous commands and
    // decides how much room FitFrameToRows leaves above the list.
    tabsDrawn = tabs.Count() >= 2;
    // Set before the buttons are drawn, because DrawTabButtons marks the one at this index.
    currentTab = GetInitialTabIndex();
    DrawTabButtons();
    DrawTab(currentTab);
    UpdateNoBuildingsObject();

    const Ref<Wgo> desk = data->AssignedWgo;
    if (const Ref<TextLabel> title = titleLabel)
        title->SetText(MireLoc::L(desk && desk->Data() ? desk->Data()->id : std::string("ui_build_desk")));
    if (const Ref<UIInfoWidget> info = uiInfoWidget; info && desk)
        info->Draw(New<UIInfoWidgetData>(desk->Data(), std::string(), false));
    DrawFightRow();
    // Looks at whether the fight row is active, so DrawFightRow has to run first.
    FitFrameToRows();
    MireWindow::Redraw();
    UIExtensions::RefreshContentFitter(GetTransform());
    // DrawTab has scrolled the list to its top, so the remembered place is put back here, once the
    // layout has been refreshed.
    RestoreListPosition();
    const bool fightRowShown = fightButtonsContainer && Ref<SceneObject>(fightButtonsContainer)->IsActiveSelf();
    if (!fightRowShown) return;
    // The hidden row is skipped above; widths are measured only when its buttons are on show.
    FitAndEqualizeChildrenInHorizontalGroup(fightButtonsLayout);
    if (!MireInput::IsGamepadActive()) return;
    const Ref<RectTransform> row = fightButtonsLayout;
    for (int i = 0; row && i < row->ChildCount(); ++i) {
        // With a gamepad active the row's direct children give up the common width just set. Their
        // own children keep it.
        if (const Ref<LayoutElement> element = row->GetChild(i)->GetComponent<LayoutElement>())
            element->SetPreferredWidth(-1);
    }
}

void UIBuildingWindow::MoveDefaultTabFirst() {
    const std::string defaultTab(UIBuildingWindowData::DEFAULT_TAB_ID);
    const int index = tabs.IndexOf(defaultTab);
    // Covers both an absent default tab (-1) and one already in front (0). Otherwise a, default, b
    // becomes default, a, b, and the rest keep their order.
    if (index <= 0) return;
    tabs.RemoveAt(index);
    tabs.Insert(0, defaultTab);
}

// Gives -1 when there are no tabs, which DrawTab takes as nothing to draw. A remembered tab that
// the desk no longer offers falls back to the first.
int UIBuildingWindow::GetInitialTabIndex() const {
    if (tabs.IsEmpty()) return -1;
    const std::string* remembered = lastOpenedTabByWgoId.Find(DeskDefinitionId());
    const int index = remembered ? tabs.IndexOf(*remembered) : -1;
    return index >= 0 ? index : 0;
}

void UIBuildingWindow::DrawTabButtons() {
    const Ref<SceneObject> container = tabsContainer;
    if (container) container->SetActive(tabsDrawn);
    if (!tabsDrawn) return;
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler) return;
    for (const std::string& tabId : tabs) {
        const Ref<BuildingWindowTab> tab = pooler->GetElementFromPool<BuildingWindowTab>(Ref<Transform>(tabsContent));
        if (!tab) continue;
        drawnTabs.Add(tab);
        tab->Init(tabId, {this, &UIBuildingWindow::OnTabPressed});
        // All buttons start unmarked, since a pooled one may still look chosen; the current one is
        // marked after the loop.
        tab->UpdateState(false, GetCanvas());
    }
    if (currentTab >= 0 && currentTab < drawnTabs.Count()) drawnTabs[currentTab]->UpdateState(true, GetCanvas());
}

// Replaces the entries on show with those of one tab. The old entries are released before the
// index is checked, so an index out of range, such as -1 for a desk without tabs, leaves an empty
// list.
void UIBuildingWindow::DrawTab(int index) {
    HideDisplayedBuildItems();
    folding.Reset();
    if (index < 0 || index >= tabs.Count()) return;

    const std::string& tabId = tabs[index];
    // Remembered per desk for as long as this window object lives, and read by GetInitialTabIndex
    // on the next Redraw.
    lastOpenedTabByWgoId.Set(DeskDefinitionId(), tabId);
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<Wgo> desk = data->AssignedWgo;
    const Ref<WorldZoneData> zone = desk && desk->Data() ? desk->Data()->GetWorldZoneData() : nullptr;
    const Ref<Transform> moveRemoveRow = moveRemoveCraftsContainer;
    for (const Ref<BuildData>& entry : data->TabSortedBuilds[tabId]) {
        // Without a separate row, Move and Remove stand in the list among the blueprints.
        const Ref<Transform> parent =
            moveRemoveRow && GoesToMoveRemoveRow(entry) ? moveRemoveRow : Ref<Transform>(buildingsListContent);
        const Ref<UIBuildingWidget> widget = pooler ? pooler->GetElementFromPool<UIBuildingWidget>(parent) : nullptr;
        if (!widget) continue;
        displayedBuildItemGUIs.Add(widget);
        // Bound to the window's own handler and not to the data's callback, so that the developer
        // keys are looked at first.
        const UIBuildingWidgetData::EntryPressed pressed{this, &UIBuildingWindow::OnBuildPressed};
        // Subscribes the entry to its button. HideDisplayedBuildItems undoes it with DeInit;
        // without that pair a reused entry would answer one click several times.
        widget->Init();
        widget->Draw(
            New<UIBuildingWidgetData>(entry, multiInventory, pressed, canBuild, Callback<>(), Callback<>(), zone));
    }
    if (moveRemoveRow) {
        // The row shows only if this tab put something in it. It is then moved behind its siblings
        // again, as entries added from the pool may have come after it.
        moveRemoveRow->GetSceneObject()->SetActive(moveRemoveRow->ChildCount() > 0);
        moveRemoveRow->SetAsLastSibling();
    }
    if (tabsDrawn) UpdateCurrentTab(tabId);
    // The navigation items have just been exchanged, so the controller has to gather them again
    // before the links to the move and remove row are made.
    if (MireInput::IsGamepadActive()) {
        if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
            navigation->ReinitItems(true);
    }
    LinkMoveRemoveNavigation();
    if (const Ref<ScrollRect> scroll = scrollRect) {
        // Stopped first, so that movement left over from the former tab does not carry the new
        // list away from its top.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
}

float UIBuildingWindow::ListPosition() const {
    const Ref<ScrollRect> scroll = scrollRect;
    return scroll ? scroll->VerticalNormalizedPosition() : 1;
}

void UIBuildingWindow::UpdateCurrentTab(const std::string& tabId) {
    // The old button is unmarked while currentTab still points to it. The new one is then found by
    // its id and not by position, because DrawTabButtons skips a tab for which the pool gave no
    // button.
    if (currentTab >= 0 && currentTab < drawnTabs.Count()) drawnTabs[currentTab]->UpdateState(false, GetCanvas());
    for (int i = 0; i < drawnTabs.Count(); ++i) {
        if (drawnTabs[i]->TabId() != tabId) continue;
        currentTab = i;
        drawnTabs[i]->UpdateState(true, GetCanvas());
        return;
    }
}

void UIBuildingWindow::UpdateNoBuildingsObject() {
    const Ref<SceneObject> notice = noBuildingsObj;
    if (!notice) return;
    notice->SetActive(tabs.IsEmpty());
    if (!tabs.IsEmpty()) return;
    // An empty desk has two possible texts. The fight's one needs a current level whose definition
    // rules out both barricades and towers; if either is allowed, the general text is used.
    bool constructionUnavailable = false;
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    if (fights && fights->CurrentLevel()) {
        const Ref<FightDef> fight = GameBalance::Me()->GetDataOrNull<FightDef>(fights->CurrentLevel()->id);
        constructionUnavailable = fight && fight->isBarricadesUnavailable && fight->isTowersUnavailable;
    }
    if (const Ref<TextLabel> label = noBuildingsText)
        label->SetText(
            MireLoc::L(constructionUnavailable ? "ui_fight_construction_unavailable" : "ui_builddesk_is_empty"));
}

void UIBuildingWindow::DrawFightRow() {
    const Ref<SceneObject> row = fightButtonsContainer;
    if (!row) return;
    // Both conditions count: a fight desk outside the preparation has no row, nor does an ordinary
    // desk during it.
    const bool shown = IsFightBuilder(data->AssignedWgo) && CurrentFightState() == FightState::InPreFight;
    row->SetActive(shown);
    if (!shown) return;
    if (const Ref<UIDialogWindowButton> start = startFightButton) {
        start->Draw({{this, &UIBuildingWindow::StartFight},
                     MireLoc::L("start_fight_two_lines"),
                     {},
                     true,
                     GameKey::StartFight,
                     MireLoc::L("start_fight")});
    }
    if (const Ref<UIDialogWindowButton> end = endPreFightButton) {
        end->Draw({{this, &UIBuildingWindow::EndPreFight},
                   MireLoc::L("end_pre_fight"),
                   {},
                   true,
                   GameKey::EndPrefight,
                   std::string()});
    }
}

// The list lies between the tabs and the fight's row. A row that does not show gives its height back: the frame
// shrinks by it and the list keeps its own.
void UIBuildingWindow::FitFrameToRows() {
    const Ref<Transform> moveRemove = moveRemoveCraftsContainer;
    const Ref<Transform> list = moveRemove ? moveRemove->Parent() : nullptr;
    const Ref<RectTransform> area = list ? RectTransform::Of(list) : nullptr;
    const Ref<RectTransform> frame = area ? RectTransform::Of(area->GetTransform()->Parent()) : nullptr;
    if (!frame) return;
    // The original offsets and height are taken once, before the first change. Taken again on a
    // later Redraw, they would include the previous adjustment and the frame would drift.
    if (!listOffsets) listOffsets = {area->OffsetMin(), area->OffsetMax()};
    if (!frameHeight) frameHeight = frame->Size().y;
    const Ref<SceneObject> fightRow = fightButtonsContainer;
    const float belowRoom = fightRow && fightRow->IsActiveSelf() ? FIGHT_ROW_ROOM : 0;
    const float aboveRoom = tabsDrawn ? TABS_ROW_ROOM : 0;
    // The original height includes the tabs' row but not the fight's. From 300, no rows give 300 -
    // 28 = 272, tabs alone give 300, and both rows give 330.
    frame->SetSize(Axis::Vertical, *frameHeight - TABS_ROW_ROOM + aboveRoom + belowRoom);
    const auto& [bottomLeft, topRight] = *listOffsets;
    // The offsets move by the same amounts as the frame. Hidden tabs raise the top edge by 28,
    // into the room they leave; a shown fight row raises the bottom edge by 30, to make room below
    // the list.
    area->SetOffsets({bottomLeft.x, bottomLeft.y + belowRoom}, {topRight.x, topRight.y + TABS_ROW_ROOM - aboveRoom});
}

// Gives the row's buttons the width of the widest in three passes: let them take their natural
// widths, measure, then fix the result. Natural widths of 80 and 120 end as 120 for both. A child
// with no child of its own is measured but not resized.
void UIBuildingWindow::FitAndEqualizeChildrenInHorizontalGroup(const Ref<RectTransform>& rectangle) {
    if (!rectangle) return;
    float widest = 0;
    for (int i = 0; i < rectangle->ChildCount(); ++i) {
        const Ref<Transform> child = rectangle->GetChild(i);
        const Ref<Transform> grandchild = child->ChildCount() > 0 ? child->GetChild(0) : nullptr;
        if (!grandchild) continue;
        if (const Ref<ContentSizeFitter> fitter = grandchild->GetComponent<ContentSizeFitter>())
            fitter->SetHorizontalFit(FitMode::Preferred);
        // Lifts the width fixed by an earlier run, which would otherwise be measured in place of
        // the natural one. This matters when a button's text has become shorter.
        for (const Ref<Transform>& each : {grandchild, child}) {
            if (const Ref<LayoutElement> element = each->GetComponent<LayoutElement>()) element->SetPreferredWidth(-1);
        }
    }
    // The widths read in the next loop are out of date until the layout has been worked out again.
    UIExtensions::RefreshContentFitter(rectangle);
    for (int i = 0; i < rectangle->ChildCount(); ++i) {
        if (const Ref<RectTransform> child = As<RectTransform>(rectangle->GetChild(i)))
            widest = std::max(widest, child->SizeDelta().x);
    }
    for (int i = 0; i < rectangle->ChildCount(); ++i) {
        const Ref<Transform> child = rectangle->GetChild(i);
        const Ref<Transform> grandchild = child->ChildCount() > 0 ? child->GetChild(0) : nullptr;
        if (!grandchild) continue;
        if (const Ref<ContentSizeFitter> fitter = grandchild->GetComponent<ContentSizeFitter>())
            fitter->SetHorizontalFit(FitMode::Unconstrained);
        for (const Ref<Transform>& each : {grandchild, child}) {
            if (const Ref<LayoutElement> element = each->GetComponent<LayoutElement>())
                element->SetPreferredWidth(widest);
        }
    }
    Layout::RebuildNow(rectangle);
}

// Choosing

void UIBuildingWindow::OnTabPressed(Ref<BuildingWindowTab> tab) { DrawTab(tabs.IndexOf(tab->TabId())); }

bool UIBuildingWindow::OnPressedNextTab() {
    if (!tabsDrawn) return false;
    // Wraps around: with three tabs, index 2 goes to (2 + 1) % 3 = 0. The count is at least 2
    // here, so the remainder is defined.
    DrawTab((currentTab + 1) % tabs.Count());
    return true;
}

bool UIBuildingWindow::OnPressedPrevTab() {
    if (!tabsDrawn) return false;
    // The count is added before the remainder because -1 % 3 is -1 in C++; with it, index 0 of
    // three goes to 2.
    DrawTab((currentTab - 1 + tabs.Count()) % tabs.Count());
    return true;
}

// Stands between an entry's press and the window's callback. With free crafting held, the second
// key puts the needed items into the player's inventory and builds nothing; without it, the
// building goes ahead with an empty cost list. The giving comes before the Clear because it reads
// that list.
void UIBuildingWindow::OnBuildPressed(Ref<BuildData> buildData, List<Ref<NeedItemData>> needs) {
    if (RuntimeDevApi::FreeCraftHeld()) {
        if (RuntimeDevApi::GiveNeedsHeld()) {
            for (const Ref<NeedItemData>& need : needs)
                data->PlayerData->GetInventory()->AddItemToInventory(New<Item>(need->id, need->GetCount()));
            return;
        }
        needs.Clear();
    }
    if (onBuildPressed) onBuildPressed(buildData, needs);
}

void UIBuildingWindow::StartFight() {
    if (const Ref<FightingGameController> fights = FightingGameController::Registered()) fights->Play();
    Close();
}

void UIBuildingWindow::EndPreFight() {
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    // Checked before Close, so the window stays open when there is no fight to cancel.
    if (!fights || !fights->CurrentLevel()) return;
    Close();
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    // Without a fade screen the preparation is cancelled at once.
    if (!fade) {
        fights->CancelPreFight();
        return;
    }
    fade->FadeIn(PRE_FIGHT_FADE,
                 {Unowned, [] {
                      // The callback captures nothing and looks up the controller and the fade
                      // again when it runs, as either may be gone by then.
                      if (const Ref<FightingGameController> controller = FightingGameController::Registered())
                          controller->CancelPreFight();
                      if (const Ref<UIFade> screen = MireUI::Get<UIFade>()) screen->FadeOut(PRE_FIGHT_FADE);
                  }});
}

// Hiding

void UIBuildingWindow::HideDisplayedBuildItems() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UIBuildingWidget>& widget : displayedBuildItemGUIs) {
        if (!widget) continue;
        // Direction links made for this tab's layout must not go into the pool with the entry,
        // where they would lead to neighbours it no longer has.
        if (const Ref<GamepadNavigationItem> item = widget->GetComponent<GamepadNavigationItem>())
            item->ResetCustomDirections();
        // Drops the button's subscriptions, while Hide gives the cost cells back to the pool; both
        // come before the entry itself is released.
        widget->DeInit();
        widget->Hide();
        if (pooler) pooler->ReleaseElementToPool(widget);
    }
    displayedBuildItemGUIs.Clear();
}

// Holds one place, not one for each desk: closing another desk's window overwrites it.
void UIBuildingWindow::RememberListPosition() { listMemory = {DeskDefinitionId(), currentTab, ListPosition()}; }

void UIBuildingWindow::RestoreListPosition() {
    const Ref<ScrollRect> scroll = scrollRect;
    // A place noted for another desk or tab is ignored, and the list stays at the top where
    // DrawTab left it.
    if (!scroll || listMemory.desk != DeskDefinitionId() || listMemory.tab != currentTab) return;
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(listMemory.position);
}

void UIBuildingWindow::Hide() {
    // Taken first, while the entries are still in the list and the position still means something.
    RememberListPosition();
    HideDisplayedBuildItems();
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<BuildingWindowTab>& tab : drawnTabs) {
        if (tab && pooler) pooler->ReleaseElementToPool(tab);
    }
    // Emptied so that the next Redraw does not find buttons that have already gone back to the
    // pool.
    drawnTabs.Clear();
    if (const Ref<UIInfoWidget> info = uiInfoWidget) info->Hide();
    MireWindow::Hide();
}

// Goes through BuildManager with a desk from the loaded world and makes no window data of its own.
// Without world data or that desk, the view handed over is null.
void UIBuildingWindow::TestDraw() {
    const Ref<WgoData> desk = MainGame::GetWorldData() ? MainGame::GetWorldData()->GetWgoData(TEST_DESK_ID) : nullptr;
    const Ref<Wgo> view = desk ? GameScene::GetWgoViewGlobal(desk->UniqueId()) : nullptr;
    if (const Ref<BuildManager> manager = BuildManager::Instance()) manager->TryEnable(view, {});
}

}  // namespace hollowmere

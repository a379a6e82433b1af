/*
 * Lists the buildings offered for one place and passes the player's choice to the opener. Redraw
 * takes a row from the shared pool for each definition, and Hide gives the rows back, so the list
 * of displayed rows lives between these two. A press travels from the row through OnBuildPressed
 * to the opener's callback. If the window is still shown afterwards, the press counts as refused
 * and a tooltip on the row gives the reason. On the gamepad, the Fold key moves between a row and
 * its cost cells.
 */
#include "game/ui/windows/stations/UITownBuildingWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/town/TownSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/hud/bubbles/StationSignText.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UITownBuildingWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

constexpr std::string_view TIP_SEPARATOR = "  ";

// Gives null when nothing is focused or when the focused item is not a building row, such as a
// cost cell.
Ref<UITownBuildingWidget> BuildingOf(const Ref<GamepadNavigationItem>& item) {
    return item ? item->GetComponent<UITownBuildingWidget>() : nullptr;
}

}  // namespace

REFLECT(UITownBuildingWindowData, MireWidgetDataBase) {}

void UITownBuildingWindowData::Construct(Ref<Wgo> wgo, Ref<hollowmere::PlayerData> playerData,
                                         List<Ref<TownBuildingDef>> buildsData, BuildPressed onBuildPressed) {
    // Held weakly, so the window does not keep the place alive; the code that uses it checks for
    // null each time.
    AssignedWgo = wgo;
    PlayerData = std::move(playerData);
    BuildsToDisplay = std::move(buildsData);
    OnBuildPressed = std::move(onBuildPressed);
}

REFLECT(UITownBuildingWindow, MireWindowBase) {
    FIELD(uiInfoWidget);
    FIELD(buildingElement);
    FIELD(buildingsListContent);
    FIELD(scrollRect);
    FIELD(autoScroll);
    FIELD(noBuildingsObj);
    FIELD(noBuildingsText);
}

void UITownBuildingWindow::Init() {
    MireWindow::Init();
    const Ref<UITownBuildingWidget> element = buildingElement;
    if (const Ref<ScrollRect> scroll = scrollRect)
        SmoothMouseWheelScroll::EnsureForItem(scroll, Ref<Component>(element), WHEEL_STEP);
    // The element placed in the window is never shown itself, as the visible rows come from the
    // pool.
    if (element) element->GetSceneObject()->SetActive(false);
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
        navigation->loopVerticalNavigation = true;
}

void UITownBuildingWindow::Open(Ref<UITownBuildingWindowData> record) {
    // Set before the base class opens the window, so that the flag is already in place for a focus
    // change made while opening.
    if (const Ref<AutoScroll> scroller = autoScroll) scroller->SetSkipNextAutoscroll(true);
    MireWindow::Open(std::move(record));
    if (MireInput::IsGamepadActive()) {
        if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
            navigation->ReinitItems(true);
    }
    if (const Ref<ScrollRect> scroll = scrollRect) {
        // Stopped before the position is set, or movement left from the last use could carry the
        // list away from it.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
    // Opened by the keys, the first building is lit, so the first key acts on it.
    LightFirstItemWithKeyboard();
}

// Drawing

void UITownBuildingWindow::Redraw() {
    onBuildPressed = data->OnBuildPressed;
    // The rows come first because DrawEmptyNotice counts them. Rows are only appended here, so the
    // list is expected to be empty, as Hide leaves it.
    DrawBuildings();
    DrawEmptyNotice();
    DrawInfo();
    MireWindow::Redraw();
}

void UITownBuildingWindow::DrawBuildings() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler) return;
    // One stock is built for the whole draw and shared by the rows, so their costs are counted
    // against the same goods.
    const Ref<MultiInventory> stock = New<MultiInventory>(data->PlayerData, true);
    const Ref<Wgo> place = data->AssignedWgo;
    const Ref<WorldZoneData> zone = place && place->Data() ? place->Data()->GetWorldZoneData() : nullptr;
    // Rows report to the window and not straight to the opener, which lets the window explain a
    // press that built nothing.
    const UITownBuildingWidgetData::BuildPressed pressed{this, &UITownBuildingWindow::OnBuildPressed};
    for (const Ref<TownBuildingDef>& definition : data->BuildsToDisplay) {
        const Ref<UITownBuildingWidget> widget =
            pooler->GetElementFromPool<UITownBuildingWidget>(Ref<Transform>(buildingsListContent));
        if (!widget) continue;
        // A row from the pool may have been left unfolded by its last use.
        widget->Fold();
        displayedBuildItemGUIs.Add(widget);
        widget->Init();
        widget->Draw(New<UITownBuildingWidgetData>(definition, stock, pressed, Callback<>(), Callback<>(), zone));
    }
}

void UITownBuildingWindow::DrawEmptyNotice() {
    const Ref<SceneObject> notice = noBuildingsObj;
    if (!notice) return;
    // The rows actually drawn decide, not the definitions given. With three definitions and no row
    // from the pool, the notice shows as well.
    notice->SetActive(displayedBuildItemGUIs.IsEmpty());
    if (const Ref<TextLabel> label = noBuildingsText) label->SetText(MireLocBase::L("ui_builddesk_town_is_empty"));
}

void UITownBuildingWindow::DrawInfo() {
    const Ref<UIInfoWidget> info = uiInfoWidget;
    const Ref<Wgo> place = data->AssignedWgo;
    const Ref<WgoData> record = place ? place->Data() : nullptr;
    // Without a place or its record the info widget is not drawn anew.
    if (!info || !record) return;
    const Ref<WGODef> definition = record->Definition();
    // The fallback serves both a missing definition and one whose icon id is empty.
    const std::string icon =
        definition && !definition->craftIconId.empty() ? definition->craftIconId : std::string(FALLBACK_PLACE_ICON);
    const Ref<UIInfoWidgetData> infoData = New<UIInfoWidgetData>(record, icon, false);
    infoData->CraftComponent = nullptr;  // a building place shows no craft
    info->Draw(infoData);
}

// Both arguments are taken by value, so they stay valid when the opener closes the window during
// the callback and Hide releases the row that sent them.
void UITownBuildingWindow::OnBuildPressed(Ref<TownBuildingDef> definition, List<Ref<NeedItemData>> needs) {
    if (onBuildPressed) onBuildPressed(definition, needs);
    // Still open: nothing was built. The keeper is told why on the entry he pressed.
    if (IsShown()) ExplainRefusal(definition, WhyNotBuilt(needs));
}

// What he lacks of the cost, or else that the place has no stage left to build.
std::string UITownBuildingWindow::WhyNotBuilt(const List<Ref<NeedItemData>>& needs) const {
    // The stock is built afresh instead of reusing that of the rows, so it reflects what the
    // player holds after the press.
    const Ref<MultiInventory> stock = New<MultiInventory>(data->PlayerData, true);
    const std::string missing = StationSignText::MissingGoodsOf(needs, 1, stock, nullptr);
    // Missing goods take precedence: if goods are lacking and no further tier exists either, only
    // the goods are named.
    if (!missing.empty()) return MireLocBase::L("ui_craft_status_missing_goods", missing);
    const Ref<Wgo> place = data->AssignedWgo;
    const Ref<WgoData> record = place ? place->Data() : nullptr;
    if (record && !TownSystem::HasLayoutForNextTier(record)) return MireLocBase::L("ui_town_building_every_tier_built");
    // An empty text means that neither reason applies, and ExplainRefusal then shows nothing.
    return {};
}

void UITownBuildingWindow::ExplainRefusal(const Ref<TownBuildingDef>& definition, const std::string& why) {
    if (why.empty()) return;
    for (const Ref<UITownBuildingWidget>& widget : displayedBuildItemGUIs) {
        // The row is found by its definition, since the press does not say which widget sent it.
        // The search does not stop at the first match, so a building listed twice gets the tooltip
        // on both rows.
        if (widget && widget->Data()->TownBuildingDef == definition) UITooltip::ShowSimpleInfo(widget, why);
    }
}

void UITownBuildingWindow::Hide() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UITownBuildingWidget>& widget : displayedBuildItemGUIs) {
        if (!widget) continue;
        // Each row is shut down and hidden before it goes back, because the pool may hand it to
        // another user. Without a pooler the rows are still shut down and hidden.
        widget->DeInit();
        widget->Hide();
        if (pooler) pooler->ReleaseElementToPool(widget);
    }
    displayedBuildItemGUIs.Clear();
    // The unfolded row has just been released, so the folding must forget it before the window
    // opens again.
    folding.Reset();
    if (const Ref<UIInfoWidget> info = uiInfoWidget) info->Hide();
    MireWindow::Hide();
}

// The pad: a building's cost cells are reached only after Fold unfolds it.

GameKeyDelegates UITownBuildingWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Fold, {this, &UITownBuildingWindow::FoldPress});
    return keys;
}

Ref<UITownBuildingWidget> UITownBuildingWindow::FoldedElement() const {
    return As<UITownBuildingWidget>(folding.Unfolded());
}

// The focus decides the direction: on a building row the key unfolds it, on a cost cell it folds
// back to the row. With the focus elsewhere, for instance on no item at all, the result is false.
bool UITownBuildingWindow::FoldPress() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = navigation ? navigation->FocusedItem() : nullptr;
    if (const Ref<UITownBuildingWidget> building = BuildingOf(focused)) return folding.Unfold(building, navigation);
    return BuildEntryFolding::CostCellOf(focused) ? folding.FoldBack(navigation) : false;
}

void UITownBuildingWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    // While the pad stays active the fold is kept; it is dropped once another input device takes
    // over.
    if (MireInput::IsGamepadActive()) return;
    folding.Reset();
}

void UITownBuildingWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    // Return builds the lit building; on one of its cost cells it does nothing.
    if (!BuildEntryFolding::CostCellOf(item)) tips.Add(MireGameKeyTip::Select(true, false));
    const Ref<UITownBuildingWidget> building = BuildingOf(item);
    // A building without cost cells gets no unfold tip, since there is nothing to reach inside it.
    if (building && !building->DisplayedIngredients().IsEmpty()) {
        tips.Add({GameKey::Fold, "tip_unfold", true, false});
    } else if (BuildEntryFolding::CostCellOf(item)) {
        tips.Add({GameKey::Fold, "tip_fold", true, false});
    }
    // The Back tip depends on the window having a close button.
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips, std::string(TIP_SEPARATOR));
}

}  // namespace hollowmere

/*
 * Draws the survey window from its data record and sends presses back to the callbacks kept in
 * that record. Redraw copies the record's texts, counts and ingredient rows into the widgets, each
 * of which may be absent and is then skipped. It reads the record as it stands, so whoever changes
 * the record refreshes it before asking for a redraw. The mouse and the survey key both end at the
 * craft button, whose greyed state comes from the record's CanStartCraft. The pad's focus and tip
 * are worked out after the widgets are drawn, because they depend on the drawn state.
 */
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIResourceBasedCraftWindow, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(btnLabel);
    FIELD(descLabel);
    FIELD(mainIngredient);
    FIELD(plusMainIngredientObj);
    FIELD(ingredients);
    FIELD(ingredientsParent);
    FIELD(craftBtn);
    FIELD(startTip);
}

// Each event is cleared before its handler is added, so running Init again leaves one listener and
// not two. Clearing also drops listeners that others put on these events, so add such listeners
// after Init. With no button there is nothing to wire, and the method ends early.
void UIResourceBasedCraftWindow::Init() {
    MireWindow::Init();
    const Ref<MireButton> button = craftBtn;
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(this, &UIResourceBasedCraftWindow::OnBtnPressed);
    button->onNotInteractableEnter.Clear();
    button->onNotInteractableEnter.Add(this, &UIResourceBasedCraftWindow::ExplainRefusedStart);
    button->onNotInteractableExit.Clear();
    button->onNotInteractableExit.Add(this, &UIResourceBasedCraftWindow::HideRefusalExplanation);
    // Pointing at the grey button and clicking it share one handler, so both give the same reason.
    button->onNotInteractableClick.Clear();
    button->onNotInteractableClick.Add(this, &UIResourceBasedCraftWindow::ExplainRefusedStart);
    button->SetCallbacksIntoGamepadNavigationItem();
}

// Opened by the keys, the cell to put an item in is lit, so the first Return opens the picker.
void UIResourceBasedCraftWindow::Open(Ref<UIResourceBasedCraftWindowData> record) {
    // The record is moved into the base call and must not be read through `record` afterwards; use
    // `data`.
    MireWindow::Open(std::move(record));
    LightFirstItemWithKeyboard();
}

void UIResourceBasedCraftWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    if (const Ref<UIInfoWidget> info = infoWidget) {
        const auto infoData = New<UIInfoWidgetData>(data->WgoData, Ref<CraftDef>(), true);
        infoData->ExcludePlayerFromMultiinventoryWhenCountItemsForFuel = false;
        info->Draw(infoData);
    }
    if (const Ref<TextLabel> label = btnLabel) label->SetText(data->BtnText);
    if (const Ref<TextLabel> label = descLabel) label->SetText(data->LabelText);
    DrawMainIngredient();
    // This has to come before UpdateGamepad, which reads the button's Interactable state to choose
    // how the start tip looks.
    if (const Ref<MireButton> button = craftBtn) button->SetInteractable(data->CanStartCraft());
    DrawIngredients();
    if (MireInput::IsGamepadActive()) UpdateGamepad();
    // The layout is rebuilt last, once the texts are set and the ingredient cells are switched on
    // or off, since both can change sizes.
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
}

void UIResourceBasedCraftWindow::DrawMainIngredient() {
    const Ref<UIItemCell> cell = mainIngredient;
    if (!cell) return;
    const bool picked = data->SelectedItem && !data->SelectedItem->IsEmpty();
    if (picked) {
        // A fresh item is made for display, so the picked item's own count is not touched. The
        // count shown is the whole amount held: with 12 of the item in store the cell is given 12,
        // whatever the survey needs.
        cell->Draw(New<Item>(data->SelectedItem->id, data->MainIngredientCount), false, -1, false, 1, false, 0, true);
    } else {
        cell->DrawEmptyInteractable();
    }
    if (const Ref<SceneObject> plus = plusMainIngredientObj) plus->SetActive(!picked);
    // This runs on every redraw, so the old listener goes first. Without the Clear, a cell drawn
    // three times could open the picker three times for one press.
    cell->OnItemCellPress.Clear();
    cell->OnItemCellPress.Add(this, &UIResourceBasedCraftWindow::OnMainIngredientPressed);
}

// The survey's own needs count for the table, those from its inventory for no station.
void UIResourceBasedCraftWindow::DrawIngredients() {
    const int needs = data->Ingredients.Count();
    if (const Ref<SceneObject> row = ingredientsParent) row->SetActive(needs > 0);
    // The loop runs over the cells, not the needs, and reads a need only where `i < needs`. With
    // five cells and three needs, cells 0 to 2 are drawn and cells 3 and 4 are switched off, which
    // also removes what an earlier item left in them.
    for (int i = 0; i < ingredients.Count(); ++i) {
        const Ref<UIItemCell> cell = ingredients[i];
        if (!cell) continue;
        const bool shown = i < needs;
        cell->GetSceneObject()->SetActive(shown);
        if (!shown) continue;
        const Ref<NeedItemData> need = data->Ingredients[i];
        // With CraftNeedItemsCount at 2 and three needs, indexes 0 and 1 are counted for the
        // station and index 2 gets nullptr. This relies on the record listing the survey's own
        // needs first and keeping IngredientsHasCount in step with Ingredients.
        const int count = need->GetCount(i < data->CraftNeedItemsCount ? data->WgoData : nullptr);
        cell->Draw(New<Item>(need->id, count), true, data->IngredientsHasCount[i], false, 1, false, 0, true);
    }
}

// The tip names the alchemy key while the survey key acts: both are one button of the pad.
void UIResourceBasedCraftWindow::UpdateGamepad() {
    // Must run after the cells are drawn, because the navigation items are gathered anew and the
    // ingredient cells may just have been switched on or off. The focus is set afterwards, and
    // only if there is an item to light.
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    navigation->ReinitItems(false);
    if (const Ref<GamepadNavigationItem> lit = GetFocusedNavigationItem()) navigation->SetFocusedItem(lit);
    const Ref<MireButton> button = craftBtn;
    if (const Ref<TextLabel> tip = startTip) {
        const bool canStart = button && button->Interactable();
        tip->SetText(MireGameKeyTip::Get(GameKey::AlchemyStart, data->BtnText, canStart, false, false));
    }
}

// The cell to put an item in until one is picked, then the button that starts its study.
Ref<GamepadNavigationItem> UIResourceBasedCraftWindow::GetFocusedNavigationItem() {
    const Ref<UIItemCell> cell = mainIngredient;
    // No record counts as nothing picked. If the main cell is absent the focus falls through to
    // the button, and if that is absent too the result is null.
    const bool nothingPicked = !data || !data->SelectedItem;
    if (nothingPicked && cell) return cell->GetGamepadNavigationItem();
    const Ref<MireButton> button = craftBtn;
    return button ? button->GetComponent<GamepadNavigationItem>() : nullptr;
}

// A pad taken up while the window is open gets its focus and its tip at once.
void UIResourceBasedCraftWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (data && MireInput::IsGamepadActive()) UpdateGamepad();
}

void UIResourceBasedCraftWindow::Hide() {
    if (const Ref<UIInfoWidget> info = infoWidget) info->Hide();
    MireWindow::Hide();
}

// Presses

void UIResourceBasedCraftWindow::OnBtnPressed() {
    if (data && data->OnBtnPressedAction) data->OnBtnPressedAction();
}

// A refused key says why at the button, as the pointer on the grey button does.
bool UIResourceBasedCraftWindow::OnStartSurveyPressed() {
    // The result is false only when there is no button. A refused start still returns true, since
    // the key press was answered with an explanation.
    const Ref<MireButton> button = craftBtn;
    if (!button) return false;
    if (!button->Interactable()) {
        ExplainRefusedStart();
        return true;
    }
    // The start goes through the button instead of calling OnBtnPressed directly, so the key and
    // the mouse share one path.
    button->ForceOnClick();
    return true;
}

void UIResourceBasedCraftWindow::ExplainRefusedStart() {
    const Ref<MireButton> button = craftBtn;
    // The reason is asked for anew each time, so it follows the present state of the store. An
    // empty reason means the study can start, and then no tooltip is shown.
    const std::string why = data ? data->WhyCannotStart() : std::string();
    if (button && !why.empty()) UITooltip::ShowSimpleInfo(button, why);
}

void UIResourceBasedCraftWindow::HideRefusalExplanation() {
    const Ref<MireButton> button = craftBtn;
    // The tooltip is shared by the whole interface, so it is hidden only while it belongs to this
    // button. Otherwise leaving the button could take away a tooltip that another control has put
    // up.
    if (button && UITooltip::IsTooltipShowingAtTarget(button->GetRectTransform())) UITooltip::Hide();
}

void UIResourceBasedCraftWindow::OnMainIngredientPressed(Ref<UIItemCell> cell) {
    if (data && data->OnMainIngredientPressedAction) data->OnMainIngredientPressedAction(cell);
}

GameKeyDelegates UIResourceBasedCraftWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::SurveyStart, {this, &UIResourceBasedCraftWindow::OnStartSurveyPressed});
    return keys;
}

// Developer preview: a survey table beside the player, and things to study.
void UIResourceBasedCraftWindow::TestDraw() {
    StationTestDraw::SpawnAndInteract("survey_wgo");
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    for (const char* itemId : {"faith", "red_mushroom", "marsh_herb", "water", "fire"})
        player->GetInventory()->AddItemToInventory(New<Item>(itemId, 15));
    Progression::Talents()->AddTalentValue("talent_yellow", 5);
}

}  // namespace hollowmere

/*
 * Keeps the state of a study at the survey table and turns it into what the window shows.
 * Construct gathers the items on offer and binds the callbacks, and the picker then hands the
 * chosen item to OnItemPicked. Refresh is the one place that brings the selection, texts and
 * ingredient lists into line, and it must run before the window is redrawn. Starting the study
 * hands the prepared craft element to the station's craft component. An ordinary survey then
 * closes the window, while one that yields science finishes on the spot and refreshes the record
 * for another go.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

// Without a knowledge system the survey counts as not completed.
bool IsCompleted(const Ref<SurveyDef>& survey) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    return knowledge && knowledge->IsSurveyCompleted(survey);
}

// What the player has and what the zone around him keeps.
Ref<MultiInventory> PlayerStore() { return New<MultiInventory>(MainGame::GetPlayerData(), true); }

// Only the first chance output is read. A survey with no outputs, an empty list or no count
// expression gives 0. The expression is evaluated for the station, so the same survey may give
// different figures at different tables.
int FirstChanceOutputCount(const Ref<SurveyDef>& survey, const Ref<WgoData>& station) {
    const Ref<OutputItems> output = survey->outputItems;
    if (!output || output->chanceOutputItems.IsEmpty()) return 0;
    const Ref<MireExpression> count = output->chanceOutputItems[0]->count;
    return count ? count->EvaluateInt(station) : 0;
}

}  // namespace

REFLECT(UIResourceBasedCraftWindowData, MireWidgetDataBase) {}

void UIResourceBasedCraftWindowData::Construct(Ref<hollowmere::WgoData> station) {
    WgoData = std::move(station);
    CollectAllowedItems();
    // All three callbacks are bound before the last line calls onUpdateDataAction. While no item
    // is selected, that first refresh only resets the lists and fills in the texts that ask for
    // one.
    OnBtnPressedAction = {this, &UIResourceBasedCraftWindowData::OnStartSurvey};
    onUpdateDataAction = {this, &UIResourceBasedCraftWindowData::Refresh};
    OnMainIngredientPressedAction = {this, &UIResourceBasedCraftWindowData::OnResourcePickerPressed};
    onUpdateDataAction();
}

// An item counts only under the survey that the balance names for it; a finished one-time survey offers nothing.
void UIResourceBasedCraftWindowData::CollectAllowedItems() {
    for (const Ref<SurveyDef>& survey : GameBalance::Me()->surveyDefs) {
        if (survey->isOneTimeCraft && IsCompleted(survey)) continue;
        for (const Ref<ItemDef>& item : survey->GetSurveyedItemDefs()) {
            // If two surveys both list an item, only the one the balance returns for it adds the
            // id. The picker therefore offers the item under the same survey that CheckSelection
            // and OnItemPicked will look up.
            if (GameBalance::GetSurveyDefForItemOrNull(item->id) == survey) allowedItemIds.Add(item->id);
        }
    }
}

bool UIResourceBasedCraftWindowData::IsItemAllowed(const Ref<Item>& item) const {
    return item && allowedItemIds.Contains(item->id);
}

bool UIResourceBasedCraftWindowData::CanStartCraft() const {
    return SelectedItem && currentCraftElement &&
           currentCraftElement->CanStartCraft(WgoData, nullptr) == CraftStatus::OK;
}

std::string UIResourceBasedCraftWindowData::WhyCannotStart() const {
    // These are the tests of CanStartCraft in the same order, so the explanation and the button's
    // state agree. A change to one method needs the same change in the other.
    if (!SelectedItem || !currentCraftElement) return MireLocBase::L("craft_pick_res_hint_surv");
    const CraftStatus status = currentCraftElement->CanStartCraft(WgoData, nullptr);
    if (status == CraftStatus::OK) return {};
    return UICraftStatusInfoWidgetData::DescribeStatusFor(status, WgoData, currentCraftElement->GetCraftDef());
}

// The refresh

void UIResourceBasedCraftWindowData::Refresh() {
    // FillIngredients only appends, so the lists and their counter are reset together first;
    // otherwise each refresh would repeat the rows. CheckSelection has to come before the other
    // two steps, because it may drop the selection, and they use currentSurveyDef without a null
    // test whenever an item is selected.
    Ingredients.Clear();
    IngredientsHasCount.Clear();
    CraftNeedItemsCount = 0;
    CheckSelection();
    FillTexts();
    if (SelectedItem) FillIngredients();
}

void UIResourceBasedCraftWindowData::CheckSelection() {
    if (!SelectedItem) return;
    const Ref<MultiInventory> store = PlayerStore();
    // When the last unit of the picked item has left the store, the selection is dropped and the
    // window asks for an item again.
    if (store->GetTotalCount(SelectedItem->id) <= 0) {
        SelectedItem = nullptr;
        return;
    }
    currentSurveyDef = GameBalance::GetSurveyDefForItemOrNull(SelectedItem->id);
    if (!currentSurveyDef || IsCompleted(currentSurveyDef)) {
        SelectedItem = nullptr;
        currentCraftElement = nullptr;
        return;
    }
    // The element is built anew on each refresh, so after a finished study the next start does not
    // reuse the one that has already run. From here on, a selected item implies a survey and an
    // element.
    currentCraftElement = CreateCraftElement(SelectedItem, currentSurveyDef, WgoData);
    MainIngredientCount = store->GetTotalCount(SelectedItem->id);
}

void UIResourceBasedCraftWindowData::FillTexts() {
    // This is the caption for an ordinary survey, and also for no selection; the science branch
    // below replaces it.
    BtnText = MireLocBase::L("hint_survey");
    if (!SelectedItem) {
        LabelText = MireLocBase::L("craft_pick_res_hint_surv");
        return;
    }
    if (currentSurveyDef->isScienceFuelCraft) {
        BtnText = MireLocBase::L("btn_science_decompose");
        // With a first output count of 3 this gives a plus sign, the science icon and 3, which is
        // then put into the localized sentence.
        const std::string gain =
            "+" + UIExtensions::FontIcon("science") + std::to_string(FirstChanceOutputCount(currentSurveyDef, WgoData));
        LabelText = MireLocBase::L("science_decompose", gain);
    } else {
        LabelText = MireLocBase::L("ui_survey_requirements");
    }
}

void UIResourceBasedCraftWindowData::FillIngredients() {
    const Ref<MultiInventory> store = PlayerStore();
    const List<Ref<NeedItemData>>& needs = currentSurveyDef->needItems;
    // Need 0 is the studied item, which has its own cell, so the list starts at 1. With three
    // needItems and one need from the table, Ingredients gets three entries and
    // CraftNeedItemsCount ends at 2. That number is how the window tells the two kinds apart, so
    // keep this loop ahead of the next one.
    for (int i = 1; i < needs.Count(); ++i) {
        Ingredients.Add(needs[i]);
        IngredientsHasCount.Add(store->GetTotalCount(needs[i]->id));
        ++CraftNeedItemsCount;
    }
    // These needs are met from the table's own inventory, so the player's store is not counted for
    // them. A table without an inventory has 0 of each.
    const Ref<Inventory> own = WgoData->GetInventory();
    for (const Ref<NeedItemData>& need : currentSurveyDef->needItemsFromWgo) {
        Ingredients.Add(need);
        IngredientsHasCount.Add(own ? own->Data()->GetTotalCountInInventory(need->id) : 0);
    }
}

// Preparing and picking

Ref<CraftElementSurvey> UIResourceBasedCraftWindowData::CreateCraftElement(const Ref<Item>& selectedItem,
                                                                           const Ref<SurveyDef>& survey,
                                                                           const Ref<hollowmere::WgoData>& station) {
    List<Ref<NeedItemData>> requirements;
    const Ref<NeedItemData> surveyed = survey->SurveyedItem();
    // A survey can cover several items, so the first requirement names the item actually picked
    // and takes only the amount from the survey. The remaining needs follow from index 1, so that
    // the studied item is not asked for twice.
    requirements.Add(New<NeedItemData>(selectedItem->id, surveyed ? surveyed->count : Ref<MireExpression>()));
    for (int i = 1; i < survey->needItems.Count(); ++i) requirements.Add(survey->needItems[i]);
    const auto params = New<CraftParamsData>(survey->id, station, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftElementSurvey> element = New<CraftElementSurvey>(survey->id, 1, requirements, params);
    element->SetSelectedSurveyItemId(selectedItem->id);
    return element;
}

// The picker gets three callbacks: what to do with the chosen cell, which items may be chosen, and
// why the others are greyed. The pressed cell itself is not needed.
void UIResourceBasedCraftWindowData::OnResourcePickerPressed(Ref<UIItemCell>) {
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), ItemCellAction{this, &UIResourceBasedCraftWindowData::OnItemPicked},
        ItemCondition{this, [this](Ref<Item> item) { return IsItemAllowed(item); }}, true, std::string(),
        Callback<std::string(Ref<Item>)>{this, [this](Ref<Item> item) { return WhyNotAllowed(item); }}));
}

// A greyed item's tooltip says why the table refuses it: studied already, or nothing the table can learn from.
std::string UIResourceBasedCraftWindowData::WhyNotAllowed(const Ref<Item>& item) const {
    // No item, an empty one and an allowed one all give an empty id, meaning there is no refusal
    // to explain.
    if (!item || item->IsEmpty() || IsItemAllowed(item)) return {};
    const Ref<SurveyDef> survey = GameBalance::GetSurveyDefForItemOrNull(item->id);
    return survey && IsCompleted(survey) ? "survey_already_studied" : "survey_nothing_to_learn";
}

void UIResourceBasedCraftWindowData::OnItemPicked(Ref<UIItemCell> cell) {
    // A cell without an item changes nothing and leaves the picker open.
    const Ref<Item> picked = cell ? cell->DisplayingItem() : nullptr;
    if (!picked) return;
    SelectedItem = picked;
    currentSurveyDef = GameBalance::GetSurveyDefForItemOrNull(picked->id);
    if (currentSurveyDef) currentCraftElement = CreateCraftElement(picked, currentSurveyDef, WgoData);
    // Refresh checks the new selection against the store and fills the lists, and only then is the
    // window redrawn, since drawing does no calculation of its own. The picker closes last.
    onUpdateDataAction();
    RedrawWindow();
    MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
}

void UIResourceBasedCraftWindowData::RedrawWindow() {
    const Ref<UIResourceBasedCraftWindow> window = MireUI::GetWindow<UIResourceBasedCraftWindow>();
    // The record can change while its window is not on screen, and then there is nothing to draw.
    if (window && window->IsShown()) window->Redraw();
}

// Starting

// A survey that breaks the item down into science finishes at once, and the window stays for the next one.
void UIResourceBasedCraftWindowData::OnStartSurvey() {
    const Ref<CraftComponent> crafts = WgoData->GetCraftComponent();
    // If the component refuses the craft, the method ends before the selection, the window or the
    // worker is touched.
    if (!crafts || !currentCraftElement || !crafts->TryStartCraft(currentCraftElement)) return;
    // From here the component's running element is the one to work on, not the one that was
    // prepared for the check.
    currentCraftElement = crafts->CurrentCraftElement();
    if (currentSurveyDef && currentSurveyDef->isScienceFuelCraft) {
        if (currentCraftElement) currentCraftElement->UpdateActualOutputBeforeFinish();
        crafts->TryFinishCurCraft();
        // The refresh follows the finish so that it counts what is left. If the study used the
        // last unit, the selection is dropped; otherwise the same item stays picked and can be
        // studied again.
        onUpdateDataAction();
        RedrawWindow();
        return;
    }
    MireUI::GetWindow<UIResourceBasedCraftWindow>()->Close();
    WgoData->ClearWorker();
}

}  // namespace hollowmere

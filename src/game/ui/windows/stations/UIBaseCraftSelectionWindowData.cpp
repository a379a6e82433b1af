/*
 * Holds the state behind one craft setup: the chosen items, the count, the cost rows, and whether
 * the craft can start and why not. Construct derives the worker and the queue component from the
 * station, then builds the rows, the need cells and, from those cells, the parameters and the
 * start status. Later changes come in two ways: a cell reports another item to
 * UpdateCraftParamsDataAndCanStartStatus, and a new count goes through AddCraftsCount. Confirming
 * hands the craft, the items, the parameters and the count to the opener's callback.
 */
#include "game/ui/windows/stations/UIBaseCraftSelectionWindowData.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerResSystems.h"
#include "game/progression/PerkData.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

void UIBaseCraftSelectionWindowData::Construct(Ref<hollowmere::WgoData> station, Ref<CraftDef> craft,
                                               CraftSetupCallback onAdd, CraftSetupCallback onStart) {
    WgoData = std::move(station);
    // Reads the member, since the station argument has just been moved from.
    DisplayableWorker = CraftEntryValues::DisplayableWorker(WgoData);
    CraftComponent = WgoData ? WgoData->GetCraftComponent() : nullptr;
    CraftsCount = 1;
    CraftDefinition = std::move(craft);
    onAddToQueue = std::move(onAdd);
    onStartCraft = std::move(onStart);
    // The lambda looks up onAddToQueue when the button is pressed, not now. It holds this record
    // by pointer, as the other callbacks do.
    OnCraftToQueueAdded = {this, [this] { OnPressAction(onAddToQueue); }};
    OnCraftStarted = {this, [this] { OnPressAction(onStartCraft); }};
    OnPressPlusQueue = {this, &UIBaseCraftSelectionWindowData::OnPlus};
    OnPressMinusQueue = {this, [this] { OnMinus(); }};
    UpdateRequirements();
    // The cells have to be there before the next call, which collects the current items from them.
    FillCraftItemCellsData(false);
    UpdateCraftParamsDataAndCanStartStatus();
}

const List<Ref<CraftElementBase>>& UIBaseCraftSelectionWindowData::CraftQueue() const {
    // The method returns a reference, so the empty case needs a list that outlives the call. With
    // a component the caller sees its live queue, which can change under a loop that adds or
    // removes elements.
    static const List<Ref<CraftElementBase>> none;
    return CraftComponent ? CraftComponent->CraftElementsQueue() : none;
}

void UIBaseCraftSelectionWindowData::OnPressAction(const CraftSetupCallback& callback) {
    if (!callback) return;
    // Held as a copy: the opener may close the window and drop this record meanwhile.
    const CraftSetupCallback confirm = callback;
    confirm(CraftDefinition, CurrentNeedItems, ParamsData, CraftsCount);
}

// Requirements

List<Ref<PerkData>> UIBaseCraftSelectionWindowData::GetLinkedActivePerks() const {
    return CraftEntryValues::LinkedActivePerks(CraftDefinition);
}

void UIBaseCraftSelectionWindowData::UpdateRequirements() {
    // Starts from an empty list, so the method can run again after each change of the count. The
    // rows come in a fixed order: energy, insanity, the insanity lock and then a mix's fuel.
    CraftRequirementWidgetData = {};
    if (!CraftDefinition) return;
    const List<Ref<PerkData>> perks = GetLinkedActivePerks();
    const Ref<Item> tool = CraftEntryValues::ToolFor(DisplayableWorker, WgoData, CraftDefinition);
    AddWorkerCostRow("energy", CraftDefinition->energyPerTick, perks, tool);
    AddWorkerCostRow("insanity", CraftDefinition->insanityPerTick, perks, tool);
    if (CraftDefinition->insanityLock && CraftDefinition->insanityLock->HasExpression()) {
        const float lock = CraftDefinition->insanityLock->EvaluateFloat();
        CraftRequirementWidgetData.Add(New<UICraftRequirementWidgetData>("insanity_lock", "icon_sanity_lock", lock,
                                                                         perks, CraftDefinition, tool, false, true));
    }
    // Other crafts show their fuel as an ordinary need cell, so they get no row for it.
    if (IsMixCraft()) AddFuelRows(tool);
}

// The cost per tick as the worker will pay it: the perks linked to the craft and the tool change it.
void UIBaseCraftSelectionWindowData::AddWorkerCostRow(std::string_view id, const Ref<MireExpression>& perTick,
                                                      const List<Ref<PerkData>>& perks, const Ref<Item>& tool) {
    // A craft without a formula for this cost gets no row at all, rather than a row with zero.
    if (!perTick || !perTick->HasExpression()) return;
    // The cost is used only to choose the icon. The row gets 0 in the place where the lock and
    // fuel rows pass their number.
    const float cost = CraftEntryValues::CostPerTick(id, perTick, perks, tool);
    CraftRequirementWidgetData.Add(New<UICraftRequirementWidgetData>(
        std::string(id), CraftEntryValues::CostIconId(id, cost), 0.f, perks, CraftDefinition, tool, false, true));
}

void UIBaseCraftSelectionWindowData::AddFuelRows(const Ref<Item>& tool) {
    const Ref<MultiInventory> stock = WgoData ? WgoData->GetCraftableMultiInventory(true) : nullptr;
    for (const Ref<NeedItemData>& need : CraftDefinition->needItems) {
        if (!IsFuelNeed(need)) continue;
        const int count = need->GetCount(WgoData);
        // Without a stock the row is marked as not covered. For a need of 3, a stock of 2 is too
        // little and 3 is enough.
        const bool isEnough = stock && stock->GetTotalCount(need->id) >= count;
        CraftRequirementWidgetData.Add(New<UICraftRequirementWidgetData>(need->id, need->id, static_cast<float>(count),
                                                                         List<Ref<PerkData>>{}, CraftDefinition, tool,
                                                                         true, isEnough));
    }
}

bool UIBaseCraftSelectionWindowData::IsMixCraft() const { return CraftEntryValues::IsMixCraft(CraftDefinition); }

bool UIBaseCraftSelectionWindowData::IsFuelNeed(const Ref<NeedItemData>& need) const {
    // A group stands for several items and has no single definition to ask, so it does not count
    // as fuel.
    if (!need || need->IsGroup()) return false;
    const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(need->id);
    return definition && definition->isFuel;
}

// Need cells and parameters

void UIBaseCraftSelectionWindowData::FillCraftItemCellsData(bool drawRunes) {
    // Old cells are dropped first, so filling again does not double them.
    CraftItemCellsData = {};
    if (!CraftDefinition) return;
    const Ref<MultiInventory> stock = WgoData ? WgoData->GetCraftableMultiInventory(false) : nullptr;
    // The same callback goes to each cell, so choosing another item in one of them recalculates
    // the parameters and the start status for the whole craft.
    const Callback<> onChanged{this, &UIBaseCraftSelectionWindowData::UpdateCraftParamsDataAndCanStartStatus};
    for (const Ref<NeedItemData>& need : CraftDefinition->needItems) {
        // A mix burns its fuel: that shows as a requirement row, not as a cell.
        if (IsMixCraft() && IsFuelNeed(need)) continue;
        CraftItemCellsData.Add(New<UICraftItemCellData>(need, stock, onChanged, 0.f, drawRunes, WgoData));
    }
    if (CraftDefinition->hasDurabilityUseItem && CraftDefinition->durabilityUseItem) {
        // The item that only loses durability takes the last cell and carries its wear where the
        // others carry 0. It therefore also ends up last in CurrentNeedItems. Its runes stay off
        // whatever drawRunes says.
        CraftItemCellsData.Add(New<UICraftItemCellData>(CraftDefinition->durabilityUseItem, stock, onChanged,
                                                        CraftDefinition->needItemsDurabilityUse, false, WgoData));
    }
}

List<Ref<NeedItemData>> UIBaseCraftSelectionWindowData::GetCurrentNeedItems() const {
    List<Ref<NeedItemData>> needs;
    // Adds one entry per cell, in cell order and without a null check, so code that uses the list
    // has to expect an empty entry.
    for (const Ref<UICraftItemCellData>& cell : CraftItemCellsData) needs.Add(cell->currentItem);
    return needs;
}

void UIBaseCraftSelectionWindowData::UpdateCraftParamsDataAndCanStartStatus() {
    // The order matters: the parameters are calculated from these items, and the start status then
    // uses both.
    CurrentNeedItems = GetCurrentNeedItems();
    // The parameters are created once and recalculated in place afterwards. A ParamsData that was
    // set before Construct is kept.
    if (!ParamsData && CraftDefinition) {
        ParamsData = New<CraftParamsData>(CraftDefinition->id, WgoData, CraftParamsData::CraftParamsType::Common, -1);
    }
    if (ParamsData) ParamsData->RecalculateParams(CurrentNeedItems, DisplayableWorker);
    UpdateCanStartStatus();
}

void UIBaseCraftSelectionWindowData::UpdateCanStartStatus() {
    if (!CraftDefinition) return;
    // Fuel crafts are decided from the stock and need no queue component, so this comes before the
    // component check.
    if (CraftDefinition->isFuelCraft) {
        UpdateFuelCraftCanStartStatus();
        return;
    }
    if (!CraftComponent) {
        // With no component there is no queue to take the craft, so it is refused with the general
        // reason.
        CanStartCraft = false;
        StartStatus = CraftStatus::Other;
        return;
    }
    // One run decides: the station's queue deals with the rest of the count once it is queued.
    const auto trial = New<CraftElement>(CraftDefinition->id, 1, CurrentNeedItems, ParamsData);
    // The trial element is only shown to the component for its verdict. The status is kept beside
    // the flag so that the window can tell the reason.
    StartStatus = CraftComponent->GetStartCraftStatus(trial, nullptr);
    CanStartCraft = StartStatus == CraftStatus::OK;
}

// A load goes in at once, so the stock has to cover the whole count.
void UIBaseCraftSelectionWindowData::UpdateFuelCraftCanStartStatus() {
    const Ref<MultiInventory> stock = WgoData ? WgoData->GetCraftableMultiInventory(false) : nullptr;
    for (const Ref<UICraftItemCellData>& cell : CraftItemCellsData) {
        const Ref<NeedItemData> item = cell->currentItem;
        const int held = stock && item ? stock->GetTotalCount(item->id) : 0;
        // With a count of 3 and an item that takes 2 per run, 6 are needed: a stock of 5 is
        // refused, 6 passes. A cell without an item needs 0 and so is never short.
        const int needed = item ? CraftsCount * item->GetCount(WgoData) : 0;
        if (held < needed) {
            CanStartCraft = false;
            StartStatus = CraftStatus::NotEnoughResources;
            // The first cell that falls short settles the matter; leaving here keeps a later cell
            // from overwriting the refusal.
            return;
        }
        StartStatus = CraftDefExtensions::InstantCraftStartStatus(CraftDefinition, CurrentNeedItems, WgoData);
        CanStartCraft = StartStatus == CraftStatus::OK;
    }
}

void UIBaseCraftSelectionWindowData::AddCraftsCount(int delta) {
    if (delta == 0) return;
    // The limits are virtual, so a derived record can narrow them. With the limits of this class,
    // 998 plus 5 becomes 999, and 1 minus 1 stays 1 and ends at the next check.
    const int count = Math::Clamp(CraftsCount + delta, MinCraftsCount(), MaxCraftsCount());
    if (count == CraftsCount) return;
    CraftsCount = count;
    // The count matters to the fuel check, which multiplies by it. The parameters are left alone
    // because they depend on the items and the worker, not on the count.
    UpdateCanStartStatus();
    UpdateRequirements();
}

void UIBaseCraftSelectionWindowData::SubscribeToDataChanges() {
    // Without a component the flag stays false, so a later unsubscribe does nothing and a later
    // subscribe can still succeed.
    if (subscribedToDataChanges || !CraftComponent) return;
    CraftComponent->OnCraftAddedToQueue.Add(onCraftAddedToQueue);
    CraftComponent->OnCraftRemovedFromQueue.Add(onCraftRemovedFromQueue);
    subscribedToDataChanges = true;
}

void UIBaseCraftSelectionWindowData::UnsubscribeFromDataChanges() {
    if (!subscribedToDataChanges) return;
    // The component is used unchecked because the flag is set only after it was found. While
    // subscribed, neither the component nor the two handlers may be replaced, or the removal would
    // not match what was added.
    CraftComponent->OnCraftAddedToQueue.Remove(onCraftAddedToQueue);
    CraftComponent->OnCraftRemovedFromQueue.Remove(onCraftRemovedFromQueue);
    subscribedToDataChanges = false;
}

}  // namespace hollowmere

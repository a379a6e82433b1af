/*
 * Decides whether a recipe can start at a station by building a temporary CraftElement and asking
 * the station's craft component for its start status. Needs that name a group of items are first
 * expanded into lists of concrete items, which are then tried one after another until one is
 * accepted. CraftParamsData depends on the chosen items, so it is recalculated for a list before
 * that list is judged. The functions keep no state between calls, and the answer holds only for
 * the inventory as it is at that moment.
 */
#include "game/crafting/CraftDefExtensions.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere::CraftDefExtensions {

namespace {

Ref<NeedItemData> CopyOf(const Ref<NeedItemData>& need) {
    const Ref<NeedItemData> copy = New<NeedItemData>(need->id, need->count);
    // The constructor is given only the id and the count, so the group type has to be carried over
    // by hand or the copy would lose it.
    copy->groupType = need->groupType;
    return copy;
}

List<Ref<NeedItemData>> CopiesOf(const List<Ref<NeedItemData>>& needs) { return needs.Map(&CopyOf); }

Ref<CraftParamsData> ParamsFor(const Ref<CraftDef>& def, const Ref<WgoData>& station) {
    return New<CraftParamsData>(def->id, station, CraftParamsData::CraftParamsType::Common, -1);
}

}  // namespace

bool IsOneTimeCraft(const Ref<CraftDefBase>& def) {
    if (const auto craft = As<CraftDef>(def)) return craft->isOneTimeCraft;
    if (const auto survey = As<SurveyDef>(def)) return survey->isOneTimeCraft;
    // A definition that is neither a CraftDef nor a SurveyDef counts as repeatable.
    return false;
}

bool ShouldSkipDuplicateOneTimeCraft(bool incomingIsStarted, bool existingIsStarted) {
    // Only a started newcomer meeting an unstarted entry gives false; the other three pairings
    // give true, so two started copies also count as duplicates.
    return !(incomingIsStarted && !existingIsStarted);
}

bool CanActuallyStartCraftWithNeeds(const Ref<CraftDef>& def, const List<Ref<NeedItemData>>& needs,
                                    const Ref<CraftParamsData>& params, const Ref<WgoData>& station) {
    // Writes into the caller's params, so one params object can serve several lists in turn, but
    // afterwards it reflects the last list tried.
    params->RecalculateParams(needs);
    const Ref<CraftElement> element = New<CraftElement>(def->id, 1, needs, params);
    return station->GetCraftComponent()->GetStartCraftStatus(element, nullptr) == CraftStatus::OK;
}

bool CanActuallyStartCraft(const Ref<CraftDef>& def, const Ref<WgoData>& station) {
    const Ref<CraftParamsData> params = ParamsFor(def, station);
    const Ref<IWorker> worker = station->Worker();
    // Star crafts skip the talentLock test, and so does a station without a worker. With a
    // talentLock of 3, a worker at level 2 is refused before any items are looked at.
    if (!def->isStarCraft && worker &&
        worker->GetMasteryLevelForTalentBranch(station->Definition()->talent, def) < def->talentLock) {
        return false;
    }
    // A recipe without needs must be answered here: it would expand to no combinations, and Any
    // over an empty list is false. Workbench stations also take this path, so their recipes are
    // judged without their ingredients.
    if (def->needItems.IsEmpty() || station->Definition()->conveyorType == ConveyorElementType::Workbench) {
        return CanActuallyStartCraftWithNeeds(def, {}, params, station);
    }
    const List<List<Ref<NeedItemData>>> combinations =
        ExpandNeedItemCombinations(def->needItems, station->GetCraftableMultiInventory(false), station);
    return combinations.Any([&](const List<Ref<NeedItemData>>& needs) {
        return CanActuallyStartCraftWithNeeds(def, needs, params, station);
    });
}

// Runs the same checks in the same order as CanActuallyStartCraft, so a change to one has to be
// made in the other or the reason shown will not match the decision.
StartAnswer WhyCraftCannotStart(const Ref<CraftDef>& def, const Ref<WgoData>& station) {
    const Ref<CraftParamsData> params = ParamsFor(def, station);
    const auto answerFor = [&](const List<Ref<NeedItemData>>& needs) {
        params->RecalculateParams(needs);
        const Ref<CraftElement> element = New<CraftElement>(def->id, 1, needs, params);
        // The status is worked out before the tool is read, and both follow the recalculation
        // above, so the tool belongs to the same choice of items as the status.
        return StartAnswer{station->GetCraftComponent()->GetStartCraftStatus(element, nullptr),
                           params->RequiredToolType()};
    };
    const Ref<IWorker> worker = station->Worker();
    if (!def->isStarCraft && worker &&
        worker->GetMasteryLevelForTalentBranch(station->Definition()->talent, def) < def->talentLock) {
        return {CraftStatus::NotEnoughMastery, params->RequiredToolType()};
    }
    if (def->needItems.IsEmpty() || station->Definition()->conveyorType == ConveyorElementType::Workbench) {
        return answerFor({});
    }
    const List<List<Ref<NeedItemData>>> combinations =
        ExpandNeedItemCombinations(def->needItems, station->GetCraftableMultiInventory(false), station);
    // An empty result means that some group need has no items to offer; returning here also keeps
    // First() from being called on an empty list.
    if (combinations.IsEmpty()) return {CraftStatus::NotEnoughResources, params->RequiredToolType()};
    StartAnswer first = answerFor(combinations.First());
    for (const List<Ref<NeedItemData>>& needs : combinations) {
        const StartAnswer answer = answerFor(needs);
        if (answer.status == CraftStatus::OK) return answer;
    }
    // No combination was accepted, so the first one speaks for the recipe. It takes the first
    // variant of each need, which is a held item wherever the inventory has enough of one.
    return first;
}

CraftStatus InstantCraftStartStatus(const Ref<CraftDef>& def, const List<Ref<NeedItemData>>& needs,
                                    const Ref<WgoData>& station) {
    const Ref<CraftParamsData> params = ParamsFor(def, station);
    params->RecalculateParams(needs);
    const Ref<CraftElement> element = New<CraftElement>(def->id, 1, needs, params);
    // Fills the lists of items that the craft would put into the station. It has to come before
    // both checks below, because they test the room for those lists.
    element->DoBeforeStartCalculations(station);
    const CraftStatus startStatus = station->GetCraftComponent()->GetStartCraftStatus(element, nullptr);
    return startStatus == CraftStatus::OK ? element->CanFinishCraft(station) : startStatus;
}

bool CanActuallyStartInstantCraft(const Ref<CraftDef>& def, const List<Ref<NeedItemData>>& needs,
                                  const Ref<WgoData>& station) {
    return InstantCraftStartStatus(def, needs, station) == CraftStatus::OK;
}

// Turns one need into the concrete items that could meet it. A plain need gives itself; a group
// gives the members held in sufficient quantity, or its first member when none is, so that the
// caller still has a list to judge and report on. A group of A, B and C with only B and C in stock
// gives B and C.
List<Ref<NeedItemData>> GetNeedItemVariants(const Ref<NeedItemData>& need, const Ref<MultiInventory>& inventory,
                                            const Ref<WgoData>& station) {
    if (!need->IsGroup()) return {New<NeedItemData>(need->id, need->count)};

    List<Ref<ItemDef>> groupItems;
    if (!need->TryGetGroupItemDefs(groupItems) || groupItems.IsEmpty()) return {};
    const List<Ref<NeedItemData>> variants =
        groupItems.Map([&](const Ref<ItemDef>& item) { return New<NeedItemData>(item->id, need->count); });
    const List<Ref<NeedItemData>> held = variants.FindAll([&](const Ref<NeedItemData>& variant) {
        // The stock is compared with the count evaluated for this station, while the variant keeps
        // the need's plain count. Without an inventory nothing counts as held.
        return inventory && inventory->HasItemQuantity(variant->id, need->GetCount(station));
    });
    return held.IsEmpty() ? List<Ref<NeedItemData>>{variants[0]} : held;
}

// Builds the combinations need by need, extending what exists with each variant of the next need.
// Two variants, then three, then one give 2 x 3 x 1 = 6 lists, so the number grows quickly with
// several group needs. The position in a list matches the position of the need.
List<List<Ref<NeedItemData>>> ExpandNeedItemCombinations(const List<Ref<NeedItemData>>& needs,
                                                         const Ref<MultiInventory>& inventory,
                                                         const Ref<WgoData>& station) {
    List<List<Ref<NeedItemData>>> combinations;
    for (const Ref<NeedItemData>& need : needs) {
        const List<Ref<NeedItemData>> variants = GetNeedItemVariants(need, inventory, station);
        if (variants.IsEmpty()) return {};
        // Still empty only at the first need, since later rounds start from at least one list; its
        // variants become the starting lists of one item.
        if (combinations.IsEmpty()) {
            for (const Ref<NeedItemData>& variant : variants) combinations.Add({CopyOf(variant)});
            continue;
        }
        List<List<Ref<NeedItemData>>> grown;
        for (const List<Ref<NeedItemData>>& combination : combinations) {
            for (const Ref<NeedItemData>& variant : variants) {
                // The shorter list is extended once per variant, so it is copied along with its
                // needs; no two combinations then share a NeedItemData that a change to one could
                // alter in the other.
                List<Ref<NeedItemData>> longer = CopiesOf(combination);
                longer.Add(CopyOf(variant));
                grown.Add(std::move(longer));
            }
        }
        combinations = std::move(grown);
    }
    return combinations;
}

}  // namespace hollowmere::CraftDefExtensions

/*
 * Runs a craft as a series of single output units. Start counts the units, each unit runs through
 * its own share of the ticks, and MakeOutput yields just the unit at currentOutputIndex.
 * UpdateCountOnFinish moves the index on and hands over to the base class only after the last
 * unit. The index therefore also decides whether the craft counts as started and whether its start
 * conditions are checked.
 */
#include "game/conveyors/components/ConveyorCraftElement.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/ICraftable.h"
#include "game/definitions/CraftDefBase.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/MultiInventory.h"
#include "game/items/OutputItems.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(ConveyorCraftElement, CraftElement) {
    FIELD(outputCount);
    FIELD(currentOutputIndex);
}

int ConveyorCraftElement::CountPreOutputUnits() const {
    return PreOutputItems().Sum([](const Ref<ItemCount>& output) { return output->count; });
}

// Finish resets the ticks between units, so an index above 0 also marks a craft under way.
bool ConveyorCraftElement::IsStarted() const { return CraftElement::IsStarted() || currentOutputIndex > 0; }

// A craft that was never started, or one without output, still counts as one unit, so nothing divides by zero.
int ConveyorCraftElement::TotalProgressTicks() const {
    const int units = std::max(outputCount, 1);
    const float perUnit = static_cast<float>(FullProgressTicks()) / static_cast<float>(units);
    // Rounding up keeps the units from taking less than the full time together: 100 ticks over 3
    // units gives 34 each, 102 in all.
    return Math::ToInt(std::ceil(perUnit));
}

Ref<CraftElementBase> ConveyorCraftElement::Clone(int newCount) const {
    const Ref<ConveyorCraftElement> copy = New<ConveyorCraftElement>();
    copy->CopyFrom(*this, newCount);
    copy->outputCount = outputCount;
    copy->currentOutputIndex = currentOutputIndex;
    return copy;
}

CraftStatus ConveyorCraftElement::CanStartCraft(const Ref<ICraftable>& host, Ref<MultiInventory> multiInventory) {
    // Only the first unit has to meet the start conditions; later units continue a craft already
    // begun.
    if (currentOutputIndex >= 1) return CraftStatus::OK;
    if (!multiInventory) multiInventory = host->GetCraftableMultiInventory(false);
    const Ref<CraftParamsData> params = ParamsData();
    if (params && params->dev_isCraftFree) return CraftStatus::OK;

    const Ref<WgoData> station = As<WgoData>(host);
    if (!requirements.IsEmpty() && !multiInventory->HasItemsById(requirements, station))
        return CraftStatus::NotEnoughResources;
    const Ref<CraftDefBase> definition = Def();
    const Ref<Inventory> ownInventory = host->CraftableObjectInventory();
    if (definition && !definition->needItemsFromWgo.IsEmpty() &&
        !New<MultiInventory>(ownInventory)->HasItemsById(definition->needItemsFromWgo, 1, station))
        return CraftStatus::NotEnoughResources;
    const bool addsOnStart =
        definition && definition->addItemsToWgoOnStart && definition->addItemsToWgoOnStart->HasOutputItems();
    if (addsOnStart && !ownInventory->CanAddItemsToInventory(PreToWgoOnStartItems()))
        return CraftStatus::NotEnoughSpaceInWgo;
    return CraftStatus::OK;
}

CraftStatus ConveyorCraftElement::CanFinishCraft(const Ref<ICraftable>& host) {
    const bool fits = host->CraftableObjectCraftInventory()->CanAddItemsToInventory(PreOutputItems());
    return fits ? CraftStatus::OK : CraftStatus::NotEnoughSpaceInWgo;
}

void ConveyorCraftElement::Start(const Ref<ICraftable>& host) {
    CraftElement::Start(host);
    // The minimum of 1 lets CaBeFinished() hold at index 0 even for a craft without output.
    outputCount = std::max(CountPreOutputUnits(), 1);
}

void ConveyorCraftElement::Finish() {
    CraftElement::Finish();
    ResetProgressTicks();
}

void ConveyorCraftElement::Update(int deltaTicks) {
    AdvanceSucceededTicks(deltaTicks);
    NotifyProgressChanged();
}

List<Ref<Item>> ConveyorCraftElement::MakeOutput() const {
    int unitsSoFar = 0;
    for (const Ref<Item>& item : OutputItems::MakeOutput(PreOutputItems())) {
        unitsSoFar += item->Count();
        // With stacks of 2 and 3 and index 2, the running sum is first 2, which is not above 2,
        // then 5, so one unit of the second stack is taken. An index past the last unit gives an
        // empty list.
        if (unitsSoFar > currentOutputIndex) return {item->Split(1)};
    }
    return {};
}

void ConveyorCraftElement::UpdateActualOutputBeforeFinish() {
    const Ref<CraftDefBase> definition = Def();
    if (definition && !definition->isStarCraft) return;
    CraftElement::UpdateActualOutputBeforeFinish();
    // The base call may have changed the output, so its units are counted again.
    outputCount = std::max(CountPreOutputUnits(), 1);
}

void ConveyorCraftElement::UpdateCountOnFinish() {
    currentOutputIndex += 1;
    if (currentOutputIndex < outputCount) return;
    // With 3 units the index goes to 1, then 2, and on reaching 3 returns to 0 for the next craft.
    currentOutputIndex = 0;
    CraftElement::UpdateCountOnFinish();
}

}  // namespace hollowmere

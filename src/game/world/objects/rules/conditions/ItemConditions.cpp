/*
 * Decides drawing rules from the contents of an object's inventory. Reflection fills in the ids,
 * comparisons and targets, IsValid checks that there is something to read, and Evaluate reads the
 * live inventory and hands the number to CompareValues. Evaluate relies on IsValid having returned
 * true for the same context, since most of them use the inventory without testing it again. The
 * percentage form of the total also needs the object's definition, from which the helpers here
 * work out how much would fit.
 */
#include "game/world/objects/rules/conditions/ItemConditions.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemFilter.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"

namespace hollowmere {

REFLECT(InventoryConditionBase, ConditionalDrawerConditionBase) {}

REFLECT(ItemCountCondition, InventoryConditionBase) {
    FIELD(itemId);
    FIELD(comparison);
    FIELD(targetCount);
    FIELD(targetCount2);
}

REFLECT(ItemGroupCountCondition, InventoryConditionBase) {
    FIELD(itemGroupId);
    FIELD(comparison);
    FIELD(targetCount);
    FIELD(targetCount2);
}

REFLECT(ItemGroupInventoryIndexCondition, InventoryConditionBase) {
    FIELD(itemGroupId);
    FIELD(expectedIndex);
}

REFLECT(TotalItemsCountCondition, InventoryConditionBase) {
    FIELD(usePercentage);
    FIELD(comparison);
    FIELD(targetValue);
    FIELD(targetValue2);
}

namespace {

// How many items one empty cell takes: the stack of the one item the object accepts, if it names just one.
int EmptyCellStack(const Ref<WGODef>& definition) {
    const Ref<WhiteListItemFilter> whiteList = definition->inventoryWhiteList;
    // Exactly one item id and no group is required, because only then is it certain what an empty
    // cell will hold. With one id whose stack is 20 the answer is 20; with two ids, with a group,
    // or with an id that has no definition, the object's general figure is used.
    if (whiteList && whiteList->itemsIds.Count() == 1 && whiteList->groupsIds.IsEmpty()) {
        if (const Ref<ItemDef> only = GameBalance::Me()->GetDataOrNull<ItemDef>(whiteList->itemsIds.First())) {
            return only->stackCount;
        }
    }
    return definition->emptyCellStackCount;
}

// Adds up what each cell could hold, not what it holds now. With 5 cells, an empty-cell stack of
// 10, one entry of an item that stacks to 50 and one empty entry, the result is 50 + 10 + 10 * (5
// - 2) = 90.
int Capacity(const Ref<Item>& root, const Ref<WGODef>& definition) {
    const int cellStack = EmptyCellStack(definition);
    int capacity = 0;
    const List<Ref<Item>>& entries = root->GetInventory();
    for (const Ref<Item>& entry : entries) {
        const Ref<ItemDef> itemDefinition = entry && !entry->IsEmpty() ? entry->Definition() : nullptr;
        capacity += itemDefinition ? itemDefinition->stackCount : cellStack;
    }
    // The entry list can be shorter than the inventory, so cells without an entry are added here.
    // The test keeps a list longer than the size from subtracting capacity.
    if (entries.Count() < root->InventorySize()) capacity += cellStack * (root->InventorySize() - entries.Count());
    return capacity;
}

}  // namespace

bool InventoryConditionBase::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return ConditionalDrawerConditionBase::IsValid(context) && context->GetInventory();
}

bool ItemCountCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return InventoryConditionBase::IsValid(context) && !itemId.empty();
}

bool ItemCountCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<Item> stack = context->GetInventory()->GetItemById(itemId);
    // A missing or empty stack counts as 0 and is still compared, so a rule such as "less than 1"
    // holds for an item that is absent.
    const int count = stack && !stack->IsEmpty() ? stack->Count() : 0;
    return CompareValues(count, comparison, targetCount, targetCount2);
}

bool ItemGroupCountCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return InventoryConditionBase::IsValid(context) && !itemGroupId.empty();
}

bool ItemGroupCountCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<Inventory> inventory = context->GetInventory();
    if (!inventory) {
        Log::Error("[ItemGroupCountCondition]: Inventory is null");
        return false;
    }
    int total = 0;
    // Every stack of the group is added up, unlike ItemCountCondition, which reads a single stack:
    // stacks of 5 and 7 give 12.
    for (const Ref<Item>& stack : inventory->GetItemsByGroupId(itemGroupId)) total += stack->Count();
    return CompareValues(total, comparison, targetCount, targetCount2);
}

bool ItemGroupInventoryIndexCondition::IsValid(const Ref<ConditionalDrawerContext>& context) {
    return InventoryConditionBase::IsValid(context) && !itemGroupId.empty();
}

bool ItemGroupInventoryIndexCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<Inventory> inventory = context->GetInventory();
    const Ref<Item> first = inventory->GetItemByGroupId(itemGroupId);
    // Without a stack there is no cell to compare, so the condition fails for whatever index is
    // expected.
    if (!first || first->IsEmpty()) return false;
    return inventory->Data()->GetInventory().IndexOf(first) == expectedIndex;
}

bool TotalItemsCountCondition::Evaluate(const Ref<ConditionalDrawerContext>& context) {
    const Ref<Item> root = context->GetInventory()->Data();
    const int total = root->TotalItemsCount();
    if (!usePercentage) {
        // Counts are whole, so the float targets are turned into integers first; a fraction in a
        // target has meaning only in percentage mode.
        return CompareValues(total, comparison, Math::ToInt(targetValue), Math::ToInt(targetValue2));
    }
    const int capacity = Capacity(root, context->GetWgoData()->Definition());
    // An object that can hold nothing has no percentage. The condition then fails for every
    // comparison, and the division below never gets a zero.
    if (capacity == 0) return false;
    // The scale runs from 0 to 100, not 0 to 1: 45 items in a capacity of 90 give 50. The casts
    // matter, as integer division would give 0 for any inventory that is not full.
    const float percentage = static_cast<float>(total) / static_cast<float>(capacity) * 100;
    return CompareValues(percentage, comparison, targetValue, targetValue2);
}

}  // namespace hollowmere

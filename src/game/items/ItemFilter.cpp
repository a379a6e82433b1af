/*
 * Matches an item definition against a list of ids and a list of groups, with the rule for
 * combining the two left to each subclass.
 */
#include "game/items/ItemFilter.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"

namespace hollowmere {

REFLECT(ItemFilter, Object) {
    FIELD(itemsIds);
    FIELD(groupsIds);
}
REFLECT(WhiteListItemFilter, ItemFilter) {}
REFLECT(BlackListItemFilter, ItemFilter) {}

void ItemFilter::AddElement(std::string id, ItemFilterElementType elementType) {
    if (elementType == ItemFilterElementType::Item) {
        itemsIds.AddUnique(std::move(id));
    } else if (elementType == ItemFilterElementType::Group) {
        groupsIds.AddUnique(std::move(id));
    }
}

// A plain filter matches nothing.
bool ItemFilter::Contains(const Ref<ItemDef>&) const { return false; }

bool ItemFilter::ListsAGroupOf(const Ref<ItemDef>& itemDef) const {
    return groupsIds.Any([&](const std::string& groupId) { return itemDef->IsInGroup(groupId); });
}

// With coal as id and seed as group, coal passes only if it is also in the seed group. The
// definition must not be null.
bool WhiteListItemFilter::Contains(const Ref<ItemDef>& itemDef) const {
    if (!itemsIds.IsEmpty() && !itemsIds.Contains(itemDef->id)) return false;
    return groupsIds.IsEmpty() || ListsAGroupOf(itemDef);
}

// One match is enough here, and two empty lists match nothing.
bool BlackListItemFilter::Contains(const Ref<ItemDef>& itemDef) const {
    return itemsIds.Contains(itemDef->id) || ListsAGroupOf(itemDef);
}

}  // namespace hollowmere

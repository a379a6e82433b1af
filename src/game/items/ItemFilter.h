#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ItemDef;

// Decides by id and group whether an item belongs. In YAML: `{itemsIds: [coal], groupsIds: [seed]}`.
class ItemFilter : public Object {
public:
    enum class ItemFilterElementType { Item, Group };

    List<std::string> itemsIds;
    List<std::string> groupsIds;

    bool IsEmpty() const { return itemsIds.IsEmpty() && groupsIds.IsEmpty(); }
    void AddElement(std::string id, ItemFilterElementType elementType);

    virtual bool Contains(const Ref<ItemDef>& itemDef) const;

protected:
    bool ListsAGroupOf(const Ref<ItemDef>& itemDef) const;
};

// Contains what passes both lists; an empty list lets everything pass.
class WhiteListItemFilter : public ItemFilter {
public:
    bool Contains(const Ref<ItemDef>& itemDef) const override;
};

// Contains, and so refuses, what either list names.
class BlackListItemFilter : public ItemFilter {
public:
    bool Contains(const Ref<ItemDef>& itemDef) const override;
};

}  // namespace hollowmere

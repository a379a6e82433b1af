#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class Item;
class ItemDef;

// Items as a number, without the identity of a stack. In YAML: `wood=3`.
class ItemCount : public Object {
public:
    std::string itemId;
    int count = 0;

    void Construct(const Ref<ItemDef>& definition, int pieces);
    void Construct(std::string id, int pieces);
    void Construct(const Ref<Item>& item);

    Ref<ItemDef> Def() const;
    bool IsEmpty() const;

    // Fresh stacks, none of them above the stack size.
    List<Ref<Item>> CreateItems() const;
    static List<Ref<Item>> CreateItems(const List<Ref<ItemCount>>& itemCounts);

private:
    REFLECTED(ItemCount);
    bool ReadShortForm(const Document& node, ReadContext& context);

    mutable Ref<ItemDef> itemDef;
};

}  // namespace hollowmere

/*
 * Turns counted ids between their short text form, a definition with a number, and real stacks.
 * Reading text fills only the id and count; the definition is looked up when first asked for, and
 * the emptiness test and the making of stacks both go through that lookup.
 */
#include "game/items/ItemCount.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/CountedId.h"
#include "game/items/Item.h"

namespace hollowmere {

// Splits at the first sign: `wood=3` gives id "wood" and amount "3", plain `wood` gives amount
// "1", and `wood=` fails because nothing follows the sign.
CountedId CountedId::Parse(const Document& node) {
    const std::string_view text = node.AsText();
    const size_t sign = text.find('=');
    CountedId parsed{std::string(Strings::Trim(text.substr(0, sign))), "1"};
    if (sign != std::string_view::npos) parsed.amount = Strings::Trim(text.substr(sign + 1));
    if (parsed.id.empty() || parsed.amount.empty()) node.FailExpecting("an id, or id=amount");
    return parsed;
}

int CountedId::WholeAmount(const Document& node) const {
    int value = 0;
    if (!Strings::TryParse(amount, value)) node.FailExpecting("a whole number after the id");
    return value;
}

REFLECT(ItemCount, Object) {
    FIELD(itemId);
    FIELD(count);
    READ_WITH(ReadShortForm);
}

void ItemCount::Construct(const Ref<ItemDef>& definition, int pieces) {
    itemDef = definition;
    if (definition) itemId = definition->id;
    count = pieces;
}

void ItemCount::Construct(std::string id, int pieces) {
    itemId = std::move(id);
    count = pieces;
    itemDef = GameBalance::Me()->GetData<ItemDef>(itemId);
}

void ItemCount::Construct(const Ref<Item>& item) { Construct(item->Definition(), item->Count()); }

bool ItemCount::ReadShortForm(const Document& node, ReadContext&) {
    if (!node.IsScalar()) return false;
    const CountedId parsed = CountedId::Parse(node);
    itemId = parsed.id;
    count = parsed.WholeAmount(node);
    return true;
}

Ref<ItemDef> ItemCount::Def() const {
    // A lookup that gives null is not kept, so the next call asks again.
    if (!itemDef) itemDef = GameBalance::Me()->GetData<ItemDef>(itemId);
    return itemDef;
}

// The id is tested first, so an empty one is never looked up.
bool ItemCount::IsEmpty() const { return itemId.empty() || count == 0 || !Def(); }

List<Ref<Item>> ItemCount::CreateItems() const {
    List<Ref<Item>> items;
    if (IsEmpty()) return items;
    // At least 1, since a stack size of 0 would keep the loop below from ending. Seven pieces with
    // a stack size of 3 become 3, 3 and 1; a negative count gives no stacks.
    const int stackSize = std::max(1, Def()->stackCount);
    for (int left = count; left > 0; left -= stackSize) items.Add(New<Item>(itemId, std::min(left, stackSize)));
    return items;
}

List<Ref<Item>> ItemCount::CreateItems(const List<Ref<ItemCount>>& itemCounts) {
    List<Ref<Item>> items;
    for (const Ref<ItemCount>& itemCount : itemCounts) items.AddRange(itemCount->CreateItems());
    return items;
}

}  // namespace hollowmere

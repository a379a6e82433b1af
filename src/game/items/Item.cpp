/*
 * Builds, copies, splits and merges single stacks, and keeps the figures and properties that
 * belong to them. A stack gets its slots and starting properties from its definition, while a copy
 * takes them from the other stack. Two values are caches: the fill size, counted when first asked
 * for, and the lone piece rule, which has to be forgotten whenever the id or the properties
 * change. The merging methods at the end all rest on `CanAddItemCount`, which decides how many
 * pieces fit.
 */
#include "game/items/Item.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/CountedId.h"
#include "game/saves/SavedNumbers.h"

namespace hollowmere {

namespace {

bool NamesNothing(std::string_view id) { return id.empty() || id == ItemDef::EMPTY_ITEM_ID; }

// An item without an id, or whose definition is gone, has no trait at all.
bool HasTrait(const Item& item, bool ItemDef::* trait) {
    if (NamesNothing(item.id)) return false;
    const Ref<ItemDef> definition = item.Definition();
    return definition && (*definition).*trait;
}

// An item whose definition is gone, as after a mod was taken out, counts as of no quality.
int QualityOf(const Ref<Item>& item) { return item->Definition() ? item->Definition()->quality : 0; }

}  // namespace

REFLECT(Item, DefinitionLink) {
    FIELD(count).Marked(SAVED_COUNT);
    FIELD(uniqueId);
    FIELD(inventory);
    FIELD(inventorySize);
    FIELD(inventoryFillSize);
    FIELD(properties);
    READ_WITH(ReadShortForm);
    AFTER_LOAD(ForgetLonePieceRule);
    AFTER_FIELD_SET(ForgetLonePieceRule);
}

// The id is assigned directly here, not through `SetId`, so the rule has to be forgotten by hand.
// An id without a definition still gives a stack with a count and a unique id, but it gets no
// slots or properties from a kind.
void Item::Construct(std::string itemId, int pieces) {
    ForgetLonePieceRule();
    id = std::move(itemId);
    count = pieces;
    uniqueId = SGuid::NewGuid();
    if (NamesNothing(id)) return;

    const Ref<ItemDef> itemDef = Definition();
    if (itemDef) TakeShapeOf(*itemDef);
}

void Item::Construct(const ItemDef& kind, int pieces) {
    ForgetLonePieceRule();
    // A kind that names nothing must not be linked, so it takes the path that stops before any
    // definition is used.
    if (NamesNothing(kind.id)) return Construct(kind.id, pieces);
    LinkFreshTo(kind);
    count = pieces;
    uniqueId = SGuid::NewGuid();
    TakeShapeOf(kind);
}

void Item::TakeShapeOf(const ItemDef& kind) {
    // A negative slot count in a definition that is no bag becomes 0.
    inventorySize = kind.isBag ? kind.bagSize : std::max(0, kind.inventorySize);
    if (kind.hasDurability) AddProperty(New<DurabilitySerializedItemProperty>(1.0f));
}

bool Item::ReadShortForm(const Document& node, ReadContext&) {
    if (!node.IsScalar()) return false;
    const CountedId parsed = CountedId::Parse(node);
    Construct(parsed.id, parsed.WholeAmount(node));
    return true;
}

Ref<Item> Item::Empty() { return New<Item>(ItemDef::EMPTY_ITEM_ID, 0); }

Ref<Item> Item::Copy(const Ref<Item>& other) {
    // Made bare, since `Construct` would draw a new unique id and add a fresh durability.
    const Ref<Item> copy = NewBare<Item>();
    copy->id = other->id;
    copy->count = other->count;
    copy->uniqueId = other->uniqueId;
    copy->inventory = other->inventory;
    copy->inventorySize = other->inventorySize;
    copy->inventoryFillSize = other->inventoryFillSize;
    copy->ClonePropertiesOf(*other);
    return copy;
}

Ref<Item> Item::Split(int newPartCount, bool transferInternalData) {
    const auto complaint = [&] {
        // Reads `newPartCount` when called, so the warning must come before the count is cut, or
        // it would show the wrong number.
        return Format("Item.Split: incorrect splitting value: [{0}] for item [{1}]", newPartCount, id);
    };
    if (newPartCount < 1) {
        Log::Error(complaint());
        return Empty();
    }
    if (newPartCount > count) {
        Log::Warning(complaint());
        // Asking for 8 of 5 pieces gives a stack of 5 and leaves this one with 0.
        newPartCount = count;
    }

    const Ref<Item> piece = New<Item>(id, newPartCount);
    count -= newPartCount;
    if (transferInternalData) {
        piece->inventory = std::exchange(inventory, {});
        piece->inventorySize = inventorySize;
        // Replaces the fresh properties that the new stack was built with, such as full
        // durability, by those of this stack.
        piece->ClonePropertiesOf(*this);
        // The entries have left, so the old figure no longer holds; the new stack starts uncounted
        // as well.
        inventoryFillSize = NOT_COUNTED;
    }
    return piece;
}

bool Item::IsEmpty() const { return count < 1 || NamesNothing(id); }
bool Item::IsBag() const { return HasTrait(*this, &ItemDef::isBag); }
bool Item::IsSeed() const { return HasTrait(*this, &ItemDef::isSeed); }
bool Item::IsFertilizer() const { return HasTrait(*this, &ItemDef::isFertilizer); }

bool Item::IsStackable() const {
    const Ref<ItemDef> itemDef = Definition();
    return itemDef && itemDef->stackCount > 1;
}

std::string Item::ToString() const { return Format("{0}={1}", id, count); }

int Item::InventoryFillSize() {
    if (inventoryFillSize == NOT_COUNTED) CalculateInventoryFillSize();
    return inventoryFillSize;
}

// Only direct entries count: a bag takes one slot here however much it holds, and its own figure
// is renewed along the way.
void Item::CalculateInventoryFillSize() {
    inventoryFillSize = 0;
    for (const Ref<Item>& entry : inventory.Items()) {
        if (!entry->IsEmpty()) ++inventoryFillSize;
        if (entry->IsBag()) entry->CalculateInventoryFillSize();
    }
    if (HasProperty<TakeOnlySerializedItemProperty>() && HasProperty<AutoExpandSerializedItemProperty>()) {
        // The slots shrink to the entries still in use: with three entries, one of them at 0
        // pieces, the size becomes 2.
        inventorySize = inventoryFillSize;
    }
}

bool Item::IsInventoryEmpty() const {
    // Goes by the counts alone, so an entry without an id but with pieces still counts as content,
    // unlike in the fill size.
    return inventory.All([](const auto& entry) { return entry->count < 1; });
}

void Item::Sort(const Order& comesBefore) { inventory.Sort(comesBefore); }

bool Item::IsItemTheSameByUId(const Ref<Item>& item, const SGuid& guid) { return item->uniqueId == guid; }

bool Item::IsItemTheSameByItemId(const Ref<Item>& item, std::string_view itemId) { return item->id == itemId; }

bool Item::IsItemTheSameByGroupId(const Ref<Item>& item, std::string_view groupId) {
    const Ref<ItemDef> itemDef = item->Definition();
    return itemDef && itemDef->IsInGroup(groupId);
}

bool Item::IsItemTheSameByStarGroupId(const Ref<Item>& item, std::string_view starGroupId) {
    const List<Ref<ItemDef>>* variants = GameBalance::Me()->starGroupItemsCache.Find(starGroupId);
    return variants && variants->Contains(item->Definition());
}

int Item::GetItemsTotalCount(const List<Ref<Item>>& items) {
    return items.Sum([](const auto& item) { return item->count; });
}

OrderedMap<std::string, int> Item::SumById(const List<Ref<Item>>& items) {
    OrderedMap<std::string, int> piecesById;
    // Stacks of 2 planks, 1 stone and 3 planks give plank 5, then stone 1.
    for (const Ref<Item>& item : items) piecesById.GetOrAdd(item->id) += item->count;
    return piecesById;
}

// Each stack weighs the same whatever its count: 10 pieces of quality 1 and 1 piece of quality 3
// average 2.
float Item::GetQualityAverage(const List<Ref<Item>>& items) {
    if (items.IsEmpty()) return 0;
    return static_cast<float>(items.Sum(QualityOf)) / static_cast<float>(items.Count());
}

int Item::GetCraftStartTicksBonusValue(const List<Ref<Item>>& items) {
    // Qualities 3 and 1 give 2 + 0 = 2; a stack whose definition is gone takes one off.
    return items.Sum([](const Ref<Item>& item) { return QualityOf(item) - 1; });
}

void Item::ClonePropertiesOf(const Item& other) {
    // A property of the same class is replaced, and one that `other` lacks stays.
    for (const auto& [className, property] : other.properties) properties.Set(className, property->Clone());
    ForgetLonePieceRule();
}

void Item::StoreProperty(const std::type_info& type, const Ref<SerializedItemProperty>& property) {
    const std::string& className = TypeOf(type).Name();
    if (!properties.TryAdd(className, property)) Log::Warning("Item already has property of type {0}", className);
    ForgetLonePieceRule();
}

Ref<SerializedItemProperty> Item::FindProperty(const std::type_info& type) const {
    return properties.IsEmpty() ? nullptr : properties.GetOrDefault(TypeOf(type).Name());
}

bool Item::EraseProperty(const std::type_info& type) {
    ForgetLonePieceRule();
    return properties.Remove(TypeOf(type).Name());
}

void Item::OnIdChanged() { ForgetLonePieceRule(); }

int Item::CanAddItemCount(const Ref<Item>& sourceItem, int countToAdd) const {
    if (!sourceItem || sourceItem->IsEmpty() || sourceItem->id != id || !Definition()) return 0;
    // With 7 pieces in a stack of at most 10, asking for 5 gives 3. A stack that is over its limit
    // gives 0, not a negative number.
    return std::max(0, std::min(Definition()->stackCount - count, countToAdd));
}

int Item::CanAddItemCount(const Ref<Item>& sourceItem) const {
    return sourceItem ? CanAddItemCount(sourceItem, sourceItem->count) : 0;
}

bool Item::TryAddItem(const Ref<Item>& sourceItem) {
    // Added to itself, a stack would double and then be set to 0, losing all its pieces.
    if (sourceItem == this || !TryAddItemNoChangeSource(sourceItem)) return false;
    sourceItem->count = 0;
    return true;
}

bool Item::TryAddItemNoChangeSource(const Ref<Item>& sourceItem) {
    const int room = CanAddItemCount(sourceItem);
    // The test for no room comes first because it also covers a null source, whose count is read
    // next. At 7 of 10, a source of 3 goes in and one of 4 is refused whole. A stack that has run
    // down to 0 is not filled again.
    if (room == 0 || room != sourceItem->count || count == 0) return false;
    count += room;
    return true;
}

bool Item::TryAddItemPartial(const Ref<Item>& sourceItem) {
    const int room = CanAddItemCount(sourceItem);
    if (room == 0) return false;
    // At 8 of 10, a source of 5 gives 2 and keeps 3. Both counts change by the same amount, so no
    // piece is lost or doubled.
    count += room;
    sourceItem->count -= room;
    return true;
}

}  // namespace hollowmere

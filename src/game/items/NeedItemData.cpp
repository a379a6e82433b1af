/*
 * Describes how many pieces of an item, or of any item of a group, are needed, and sums such needs
 * up. The amount is kept as an expression, so it can depend on the world object passed to
 * GetCount. Setting a need through Construct or Reinitialize also looks its id up in the group
 * caches of the balance. That group type then decides whether the need leads to one definition or
 * to a list of them.
 */
#include "game/items/NeedItemData.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/items/CountedId.h"

namespace hollowmere {

namespace {

Ref<MireExpression> ParseCount(std::string_view text) {
    return MireExpression::ParseExpression<MireExpression>(text, PureValueType::Float);
}

std::string CountText(const NeedItemData& need) { return need.count ? need.count->ToString() : ""; }

List<int> StarQualities(const List<Ref<NeedItemData>>& needs) {
    List<int> qualities;
    for (const Ref<NeedItemData>& need : needs) {
        // Skipped before the lookup, because GetItemDef logs an error for a group.
        if (need->IsGroup()) continue;
        const Ref<ItemDef> definition = need->GetItemDef();
        if (definition && definition->qualityType == ItemDef::QualityType::Star) qualities.Add(definition->quality);
    }
    return qualities;
}

}  // namespace

REFLECT_ENUM(ItemGroup);

REFLECT(NeedItemData, Object) {
    FIELD(id);
    FIELD(count).PURE_VALUE(Float);
    FIELD(groupType);
    READ_WITH(ReadShortForm);
}

NeedItemData::NeedItemData() : count(New<MireExpression>()) {}

void NeedItemData::Construct(std::string needId, int pieces) { Reinitialize(std::move(needId), pieces); }

void NeedItemData::Construct(std::string needId, const Ref<MireExpression>& pieces) {
    Reinitialize(std::move(needId), pieces);
}

void NeedItemData::Reinitialize(std::string needId, int pieces) {
    // A plain number is turned into text and parsed, so every amount is held as an expression.
    Reinitialize(std::move(needId), ParseCount(std::to_string(pieces)));
}

void NeedItemData::Reinitialize(std::string needId, const Ref<MireExpression>& pieces) {
    id = std::move(needId);
    // A null amount becomes a blank expression, for which GetCount can fall back to 1.
    count = pieces ? pieces : New<MireExpression>();
    DetectGroupType();
}

void NeedItemData::DetectGroupType() {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return;
    // The star groups are asked first, so an id found in both caches counts as a star group. An id
    // in neither leaves the type as it was.
    if (balance->starGroupItemsCache.Contains(id)) {
        groupType = ItemGroup::Star;
    } else if (balance->groupItemsCache.Contains(id)) {
        groupType = ItemGroup::Common;
    }
}

bool NeedItemData::ReadShortForm(const Document& node, ReadContext&) {
    // Only a scalar is read as the short form; any other node is declined before a field has
    // changed.
    if (!node.IsScalar()) return false;
    const CountedId parsed = CountedId::Parse(node);
    id = parsed.id;
    count = ParseCount(parsed.amount);
    return true;
}

Ref<ItemDef> NeedItemData::GetItemDef() const {
    if (IsGroup()) {
        Log::Error("Need Item is a group! Can not get {0}", "ItemDef");
        return {};
    }
    // Kept after the first successful lookup. An id without a definition is looked up again on
    // each call.
    if (!itemDef) itemDef = GameBalance::Me()->GetDataOrNull<ItemDef>(id);
    return itemDef;
}

// An amount that is not a pure value also makes the need count as empty, even though GetCount
// could evaluate it.
bool NeedItemData::IsEmpty() const { return id.empty() || !count || !count->HasExpression() || !count->HasPureValue(); }

// A missing or blank amount means one piece, not none.
int NeedItemData::GetCount(const Ref<WgoData>& wgoData) const {
    return count && count->HasExpression() ? count->EvaluateInt(wgoData) : 1;
}

bool NeedItemData::TryGetGroupItemDefs(List<Ref<ItemDef>>& itemDefs) const {
    // Cleared before the group check, so the caller never keeps old entries after a false.
    itemDefs.Clear();
    if (!IsGroup()) return false;
    const Ref<GameBalance> balance = GameBalance::Me();
    const auto& groups = groupType == ItemGroup::Star ? balance->starGroupItemsCache : balance->groupItemsCache;
    return groups.TryGet(id, itemDefs);
}

// Gives the average, not the sum: qualities 1 and 2 come to 1.5. Each need weighs the same
// whatever its amount, and without star items the result is 0, which avoids a division by zero.
float NeedItemData::GetQualitySum(const List<Ref<NeedItemData>>& needs) {
    const List<int> qualities = StarQualities(needs);
    if (qualities.IsEmpty()) return 0;
    return static_cast<float>(qualities.Sum(std::identity{})) / static_cast<float>(qualities.Count());
}

// Quality 1 adds nothing: qualities 1, 2 and 3 give 0 + 1 + 2 = 3.
int NeedItemData::GetCraftStartTicksBonusValue(const List<Ref<NeedItemData>>& needs) {
    return StarQualities(needs).Sum([](int quality) { return quality - 1; });
}

// Needs for the same id are added up: 2 and 3 pieces with a multiplicator of 2 give 4 + 6 = 10.
OrderedMap<std::string, int> NeedItemData::SumById(const List<Ref<NeedItemData>>& needs, int multiplicator,
                                                   const Ref<WgoData>& wgoData) {
    OrderedMap<std::string, int> piecesById;
    for (const Ref<NeedItemData>& need : needs)
        piecesById.GetOrAdd(need->id) += multiplicator * need->GetCount(wgoData);
    return piecesById;
}

// Amounts are compared by their text, so two expressions that give the same number but are written
// differently are not equal.
bool NeedItemData::Equals(const Ref<NeedItemData>& other) const {
    return other && id == other->id && groupType == other->groupType && CountText(*this) == CountText(*other);
}

std::string NeedItemData::ToString() const { return Format("{0}={1}", id, CountText(*this)); }

}  // namespace hollowmere

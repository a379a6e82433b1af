/*
 * Reads output tables from YAML, rolls them into stacks and describes them for windows. ReadRows
 * sends each row through AddChanceOutputItem, which keeps plain rows apart from grouped ones, and
 * DetectStarGroups can then mark the star rows against the balance. A roll goes from
 * OutputItems::MakePreOutput through rows and groups to CutIntoStacks, and MakeOutput turns the
 * records into items. Star flags have to be set before rolling, since they decide which item id is
 * looked up. Previews roll neither chance nor amount.
 */
#include "game/items/OutputItems.h"

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/items/CountedId.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

// Width over height: a 128 by 64 sprite gives 2 and is big, while 96 by 64 gives exactly 1.5 and
// is not.
constexpr float BIG_ICON_ASPECT = 1.5f;

// Null and an empty expression both mean that the rule was left out; the constructor fills new
// rows with empty ones.
bool IsSet(const Ref<MireExpression>& rule) { return rule && rule->HasExpression(); }

Ref<MireExpression> ParseNumberRule(std::string_view text) {
    const auto rule = MireExpression::ParseExpression<MireExpression>(Strings::Trim(text), PureValueType::Float);
    return rule ? rule : New<MireExpression>();
}

// The fixed amount of a row, or else the least that it gives.
Ref<MireExpression> ShownAmount(const Ref<ChanceOutputItem>& row) {
    return IsSet(row->count) ? row->count : row->minValue;
}

// With a stack size of 10, an amount of 25 becomes records of 10, 10 and 5. An unknown id gives no
// records, and neither does an amount of zero or less.
List<Ref<ItemCount>> CutIntoStacks(const std::string& itemId, int amount) {
    List<Ref<ItemCount>> stacks;
    const Ref<ItemDef> definition = GameBalance::Me()->GetData<ItemDef>(itemId);
    if (!definition) return stacks;
    // A stack size of zero would keep the loop from ever ending, so one piece is the least.
    const int stackSize = std::max(1, definition->stackCount);
    for (int left = amount; left > 0; left -= stackSize) {
        stacks.Add(New<ItemCount>(definition, std::min(left, stackSize)));
    }
    return stacks;
}

}  // namespace

REFLECT(ChanceOutputItem, Object) {
    FIELD(id);
    FIELD(outputGroupId);
    FIELD(count).PURE_VALUE(Float);
    FIELD(minValue).PURE_VALUE(Float);
    FIELD(maxValue).PURE_VALUE(Float);
    FIELD(chance).PURE_VALUE(Float);
    FIELD(isStarGroup);
    READ_WITH(ReadShortForm);
}

REFLECT(GroupChanceOutputItem, Object) {
    FIELD(outputGroupId);
    FIELD(chanceItems);
}

REFLECT(OutputItems, Object) {
    FIELD(chanceOutputItems);
    FIELD(groupChanceOutputItems);
    READ_WITH(ReadRows);
}

void OutputPreview::Construct(std::string craft, std::string item, bool isStar, int pieces, int stars,
                              std::string icon) {
    craftId = std::move(craft);
    itemId = std::move(item);
    isStarOutput = isStar;
    count = pieces;
    quality = stars;
    customIconId = std::move(icon);
}

// A found definition is kept for later calls, while a failed lookup is tried again. A star group
// without cached variants falls back to the lookup by id.
Ref<ItemDef> OutputPreview::ResolveItemDef() const {
    if (itemDef || itemId.empty()) return itemDef;
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return {};
    if (isStarOutput) itemDef = balance->starGroupItemsCache.GetOrDefault(itemId).FirstOrDefault();
    if (!itemDef) itemDef = balance->GetDataOrNull<ItemDef>(itemId);
    return itemDef;
}

std::string OutputPreview::IconId() const {
    if (!customIconId.empty()) return customIconId;
    const Ref<ItemDef> definition = ResolveItemDef();
    return definition && !definition->iconId.empty() ? definition->iconId : craftId;
}

bool OutputPreview::IsBigItemOutput() const {
    if (!customIconId.empty() && EasySpritesCollection::Instance()->HasSprite(customIconId)) {
        const Vector2 size = EasySpritesCollection::Instance()->GetSprite(customIconId)->Size();
        return size.x / size.y > BIG_ICON_ASPECT;
    }
    const Ref<ItemDef> definition = ResolveItemDef();
    return definition && definition->itemSize == ItemSize::Big;
}

ChanceOutputItem::ChanceOutputItem()
    : count(New<MireExpression>()),
      minValue(New<MireExpression>()),
      maxValue(New<MireExpression>()),
      chance(New<MireExpression>()) {}

// For `plank=1..3 @ 0.25` the chance is cut off first, leaving `1..3`, which then splits into a
// minimum of 1 and a maximum of 3. A node that isn't a scalar returns false with nothing changed.
bool ChanceOutputItem::ReadShortForm(const Document& node, ReadContext&) {
    if (!node.IsScalar()) return false;
    const CountedId parsed = CountedId::Parse(node);
    id = parsed.id;
    // An `@` in the id means that a chance was written without an amount, as in `plank @ 0.25`.
    if (id.find('@') != std::string::npos) node.FailExpecting("id=amount before the chance");

    std::string_view amount = parsed.amount;
    if (const size_t at = amount.rfind(" @ "); at != std::string_view::npos) {
        chance = ParseNumberRule(amount.substr(at + 3));
        amount = amount.substr(0, at);
    }
    if (const size_t dots = amount.find(".."); dots != std::string_view::npos) {
        minValue = ParseNumberRule(amount.substr(0, dots));
        maxValue = ParseNumberRule(amount.substr(dots + 2));
    } else {
        count = ParseNumberRule(amount);
    }
    return true;
}

bool ChanceOutputItem::HasMinValueExpression() const { return IsSet(minValue); }

// A row without a chance rule always goes ahead. With a chance of 0.25, a roll of 0.2 or exactly
// 0.25 passes, and 0.3 gives nothing.
List<Ref<ItemCount>> ChanceOutputItem::MakePreOutput(const Ref<WgoData>& wgoData, float resultForQualityRoll) const {
    if (IsSet(chance)) {
        const float roll = Random::Range(0.0f, 1.0f);
        if (roll > chance->EvaluateFloat(wgoData)) return {};
    }
    return MakePreOutputAsGroupItem(wgoData, resultForQualityRoll);
}

// For a grouped row the chance has already served as a weight, so rolling it again would make the
// drawn row fail at times.
List<Ref<ItemCount>> ChanceOutputItem::MakePreOutputAsGroupItem(const Ref<WgoData>& wgoData,
                                                                float resultForQualityRoll) const {
    return MakePreOutputItemsListFromCount(RollAmount(wgoData), resultForQualityRoll, IsGardenGrowingCraft(wgoData));
}

// A set minimum takes precedence over `count`. Without a maximum the amount is the minimum itself,
// and a row with neither minimum nor count gives 0.
int ChanceOutputItem::RollAmount(const Ref<WgoData>& wgoData) const {
    if (!HasMinValueExpression()) return IsSet(count) ? count->EvaluateInt(wgoData) : 0;
    const int least = minValue->EvaluateInt(wgoData);
    const int most = IsSet(maxValue) ? maxValue->EvaluateInt(wgoData) : least;
    // The 1 is added because the integer range leaves out its upper bound: `1..3` draws from 1 up
    // to, but not including, 4. A maximum below the minimum is raised to it, so `5..2` gives 5.
    return Random::Range(least, std::max(least, most) + 1);
}

// Star rows need a quality: a result of 2 for the id `wheat` looks up `wheat:2`, and a result of 0
// yields nothing. The forced common rule yields the plain id whatever the quality.
List<Ref<ItemCount>> ChanceOutputItem::MakePreOutputItemsListFromCount(int amount, float resultForQualityRoll,
                                                                       bool forceCommonOutputRule) const {
    if (!isStarGroup || forceCommonOutputRule) {
        Log::Message("Made craft output as common item [{0}]", id);
        return CutIntoStacks(id, amount);
    }
    if (resultForQualityRoll == 0) return {};
    const int quality = Math::ToInt(resultForQualityRoll);
    const std::string variantId = Format("{0}:{1}", id, quality);
    Log::Message("Made Common craft output as star item [{0}] with quality [{1}]", variantId, quality);
    return CutIntoStacks(variantId, amount);
}

// Looks at the craft that is current on the object, so the output has to be rolled before that
// craft is replaced. A null along the way counts as no.
bool ChanceOutputItem::IsGardenGrowingCraft(const Ref<WgoData>& wgoData) {
    if (!wgoData || !wgoData->GetCraftComponent()) return false;
    const Ref<CraftElementBase> craft = wgoData->GetCraftComponent()->CurrentCraftElement();
    if (!craft || !craft->ParamsData()) return false;
    return craft->ParamsData()->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing;
}

float GroupChanceOutputItem::GetChanceSum(const Ref<WgoData>& wgoData) const {
    return chanceItems.Sum([&](const auto& row) { return row->chance->EvaluateFloat(wgoData); });
}

// With weights 1 and 3 the roll lies between 0 and 4: 0.8 draws the first row, 2.5 the second, and
// exactly 1 still the first. Chances are evaluated for the sum and again in the loop, so a rule
// whose value changes in between shifts the odds.
List<Ref<ItemCount>> GroupChanceOutputItem::MakePreOutput(const Ref<WgoData>& wgoData,
                                                          float resultForQualityRoll) const {
    const float roll = Random::Range(0.0f, GetChanceSum(wgoData));
    float weightSoFar = 0;
    for (const Ref<ChanceOutputItem>& row : chanceItems) {
        weightSoFar += row->chance->EvaluateFloat(wgoData);
        if (roll <= weightSoFar) return row->MakePreOutputAsGroupItem(wgoData, resultForQualityRoll);
    }
    return {};
}

bool OutputItems::ReadRows(const Document& node, ReadContext& context) {
    if (!node.IsScalar() && !node.IsList()) return false;
    chanceOutputItems.Clear();
    groupChanceOutputItems.Clear();
    const auto addRow = [&](const Document& source) {
        const Ref<ChanceOutputItem> row = New<ChanceOutputItem>();
        // The row has to be read before it is added, because its `outputGroupId` decides where it
        // goes.
        ReadInto(source, *row, context);
        AddChanceOutputItem(row);
    };
    if (node.IsScalar()) addRow(node);
    for (const Document& source : node) addRow(source);
    return true;
}

void OutputItems::Add(const Ref<ChanceOutputItem>& row, const Ref<GameBalance>& gameBalance) {
    if (!gameBalance) {
        Log::Error("Error adding chance output item. Current parsable Game balance is null.");
        return;
    }
    row->isStarGroup = gameBalance->starGroupItemsCache.Contains(row->id);
    AddChanceOutputItem(row);
}

// Groups stand in the order of their first rows. The group id is read when the row is added, so
// changing it on the row afterwards doesn't move the row.
void OutputItems::AddChanceOutputItem(const Ref<ChanceOutputItem>& row) {
    if (row->outputGroupId.empty()) {
        chanceOutputItems.Add(row);
        return;
    }
    auto group =
        groupChanceOutputItems.Find([&](const auto& known) { return known->outputGroupId == row->outputGroupId; });
    if (!group) {
        group = New<GroupChanceOutputItem>();
        group->outputGroupId = row->outputGroupId;
        groupChanceOutputItems.Add(group);
    }
    group->chanceItems.Add(row);
}

// The combined list is temporary, but its Refs lead to the table's own rows, so the flags stick.
// They are overwritten both ways, and `gameBalance` must not be null.
void OutputItems::DetectStarGroups(const Ref<GameBalance>& gameBalance) {
    List<Ref<ChanceOutputItem>> rows = chanceOutputItems;
    for (const Ref<GroupChanceOutputItem>& group : groupChanceOutputItems) rows.AddRange(group->chanceItems);
    for (const Ref<ChanceOutputItem>& row : rows) row->isStarGroup = gameBalance->starGroupItemsCache.Contains(row->id);
}

bool OutputItems::HasFirstChanceItemWithMinValueExpression() const {
    return !chanceOutputItems.IsEmpty() && chanceOutputItems.First()->HasMinValueExpression();
}

// Plain rows roll independently, so several or none may give something, while a group draws a
// single row. A craftable that is not a WgoData reaches the rules as null.
List<Ref<ItemCount>> OutputItems::MakePreOutput(const Ref<ICraftable>& craftable, float resultForQualityRoll) const {
    const Ref<WgoData> wgoData = As<WgoData>(craftable);
    List<Ref<ItemCount>> output;
    for (const auto& row : chanceOutputItems) output.AddRange(row->MakePreOutput(wgoData, resultForQualityRoll));
    for (const auto& group : groupChanceOutputItems)
        output.AddRange(group->MakePreOutput(wgoData, resultForQualityRoll));
    return output;
}

List<Ref<Item>> OutputItems::MakeOutput(const List<Ref<ItemCount>>& preOutputItems) {
    return preOutputItems.Map([](const auto& record) { return New<Item>(record->itemId, record->count); });
}

// The plain rows or, without any, the first row of each group.
List<Ref<ChanceOutputItem>> OutputItems::ShownRows() const {
    if (!chanceOutputItems.IsEmpty()) return chanceOutputItems;
    List<Ref<ChanceOutputItem>> rows;
    for (const Ref<GroupChanceOutputItem>& group : groupChanceOutputItems) {
        if (!group->chanceItems.IsEmpty()) rows.Add(group->chanceItems.First());
    }
    return rows;
}

Ref<OutputPreview> OutputItems::GetOutputPreview(std::string_view craftId, const Ref<WgoData>& wgoData) const {
    const Ref<ChanceOutputItem> row = ShownRows().FirstOrDefault();
    return row ? TryFormOutputPreview(craftId, row, wgoData) : nullptr;
}

// A range shows its minimum, so `plank=1..3` previews as 1 piece, and a row without an amount as
// 0. The quality is 0 for a star group and -1 for other rows.
Ref<OutputPreview> OutputItems::TryFormOutputPreview(std::string_view craftId, const Ref<ChanceOutputItem>& row,
                                                     const Ref<WgoData>& wgoData) {
    const Ref<MireExpression> amount = ShownAmount(row);
    const int pieces = IsSet(amount) ? amount->EvaluateInt(wgoData) : 0;
    return New<OutputPreview>(std::string(craftId), row->id, row->isStarGroup, pieces, row->isStarGroup ? 0 : -1);
}

std::string OutputItems::ToString() const {
    std::string text;
    for (const Ref<ChanceOutputItem>& row : ShownRows()) {
        if (!text.empty()) text += ';';
        const Ref<MireExpression> amount = ShownAmount(row);
        text += Format("{0}={1}", row->id, amount ? amount->ToString() : "");
    }
    return text;
}

}  // namespace hollowmere

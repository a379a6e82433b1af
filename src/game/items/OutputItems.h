#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class GameBalance;
class ICraftable;
class Item;
class ItemCount;
class ItemDef;
class MireExpression;
class WgoData;

// What windows show as the result of a craft.
class OutputPreview : public Object {
public:
    std::string craftId;
    std::string itemId;
    bool isStarOutput = false;
    int count = 0;
    int quality = 0;  // -1 for an item without stars
    std::string customIconId;

    void Construct(std::string craft, std::string item, bool isStar, int pieces, int stars, std::string icon = {});

    // The first variant stands for a star group.
    Ref<ItemDef> ResolveItemDef() const;
    std::string IconId() const;
    bool IsBigItemOutput() const;

private:
    mutable Ref<ItemDef> itemDef;
};

// One row of an output table. In YAML: `plank`, `plank=2`, `plank=1..3`, `plank=1..3 @ 0.25`, or the fields by name.
class ChanceOutputItem : public Object {
public:
    std::string id;             // of an item or a star group
    std::string outputGroupId;  // of the rows that share one, a single row is drawn
    Ref<MireExpression> count;
    Ref<MireExpression> minValue;
    Ref<MireExpression> maxValue;  // included
    Ref<MireExpression> chance;    // from 0 to 1; inside a group, a weight
    bool isStarGroup = false;

    ChanceOutputItem();

    bool HasMinValueExpression() const;

    List<Ref<ItemCount>> MakePreOutput(const Ref<WgoData>& wgoData, float resultForQualityRoll = 0) const;
    // Without the chance roll.
    List<Ref<ItemCount>> MakePreOutputAsGroupItem(const Ref<WgoData>& wgoData, float resultForQualityRoll = 0) const;
    List<Ref<ItemCount>> MakePreOutputItemsListFromCount(int amount, float resultForQualityRoll,
                                                         bool forceCommonOutputRule) const;
    static bool IsGardenGrowingCraft(const Ref<WgoData>& wgoData);

private:
    REFLECTED(ChanceOutputItem);
    bool ReadShortForm(const Document& node, ReadContext& context);
    int RollAmount(const Ref<WgoData>& wgoData) const;
};

// Rows of which exactly one is drawn, by weight.
class GroupChanceOutputItem : public Object {
public:
    std::string outputGroupId;
    List<Ref<ChanceOutputItem>> chanceItems;

    float GetChanceSum(const Ref<WgoData>& wgoData) const;
    List<Ref<ItemCount>> MakePreOutput(const Ref<WgoData>& wgoData, float resultForQualityRoll = 0) const;
};

// The output table of a craft or a death. In YAML: a list of rows, or a single short row.
class OutputItems : public Object {
public:
    List<Ref<ChanceOutputItem>> chanceOutputItems;
    List<Ref<GroupChanceOutputItem>> groupChanceOutputItems;

    void Add(const Ref<ChanceOutputItem>& row, const Ref<GameBalance>& gameBalance);
    void AddChanceOutputItem(const Ref<ChanceOutputItem>& row);
    // Sets `isStarGroup` of the rows that were read before the balance knew its groups.
    void DetectStarGroups(const Ref<GameBalance>& gameBalance);

    bool HasOutputItems() const { return !chanceOutputItems.IsEmpty() || !groupChanceOutputItems.IsEmpty(); }
    bool HasOutput() const { return HasOutputItems(); }
    bool HasFirstChanceItemWithMinValueExpression() const;

    // Rolls the table. No record is bigger than a stack.
    List<Ref<ItemCount>> MakePreOutput(const Ref<ICraftable>& craftable, float resultForQualityRoll = 0) const;
    static List<Ref<Item>> MakeOutput(const List<Ref<ItemCount>>& preOutputItems);

    // None for an empty table.
    Ref<OutputPreview> GetOutputPreview(std::string_view craftId, const Ref<WgoData>& wgoData = {}) const;
    static Ref<OutputPreview> TryFormOutputPreview(std::string_view craftId, const Ref<ChanceOutputItem>& row,
                                                   const Ref<WgoData>& wgoData);

    std::string ToString() const;

private:
    REFLECTED(OutputItems);
    bool ReadRows(const Document& node, ReadContext& context);
    List<Ref<ChanceOutputItem>> ShownRows() const;
};

}  // namespace hollowmere

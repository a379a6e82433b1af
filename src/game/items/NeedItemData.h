#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class ItemDef;
class MireExpression;
class WgoData;

enum class ItemGroup { None, Common, Star };

// One requirement of a craft, building or order: an item or a group of items, and how many.
// In YAML: `plank`, `plank=2`, `plank=EXPRESSION`, or the fields by name. The balance tells which ids are groups.
class NeedItemData : public Object {
public:
    std::string id;
    Ref<MireExpression> count;  // an empty one means 1
    ItemGroup groupType = ItemGroup::None;

    NeedItemData();
    void Construct(std::string needId, int pieces);
    void Construct(std::string needId, const Ref<MireExpression>& pieces);

    void Reinitialize(std::string needId, int pieces);
    void Reinitialize(std::string needId, const Ref<MireExpression>& pieces);
    // Sets `groupType` when the loaded balance knows the id as a group.
    void DetectGroupType();

    const std::string& Id() const { return id; }
    bool IsGroup() const { return groupType != ItemGroup::None; }
    // None, with an error, for a group.
    Ref<ItemDef> GetItemDef() const;
    // Also true when the count is more than a plain number.
    bool IsEmpty() const;

    int GetCount(const Ref<WgoData>& wgoData = {}) const;
    bool TryGetGroupItemDefs(List<Ref<ItemDef>>& itemDefs) const;

    // The mean quality of the star items among the needs.
    static float GetQualitySum(const List<Ref<NeedItemData>>& needs);
    static int GetCraftStartTicksBonusValue(const List<Ref<NeedItemData>>& needs);
    // The pieces asked of each id, in the order the ids first appear.
    static OrderedMap<std::string, int> SumById(const List<Ref<NeedItemData>>& needs, int multiplicator,
                                                const Ref<WgoData>& wgoData);

    bool Equals(const Ref<NeedItemData>& other) const;
    std::string ToString() const;

private:
    REFLECTED(NeedItemData);
    bool ReadShortForm(const Document& node, ReadContext& context);

    mutable Ref<ItemDef> itemDef;
};

}  // namespace hollowmere

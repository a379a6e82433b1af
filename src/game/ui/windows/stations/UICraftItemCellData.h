#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class ItemDef;
class MultiInventory;
class NeedItemData;
class WgoData;

// One need of a craft with the items that can meet it, and the one chosen.
class UICraftItemCellData : public Object {
public:
    void Construct(Ref<NeedItemData> need, Ref<hollowmere::MultiInventory> multiInventory, Callback<> onItemChanged,
                   float needDurability, std::string runes, Ref<hollowmere::WgoData> wgoData);
    // With `drawRunes`, the runes of the first alternative.
    void Construct(Ref<NeedItemData> need, Ref<hollowmere::MultiInventory> multiInventory, Callback<> onItemChanged,
                   float needDurability, bool drawRunes, Ref<hollowmere::WgoData> wgoData);

    void NextItem();
    void PrevItem();
    std::string GetRunesFromCurrentItem() const;
    bool HasVariantInInventory(const Ref<NeedItemData>& variant) const;
    void FillItemVariants(const Ref<NeedItemData>& need);
    // How many of the current item the stock holds; for a worn need, 1 when an item has durability enough.
    int HaveCount() const;
    bool IsDurabilityNeed() const { return needDurability > 0; }

    Ref<NeedItemData> currentItem;
    List<Ref<NeedItemData>> itemVariants;  // never empty once made
    float needDurability = 0;              // above 0 when the item is worn rather than consumed
    int currentItemIndex = 0;
    std::string runesStr;
    Ref<NeedItemData> initialItem;  // the need as the craft states it
    Callback<> OnItemChanged;
    Ref<hollowmere::MultiInventory> MultiInventory;
    Ref<hollowmere::WgoData> WgoData;

private:
    REFLECTED(UICraftItemCellData);

    void FormCraftItemCellDataForGroupItem(const Ref<NeedItemData>& groupNeed, const List<Ref<ItemDef>>& groupItems);
    void SelectVariant(int index);
};

}  // namespace hollowmere

#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ItemDef;

// The smallest and the largest of some whole numbers; empty until the first is added.
struct IntRange {
    int min = 0;
    int max = 0;
    bool has = false;

    void Add(int value);
    void Add(const IntRange& other);
};

// The numbers of an item's effect lines, each as a range over the qualities that one craft can yield. The first
// variant supplies every flag, picture and id.
struct ItemEffectRanges {
    IntRange quality;
    IntRange energy;  // what a tool costs, as a positive number
    IntRange talentBonus;
    IntRange damage;
    IntRange redSkulls;
    IntRange whiteSkulls;
    IntRange bagSizeX;
    IntRange bagSizeY;
    IntRange talentValue;
    IntRange whiteCollar;  // only from variants whose collar range is not empty
    IntRange redCollar;
    OrderedMap<std::string, IntRange> onUse;  // by resource type

    // The variants only when there are two or more that differ in nothing but numbers; else the item alone.
    static List<Ref<ItemDef>> ResolveItemEffectVariants(const Ref<ItemDef>& item, const List<Ref<ItemDef>>& variants);
    static bool AreNumericQualityVariants(const List<Ref<ItemDef>>& variants);
    static ItemEffectRanges Over(const List<Ref<ItemDef>>& variants);
    // The item's on-use resource types, each once, in the order of its table.
    static List<std::string> OnUseTypes(const Ref<ItemDef>& item);
};

}  // namespace hollowmere

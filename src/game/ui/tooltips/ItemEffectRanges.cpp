/*
 * Finds the span of each number in an item's effects over a list of quality variants.
 * ResolveItemEffectVariants picks the list: the variants when AreNumericQualityVariants finds that
 * they match apart from their numbers, else the lone item. Over then reads each listed item and
 * feeds its values into one IntRange per number. Over checks no entry for null, so its list must
 * hold real items.
 */
#include "game/ui/tooltips/ItemEffectRanges.h"

#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"

namespace hollowmere {

namespace {

constexpr char BODY_PART_GROUP[] = "bodypart";

// Order counts: the same strings in another order make the lists differ.
bool AreSameStrings(const List<std::string>& first, const List<std::string>& second) {
    if (first.Count() != second.Count()) return false;
    for (int index = 0; index < first.Count(); index++) {
        if (first[index] != second[index]) return false;
    }
    return true;
}

// A null entry on either side, even on both at the same index, makes the lists differ.
bool AreSamePerks(const List<Ref<PerkDef>>& first, const List<Ref<PerkDef>>& second) {
    if (first.Count() != second.Count()) return false;
    for (int index = 0; index < first.Count(); index++) {
        const Ref<PerkDef>& one = first[index];
        const Ref<PerkDef>& other = second[index];
        if (!one || !other) return false;
        // Two separate objects with the same id count as the same perk.
        if (one != other && one->id != other->id) return false;
    }
    return true;
}

// Compares the types as sets. OnUseTypes returns each type once, so equal counts plus containment
// one way prove equality: {a, b} matches {b, a}, while {a} against {a, b} fails on the count. The
// amounts are left out, since they may vary by quality.
bool AreSameResTypes(const Ref<ItemDef>& first, const Ref<ItemDef>& second) {
    const List<std::string> types = ItemEffectRanges::OnUseTypes(first);
    const List<std::string> otherTypes = ItemEffectRanges::OnUseTypes(second);
    if (types.Count() != otherTypes.Count()) return false;
    return types.All([&](const std::string& type) { return otherTypes.Contains(type); });
}

// Both items must be non-null. A new flag, picture or id that the effect lines show belongs in
// this list, because the first variant speaks for all of them.
bool SharesEverythingButNumbers(const Ref<ItemDef>& first, const Ref<ItemDef>& other) {
    return other->type == first->type && other->qualityIcon == first->qualityIcon && other->isTool == first->isTool &&
           other->isWeapon == first->isWeapon && other->isSeed == first->isSeed && other->isBag == first->isBag &&
           other->talentType == first->talentType && other->bodyLinkedPerk == first->bodyLinkedPerk &&
           other->CanBeUsed() == first->CanBeUsed() &&
           other->IsInGroup(BODY_PART_GROUP) == first->IsInGroup(BODY_PART_GROUP) &&
           AreSameStrings(other->talentIds, first->talentIds) &&
           AreSamePerks(other->GetPerksOnUse(), first->GetPerksOnUse()) && AreSameResTypes(first, other);
}

}  // namespace

void IntRange::Add(int value) {
    // The has flag keeps the initial zeros out of the result: adding 5 to an empty range gives
    // 5..5, not 0..5, and adding 3 after that gives 3..5.
    min = has ? Math::Min(min, value) : value;
    max = has ? Math::Max(max, value) : value;
    has = true;
}

void IntRange::Add(const IntRange& other) {
    // An empty range still holds 0 and 0, which would otherwise widen this one.
    if (!other.has) return;
    Add(other.min);
    Add(other.max);
}

List<Ref<ItemDef>> ItemEffectRanges::ResolveItemEffectVariants(const Ref<ItemDef>& item,
                                                               const List<Ref<ItemDef>>& variants) {
    if (variants.Count() >= 2 && AreNumericQualityVariants(variants)) return variants;
    return {item};
}

bool ItemEffectRanges::AreNumericQualityVariants(const List<Ref<ItemDef>>& variants) {
    if (variants.IsEmpty() || !variants.First()) return false;
    const Ref<ItemDef> first = variants.First();
    // Comparing with the first variant is enough, as the compared properties are plain equalities.
    // A list of one passes, so the caller checks for two or more.
    for (int index = 1; index < variants.Count(); index++) {
        if (!variants[index] || !SharesEverythingButNumbers(first, variants[index])) return false;
    }
    return true;
}

List<std::string> ItemEffectRanges::OnUseTypes(const Ref<ItemDef>& item) {
    List<std::string> types;
    for (const ExpressionGameRes& gain : item->gameResOnUse) types.AddUnique(gain.name);
    return types;
}

ItemEffectRanges ItemEffectRanges::Over(const List<Ref<ItemDef>>& variants) {
    ItemEffectRanges ranges;
    for (const Ref<ItemDef>& variant : variants) {
        ranges.quality.Add(variant->quality);
        // The sign is dropped per variant, before the range is built: -4 and -6 give 4..6.
        ranges.energy.Add(Math::Abs(Math::ToInt(variant->GetGameResOnUse("energy"))));
        ranges.talentBonus.Add(variant->talentBonus);
        // A variant without a damage expression counts as 0, so it can pull the minimum down to 0.
        ranges.damage.Add(variant->damage ? variant->damage->EvaluateInt() : 0);
        ranges.redSkulls.Add(variant->redSkulls);
        ranges.whiteSkulls.Add(variant->whiteSkulls);
        ranges.bagSizeX.Add(variant->bagSizeX);
        ranges.bagSizeY.Add(variant->bagSizeY);
        ranges.talentValue.Add(variant->talentValue);
        // Equal or reversed bounds mean no collar range and add nothing: variants with 1..3 and
        // 2..2 give 1..3.
        if (variant->whiteSkullsMinCollar < variant->whiteSkullsMaxCollar) {
            ranges.whiteCollar.Add(variant->whiteSkullsMinCollar);
            ranges.whiteCollar.Add(variant->whiteSkullsMaxCollar);
        }
        if (variant->redSkullsMinCollar < variant->redSkullsMaxCollar) {
            ranges.redCollar.Add(variant->redSkullsMinCollar);
            ranges.redCollar.Add(variant->redSkullsMaxCollar);
        }
        for (const std::string& type : OnUseTypes(variant)) {
            IntRange& range = ranges.onUse.GetOrAdd(type);
            // The sign is kept here, unlike for energy above. A variant that lacks a type adds no
            // zero to that type's range.
            range.Add(Math::ToInt(variant->GetGameResOnUse(type)));
        }
    }
    return ranges;
}

}  // namespace hollowmere

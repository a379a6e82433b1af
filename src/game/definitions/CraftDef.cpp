/*
 * Loads crafts, fills in what their rows leave out, and answers what a craft makes and how to show
 * it. FillDerivedFields runs after loading, and the preview code relies on the flags it sets.
 * Previews try the craft's outputs, then the items it adds to its object, then the crop of a
 * linked growing craft. Resulting items and boost runes are found on first use and kept in the
 * definition, so changes to the outputs or rune values after that are not picked up.
 */
#include "game/definitions/CraftDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/tooltips/Param.h"

namespace hollowmere {
namespace {

using DefinitionQueries::ItemsOf;
using DefinitionQueries::RowsOf;

// Kept apart from 0, which is a real quality: that of a plain crop.
constexpr int NO_QUALITY = -1;

// A definition with an empty id counts as no result, just like null.
bool HasId(const Ref<ItemDef>& item) { return item && !item->id.empty(); }

bool IsRune(std::string_view name) {
    return name == MireConsts::RUNE_RED || name == MireConsts::RUNE_GREEN || name == MireConsts::RUNE_BLUE;
}

// Types without a case give an empty prefix, which leaves the craft id whole when it is stripped.
std::string_view IdPrefixOf(AutopsyTypeCraft type) {
    switch (type) {
        case AutopsyTypeCraft::ExtractOrgan: return MireConsts::EXTRACT_ORGAN_CRAFT_PREFIX;
        case AutopsyTypeCraft::InsertOrgan: return MireConsts::INSERT_ORGAN_CRAFT_PREFIX;
        case AutopsyTypeCraft::ChangeOrgan: return MireConsts::CHANGE_ORGAN_CRAFT_PREFIX;
        case AutopsyTypeCraft::Embalm: return MireConsts::EMBALM_CRAFT_PREFIX;
        default: return {};
    }
}

void CollectPossibleResultingItemDefsFromOutput(const Ref<OutputItems>& items, List<Ref<ItemDef>>& result) {
    for (const Ref<ChanceOutputItem>& output : RowsOf(items)) result.AddRange(ItemsOf(output));
}

// Only the first need counts.
void CollectPossibleResultingItemDefsFromNeeds(const List<Ref<NeedItemData>>& needs, List<Ref<ItemDef>>& result) {
    result.AddRange(ItemsOf(needs.FirstOrDefault()));
}

}  // namespace

REFLECT_ENUM(TransferDestination);

REFLECT(CraftDef, CraftDefBase) {
    FIELD(skipQueue).AUTO_PARSE("skip_queue");
    FIELD(isAddToQueueDisabled).AUTO_PARSE("disable_add_to_queue");
    FIELD(bronzeLevel).AUTO_PARSE("bronze_level");
    FIELD(silverLevel).AUTO_PARSE("silver_level");
    FIELD(goldLevel).AUTO_PARSE("gold_level");
    FIELD(isNeedsUnlock).AUTO_PARSE("is_needs_unlock");
    FIELD(isOneTimeCraft).AUTO_PARSE("is_one_time_craft");
    FIELD(isForcedDifficultCraft).AUTO_PARSE("is_forced_difficult_craft");
    FIELD(isObjDestroyCraft).AUTO_PARSE("is_obj_destroy_craft");
    FIELD(isMulticraftDisabled).AUTO_PARSE("disable_multicraft");
    FIELD(doNotShowInTooltips).AUTO_PARSE("do_not_show_in_tooltips");
    FIELD(isConveyorCraft).AUTO_PARSE("is_conveyor_craft");
    FIELD(tabId).AUTO_PARSE("tab_id");
    FIELD(customItemTypeAction).AUTO_PARSE("custom_action");
    FIELD(transferDestinationStart).AUTO_PARSE("transfer_destination_start");
    FIELD(destinationItemStart).AUTO_PARSE("destination_item_start");
    FIELD(transferDestinationEnd).AUTO_PARSE("transfer_destination_end");
    FIELD(destinationItemEnd).AUTO_PARSE("destination_item_end");
    FIELD(transferNeedsToDestinationOnStart).AUTO_PARSE("transfer_needs_on_start");
    FIELD(transferNeedsToDestinationOnFinish).AUTO_PARSE("transfer_needs_on_finish");
    FIELD(needItemsDurabilityUse).AUTO_PARSE("use_dur_of_needs");
    FIELD(needItemsDurabilityUseIndex).AUTO_PARSE("use_dur_of_needs_idx");
    FIELD(durabilityUseItem);
    FIELD(hasDurabilityUseItem);
    FIELD(dropFromWgoItemsStart).AUTO_PARSE("drop_from_wgo_start");
    FIELD(dropFromWgoItemsEnd).AUTO_PARSE("drop_from_wgo_end");
    FIELD(autopsyTypeCraft).AUTO_PARSE("autopsy_type_craft");
    FIELD(autopsyItemId);
    FIELD(removeItemsFromWgo).AUTO_PARSE("remove_from_wgo");
    FIELD(techRed).AUTO_PARSE("tech_r").PURE_VALUE(Float);
    FIELD(techGreen).AUTO_PARSE("tech_g").PURE_VALUE(Float);
    FIELD(techBlue).AUTO_PARSE("tech_b").PURE_VALUE(Float);
    FIELD(replaceWgoId).AUTO_PARSE("replace_to_wgo");
    FIELD(transferDataOnReplace).AUTO_PARSE("transfer_data");
    FIELD(executeOnReplace).AUTO_PARSE("expression_on_replace");
    FIELD(worldFxOnReplace).AUTO_PARSE("fx_on_replace");
    FIELD(globalScriptOnCraftEnd).AUTO_PARSE("end_script");
    FIELD(customCraftResultIcon).AUTO_PARSE("custom_craft_result_icon").PURE_VALUE(String);
    FIELD(iconId);
    FIELD(onCraftAddQueueExpressions).AUTO_PARSE("on_craft_add_queue_expressions");
    FIELD(onCraftStartExpressions).AUTO_PARSE("on_craft_start_expressions");
    FIELD(onCraftEndExpressions).AUTO_PARSE("on_craft_end_expressions");
    FIELD(gameresPerSuccessfulProgress);
    FIELD(zombieSpeedItemModificators).AUTO_PARSE("zombie_speed_item_modificator");
    FIELD(description);
    // The derivation compares several fields, such as goldLevel with the crop marks, so it has to
    // wait until the whole row is in.
    AFTER_LOAD(FillDerivedFields);
}

// The flags are merged with |=, so one that is already true stays true. An empty description
// becomes a text key made from the id: "plank" gives "plank_d".
void CraftDef::FillDerivedFields() {
    if (description.empty()) description = id + "_d";
    // A gold level alone is not enough. Where there are crop marks, quality comes from them
    // through GetQualityForGardenProgressTick, so the craft is not marked as a star craft here.
    isStarCraft |= goldLevel > 0 && gameresPerSuccessfulProgress.IsEmpty();

    // The pocket flag must be settled first, because the next line reads it to keep pocket
    // extraction out of the ordinary autopsy crafts.
    isPocketExtractCraft |= autopsyTypeCraft == AutopsyTypeCraft::PocketExtract;
    isAutopsyCraft |= autopsyTypeCraft != AutopsyTypeCraft::None && !isPocketExtractCraft;
    // An item id given by the row wins. Otherwise it is what follows the type's prefix in the
    // craft id, so a prefix followed by "heart" gives "heart".
    if (isAutopsyCraft && autopsyItemId.empty())
        autopsyItemId = Strings::RemovePrefix(id, IdPrefixOf(autopsyTypeCraft));

    // The default index of -1 is no valid index, so durabilityUseItem then keeps its value. Index
    // 1 picks the second need. The flag below is always recomputed from the pointer, whatever the
    // row said.
    if (needItems.HasIndex(needItemsDurabilityUseIndex)) durabilityUseItem = needItems[needItemsDurabilityUseIndex];
    hasDurabilityUseItem = durabilityUseItem != nullptr;
}

// The Ref members still point to the original's objects, so changing an expression or the output
// items through the copy changes both. FillDerivedFields does not run here: the autopsy flags stay
// off although autopsyTypeCraft is kept.
Ref<CraftDef> CraftDef::Copy() const {
    const Ref<CraftDef> copy = new CraftDef(*this);
    copy->extensionNeedId.clear();
    copy->isAuto = false;
    copy->isAutopsyCraft = false;
    copy->isPocketExtractCraft = false;
    copy->fuelItemDefId.clear();
    copy->isAutoFinish = false;
    copy->autoFinishAutoCraft = false;
    copy->doNotShowInTooltips = false;
    copy->isConveyorCraft = false;
    copy->tabId.clear();
    copy->zombieSpeedItemModificators.Clear();
    // Without this, a copy that is given other outputs would go on answering with the original's
    // items and runes.
    copy->cachedResultingItemDef = nullptr;
    copy->cachedPossibleResultingItemDefs.Clear();
    copy->cachedBoostRunesAsVector3Int = {};
    return copy;
}

// Judged by the functions that the end expressions mention, not by autopsyTypeCraft: an Embalm
// craft that mentions neither gives false.
bool CraftDef::ConsumesEmbalmItem() const {
    return HasOnCraftEndFunction(AddZombieTechFunction) || HasOnCraftEndFunction(RespecZombieFunction);
}

bool CraftDef::HasOnCraftEndFunction(std::string_view functionName) const {
    return DefinitionQueries::MentionsFunction(onCraftEndExpressions, functionName);
}

std::string CraftDef::Description() const {
    std::string text = MireLocBase::L(description);
    if (!IsBoost()) return text;
    text += '\n';
    // Among the parameters a boost sets on its object, only the three runes are listed; others are
    // skipped without notice.
    for (const GameResAtom& value : addWgoParamsOnStart.GetList()) {
        if (IsRune(value.type)) text += Param::ToFormattedString(value, true);
    }
    return text;
}

// The first source that answers wins: the unknown-mix icon, the custom icon, the resulting item,
// then the preview. The unknown mix comes first so that no later source gives its result away. The
// string is empty if none answers.
std::string CraftDef::GetCraftResultIcon(const Ref<WgoData>& wgoData) {
    if (AlchemyMixDef::IsUnknownMixResult(id)) return GameConsts::Icons::UNKNOWN_MIX_ICON;
    if (std::string icon = customCraftResultIcon->Evaluate(wgoData); !icon.empty()) return icon;
    if (const Ref<ItemDef> result = TryGetResultingItemDef(false)) return result->iconId;
    const Ref<OutputPreview> preview = GetOutputPreviewFromItemsOrLinkedGrowing(wgoData);
    return preview ? preview->IconId() : "";
}

Ref<OutputPreview> CraftDef::GetOutputPreview(const Ref<WgoData>& wgoData) {
    Ref<OutputPreview> preview = GetOutputPreviewFromItemsOrLinkedGrowing(wgoData);
    if (!preview) preview = New<OutputPreview>(id, "", isStarCraft, 1, isStarCraft ? 0 : NO_QUALITY, id);

    if (std::string icon = customCraftResultIcon->Evaluate(wgoData); !icon.empty()) preview->customIconId = icon;
    // The false matters: with true, a craft that has no resulting item would ask for its preview
    // again from within TryGetResultingItemDef, and the two would call each other without end.
    const Ref<ItemDef> result = isStarCraft ? nullptr : TryGetResultingItemDef(false);
    if (result && result->qualityType == ItemDef::QualityType::Star) preview->quality = result->quality;

    // Comes last so that it overrides the icon, item and quality set above, any of which would
    // reveal the mix.
    if (AlchemyMixDef::IsUnknownMixResult(id)) {
        preview->customIconId = GameConsts::Icons::UNKNOWN_MIX_ICON;
        preview->itemId.clear();
        preview->quality = NO_QUALITY;
    }
    return preview;
}

// A fuel craft skips its ordinary outputs and is shown by what it adds to the object.
Ref<OutputPreview> CraftDef::GetOutputPreviewFromItems(const Ref<WgoData>& wgoData) {
    const Ref<OutputPreview> preview = isFuelCraft ? nullptr : CraftDefBase::GetOutputPreview(wgoData);
    return preview ? preview : addItemsToWgoOnFinish->GetOutputPreview(id, wgoData);
}

Ref<OutputPreview> CraftDef::GetOutputPreviewFromItemsOrLinkedGrowing(const Ref<WgoData>& wgoData) {
    const Ref<OutputPreview> preview = GetOutputPreviewFromItems(wgoData);
    return preview ? preview : TryGetLinkedGardenGrowingOutputPreview(wgoData);
}

Ref<OutputPreview> CraftDef::TryGetLinkedGardenGrowingOutputPreview(const Ref<WgoData>& wgoData) {
    if (!Strings::Contains(id, "_planting")) return {};
    const std::string growingId = Strings::Replace(id, "_planting", "_growing");
    const Ref<CraftDef> growing = GameBalance::Me()->gardenGrowingCrafts.GetOrDefault(growingId);
    const Ref<OutputPreview> crop = growing ? growing->GetOutputPreviewFromItems(wgoData) : nullptr;
    if (!crop) return {};
    return New<OutputPreview>(id, crop->itemId, crop->isStarOutput, crop->count, crop->quality, crop->customIconId);
}

Ref<ItemDef> CraftDef::FindResultingItemDef() const {
    // Once there is an output row, its first item is the answer even if that is null. The drops
    // and removals are tried only for a craft without output rows.
    if (const Ref<ChanceOutputItem> output = RowsOf(outputItems).FirstOrDefault())
        return ItemsOf(output).FirstOrDefault();
    const Ref<ItemDef> dropped = ItemsOf(dropFromWgoItemsEnd.FirstOrDefault()).FirstOrDefault();
    return dropped ? dropped : ItemsOf(removeItemsFromWgo.FirstOrDefault()).FirstOrDefault();
}

// Only a result with an id ends the search; a miss is looked for again on the next call. An item
// found through the preview stays cached, so later calls with false return it too.
Ref<ItemDef> CraftDef::TryGetResultingItemDef(bool tryGetFromPreview) {
    if (!HasId(cachedResultingItemDef)) cachedResultingItemDef = FindResultingItemDef();
    if (tryGetFromPreview && !HasId(cachedResultingItemDef)) {
        cachedResultingItemDef = GameBalance::Me()->GetDataOrNull<ItemDef>(GetOutputPreview()->itemId);
    }
    return cachedResultingItemDef;
}

List<Ref<ItemDef>> CraftDef::GetPossibleResultingItemDefs(bool tryGetFromPreview) {
    // A reference, so what is collected below stays in the cache. The sources are not merged: the
    // first that yields anything ends the search, and drops are ignored when the outputs gave
    // items. Once the list is filled, tryGetFromPreview has no effect.
    List<Ref<ItemDef>>& results = cachedPossibleResultingItemDefs;
    if (results.IsEmpty()) CollectPossibleResultingItemDefsFromOutput(outputItems, results);
    if (results.IsEmpty()) CollectPossibleResultingItemDefsFromNeeds(dropFromWgoItemsEnd, results);
    if (results.IsEmpty()) CollectPossibleResultingItemDefsFromNeeds(removeItemsFromWgo, results);
    if (results.IsEmpty()) {
        if (const Ref<ItemDef> result = TryGetResultingItemDef(tryGetFromPreview); HasId(result)) results.Add(result);
    }
    return results;
}

bool CraftDef::IsBoost() const { return id.ends_with(MireConsts::BOOST_CRAFT_POSTFIX); }

Vector3Int CraftDef::GetBoostRunesAsVector3Int() {
    // Red 2 and blue 1 give (2, 0, 1). Zero doubles as "not read yet", so a boost without runes is
    // simply read again on each call. Other crafts get zero.
    if (IsBoost() && cachedBoostRunesAsVector3Int == Vector3Int()) {
        cachedBoostRunesAsVector3Int = {addWgoParamsOnStart.GetInt(MireConsts::RUNE_RED),
                                        addWgoParamsOnStart.GetInt(MireConsts::RUNE_GREEN),
                                        addWgoParamsOnStart.GetInt(MireConsts::RUNE_BLUE)};
    }
    return cachedBoostRunesAsVector3Int;
}

std::string CraftDef::GetBoostRunesAsString() { return ItemDef::FormatRunes(GetBoostRunesAsVector3Int()); }

int CraftDef::GetQualityForGardenProgressTick(int tick) const {
    using namespace MireConsts;
    // The position in this list is the returned quality, so the order must stay from common (0) to
    // golden (3).
    static const List<std::string> CROPS_BY_QUALITY{GARDEN_COMMON_CROP_OUTPUT_KEY, GARDEN_BRONZE_CROP_OUTPUT_KEY,
                                                    GARDEN_SILVER_CROP_OUTPUT_KEY, GARDEN_GOLDEN_CROP_OUTPUT_KEY};
    for (const GameResPerProgress& mark : gameresPerSuccessfulProgress.Items()) {
        if (mark.sucessfulProgressTick != tick) continue;
        // The lowest quality with an amount above 0 wins: a mark holding both bronze and silver
        // gives 1. A mark without any of the four crops does not end the search, since another
        // mark may share the tick.
        const int quality =
            CROPS_BY_QUALITY.FindIndex([&](const std::string& crop) { return mark.gameRes.Get(crop) > 0; });
        if (quality >= 0) return quality;
    }
    return NO_QUALITY;
}

}  // namespace hollowmere

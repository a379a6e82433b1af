/*
 * Maps content rows onto the craft base class and its survey and sermon kinds, then works out
 * values that the rows leave implicit. The reflection blocks pair fields with row keys. For
 * surveys a hook after loading fills in what is studied, while SetIsFuelRelated looks up items and
 * stations and so needs a balance that can already answer by id. Output previews differ by kind:
 * the base class asks its output items on each call, whereas surveys and sermons build one preview
 * on the first request and keep it.
 */
#include "game/definitions/CraftDefBase.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SermonDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/OutputItems.h"
#include "game/progression/PerkData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/windows/character/PerkWidgetData.h"

namespace hollowmere {

using DefinitionQueries::ItemsOf;

REFLECT_ENUM(AutopsyTypeCraft);

REFLECT(CraftDefBase, BalanceBaseObject) {
    FIELD(craftsIn).AUTO_PARSE("crafts_in");
    FIELD(extensionNeedId).AUTO_PARSE("need_extension");
    FIELD(isAuto).AUTO_PARSE("is_auto");
    FIELD(isHidden).AUTO_PARSE("is_hidden");
    FIELD(needItems).AUTO_PARSE("need_item");
    FIELD(needItemsFromWgo).AUTO_PARSE("needs_from_wgo");
    // This flag and the four below it have no row key here. isFuelCraft, for one, is set by
    // SetIsFuelRelated.
    FIELD(haveStarCraftOutput);
    FIELD(isStarCraft);
    FIELD(isFuelCraft);
    FIELD(isAutopsyCraft);
    FIELD(isPocketExtractCraft);
    FIELD(duration).AUTO_PARSE("duration");
    FIELD(energyPerTick).AUTO_PARSE("energy");
    FIELD(insanityPerTick).AUTO_PARSE("insanity");
    FIELD(insanityLock).AUTO_PARSE("insanity_lock");
    // The row key is "difficulty" although the field is talentLock, so search for both names when
    // changing either.
    FIELD(talentLock).AUTO_PARSE("difficulty");
    FIELD(isAutoFinish).AUTO_PARSE("is_auto_finish");
    FIELD(linkedPerks).AUTO_PARSE("linked_perks");
    FIELD(outputItems).AUTO_PARSE("out_item");
    FIELD(setWgoParamsOnStart).AUTO_PARSE("set_out_param_on_start_to_wgo");
    FIELD(setWgoParamsOnFinish).AUTO_PARSE("set_out_param_on_finish_to_wgo");
    FIELD(addWgoParamsOnStart).AUTO_PARSE("add_out_param_on_start_to_wgo");
    FIELD(addWgoParamsOnFinish).AUTO_PARSE("add_out_param_on_finish_to_wgo");
    FIELD(addItemsToWgoOnStart).AUTO_PARSE("add_items_to_wgo_on_start");
    FIELD(addItemsToWgoOnFinish).AUTO_PARSE("add_items_to_wgo_on_finish");
    FIELD(autoFinishAutoCraft);
}

// Each craft starts with its own empty holders, so the methods below can use them without a null
// check even when a row names no outputs.
CraftDefBase::CraftDefBase()
    : outputItems(New<OutputItems>()),
      addItemsToWgoOnStart(New<OutputItems>()),
      addItemsToWgoOnFinish(New<OutputItems>()) {}

// The id is filled in by SetIsFuelRelated and only when that finds a fuel, so check isFuelCraft
// before asking.
Ref<ItemDef> CraftDefBase::FuelItemDef() const { return GameBalance::Me()->GetData<ItemDef>(fuelItemDefId); }

Ref<OutputPreview> CraftDefBase::GetOutputPreview(const Ref<WgoData>& wgoData) {
    return outputItems->GetOutputPreview(id, wgoData);
}

// Looks only at what the craft adds to its station on finish. The first fuel wins, plain rows
// before grouped ones: with outputs ash, coal and oil, of which the last two are fuels, coal
// becomes the fuel item. A repeated call recomputes isFuelCraft, but the mark on a station is
// never taken back here.
void CraftDefBase::SetIsFuelRelated() {
    const Ref<GameBalance> balance = GameBalance::Me();
    const auto isFuel = [&](const Ref<ChanceOutputItem>& output) {
        // An output id can name a star group instead of an item, so a failed lookup is normal and
        // counts as not being fuel.
        const Ref<ItemDef> item = balance->GetDataOrNull<ItemDef>(output->id);
        return item && item->isFuel;
    };
    const Ref<ChanceOutputItem> fuel = DefinitionQueries::RowsOf(addItemsToWgoOnFinish).Find(isFuel);
    isFuelCraft = fuel != nullptr;
    if (!fuel) return;

    fuelItemDefId = fuel->id;
    for (const std::string& stationId : craftsIn) {
        // An unknown station is logged and passed over, so that the remaining stations still get
        // their mark.
        if (const Ref<WGODef> station = balance->GetDataOrNull<WGODef>(stationId)) {
            station->isFuelContainer = true;
        } else {
            Log::Error("CraftDef [{}]. Can not find craft's in wgo [{}].", id, stationId);
        }
    }
}

REFLECT(SurveyDef, CraftDefBase) {
    FIELD(surveyedAtStart).AUTO_PARSE("surveyed_at_start");
    FIELD(onCraftEndExpressions).AUTO_PARSE("on_craft_end_expressions");
    FIELD(techRed).AUTO_PARSE("tech_r");
    FIELD(techGreen).AUTO_PARSE("tech_g");
    FIELD(techBlue).AUTO_PARSE("tech_b");
    FIELD(isOneTimeCraft);
    FIELD(isScienceFuelCraft);
    AFTER_LOAD(FillDerivedFields);
}

// A row may leave out what it surveys if its id says so: the prefix followed by "wood" yields a
// need for "wood". Needs given in the row win, and an id without the prefix adds nothing.
void SurveyDef::FillDerivedFields() {
    if (needItems.IsEmpty() && id.starts_with(ID_PREFIX)) {
        // Made bare: constructing a need asks the balance, which is still being read.
        const Ref<NeedItemData> surveyed = NewBare<NeedItemData>();
        surveyed->id = Strings::RemovePrefix(id, ID_PREFIX);
        needItems.Add(surveyed);
    }
    // The OR keeps a flag that is already true. A survey that is not a science fuel craft always
    // becomes one-time; a science fuel craft keeps the value it had.
    isOneTimeCraft |= !isScienceFuelCraft;
}

// The need's group type decides the match: a common group accepts its members, no group demands
// the exact item id, and whatever remains is treated as a star group. A null item or a survey
// without a need matches nothing, so callers may pass the result of a failed lookup.
bool SurveyDef::IsSurveyForItem(const Ref<ItemDef>& itemDef) const {
    const Ref<NeedItemData> surveyed = SurveyedItem();
    if (!itemDef || !surveyed) return false;
    if (surveyed->groupType == ItemGroup::Common) return itemDef->IsInGroup(surveyed->id);
    if (surveyed->groupType == ItemGroup::None) return itemDef->id == surveyed->id;
    return itemDef->qualityType == ItemDef::QualityType::Star && itemDef->StarGroupId() == surveyed->id;
}

List<Ref<ItemDef>> SurveyDef::GetSurveyedItemDefs() const { return ItemsOf(SurveyedItem()); }

// The world object is ignored, which is why one kept preview can serve every caller. The icon
// comes from the item that the id names, else from the first surveyed item, else from the id
// itself, as "i_wood" for "wood".
Ref<OutputPreview> SurveyDef::GetOutputPreview(const Ref<WgoData>&) {
    if (outputPreview) return outputPreview;
    const std::string itemId = Strings::Replace(id, ID_PREFIX, "");
    Ref<ItemDef> shown = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
    // A survey of a group has no single item behind its id, so the group's first item lends its
    // icon.
    if (!shown) shown = GetSurveyedItemDefs().FirstOrDefault();
    outputPreview = New<OutputPreview>(id, "", false, 1, -1, shown ? shown->iconId : "i_" + itemId);
    return outputPreview;
}

REFLECT(SermonDef, CraftDefBase) {
    FIELD(minParishioners).AUTO_PARSE("min_parishioners");
    FIELD(sermonDifficulty).AUTO_PARSE("sermon_difficulty");
    FIELD(baseFaithReward).AUTO_PARSE("base_reward_faith");
    FIELD(baseMoneyReward).AUTO_PARSE("base_reward_money");
    FIELD(successRewardBuff).AUTO_PARSE("success_reward_buff");
    FIELD(successRewardItem).AUTO_PARSE("success_reward_item");
    FIELD(successRewardCemeteryFaith).AUTO_PARSE("success_reward_cemetery_faith");
    FIELD(successRewardCemeteryMoney).AUTO_PARSE("success_reward_cemetery_money");
    FIELD(successRewardChurchFaith).AUTO_PARSE("success_reward_church_faith");
    FIELD(successRewardChurchMoney).AUTO_PARSE("success_reward_church_money");
    FIELD(successRewardSmileFaith).AUTO_PARSE("success_reward_smile_faith");
    FIELD(successRewardSmileMoney).AUTO_PARSE("success_reward_smile_money");
    FIELD(prayIcon).AUTO_PARSE("pray_icon");
    FIELD(prayOnEndExpressions).AUTO_PARSE("pray_on_end_expression");
}

REFLECT(SermonConfigDef, BalanceBaseObject) {
    FIELD(curWorldZoneId).AUTO_PARSE("cur_zone_id");
    FIELD(attachedWorldZoneId).AUTO_PARSE("attached_zone_id");
    FIELD(rewardBoxId).AUTO_PARSE("reward_box_id");
}

SermonDef::SermonDef() : successRewardItem(New<OutputItems>()) {}

Ref<Sprite> SermonDef::PrayIcon() const {
    return EasySpritesCollection::Instance()->GetSprite(prayIcon, "i_b_base_act");
}

Ref<OutputPreview> SermonDef::GetOutputPreview(const Ref<WgoData>&) {
    if (!outputPreview) outputPreview = New<OutputPreview>(id, "", false, 1, -1);
    return outputPreview;
}

// Returns null for a sermon without a buff. Once built, the widget data is kept, so a later change
// of successRewardBuff does not reach it.
Ref<PerkWidgetData> SermonDef::GetBuffWidgetData() {
    if (!perkWidgetData && !successRewardBuff.empty()) {
        perkWidgetData = New<PerkWidgetData>(New<PerkData>(successRewardBuff), true);
    }
    return perkWidgetData;
}

}  // namespace hollowmere

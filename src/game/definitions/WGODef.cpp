/*
 * Ties the fields of object, structure and zone definitions to their names in the game data, and
 * holds the methods that need the complete types behind their references. A WGODef is constructed
 * with empty helper objects, has its fields loaded, and then gets its flags from
 * FillDerivedFields. Methods such as ResolveAssetId read those flags, so they give proper answers
 * only after that step. Lookups of other definitions go by id through GameBalance at the time of
 * the call, while WSODef keeps its replacement config once found.
 */
#include "game/definitions/WGODef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WSODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/fights/agents/HPAction.h"
#include "game/items/ItemFilter.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/world/interactions/CustomInteraction.h"
#include "game/world/objects/ConstructorPartReplacementService.h"

namespace hollowmere {

REFLECT_ENUM(WGODef::InteractionType);
REFLECT_ENUM(WGODef::QualityDisplayType);
REFLECT_ENUM(WGODef::ForceSetNavigationHoleType);
REFLECT_ENUM(WGODef::ZombieOperatorType);

REFLECT(ToolAction) { FIELD(actionableTool).ShortForm(); }

REFLECT(WgoGroupDef, BalanceBaseObject) {}

REFLECT(WGODef, BalanceBaseObject) {
    FIELD(customVisualId).AUTO_PARSE("custom_visual_id");
    // The expressions that yield an id are marked String; masteryLock and quality are marked
    // Float.
    FIELD(customAssetId).AUTO_PARSE("custom_asset_id").PURE_VALUE(String);
    FIELD(zombieRollDataId).AUTO_PARSE("zombie_roll_data_id");
    FIELD(interactionType).AUTO_PARSE("interaction_type");
    FIELD(customInteraction);
    FIELD(customInteraction2);
    FIELD(autocraftTickDuration).AUTO_PARSE("autocraft_tick_duration");
    FIELD(attachedWorkbenchExtensionIds).AUTO_PARSE("attached_workbenches");
    FIELD(wgoGroup).AUTO_PARSE("wgo_group");
    FIELD(attachedScript).AUTO_PARSE("attached_script");
    FIELD(teleportDestinationWgoIds);
    FIELD(toolAction);
    FIELD(inventorySize).AUTO_PARSE("inventory_size");
    FIELD(startItems).AUTO_PARSE("start_items");
    FIELD(inventoryWhiteList);
    FIELD(inventoryBlackList);
    FIELD(emptyCellStackCount).AUTO_PARSE("empty_cell_stack_count");
    FIELD(craftInventorySize).AUTO_PARSE("craft_inventory_size");
    FIELD(hp).AUTO_PARSE("hp");
    FIELD(startHpValue).AUTO_PARSE("start_hp_val");
    FIELD(hpAction).AUTO_PARSE("run_le_on_hp_reached");
    FIELD(playerHpActivityMod).AUTO_PARSE("player_hp_activity_mod");
    FIELD(hasInfiniteHp).AUTO_PARSE("dev_inf_hp");
    FIELD(masteryLock).AUTO_PARSE("mastery_lock").PURE_VALUE(Float);
    FIELD(noMasteryLock);
    FIELD(energyPerTick).AUTO_PARSE("energy");
    FIELD(insanityPerTick).AUTO_PARSE("insanity");
    FIELD(worldFxOnHpActionTick);
    FIELD(sfxOnActionTick).AUTO_PARSE("sfx_on_action_tick");
    FIELD(worldFxOnHpActionSize);
    FIELD(worldFxOnHpFirstHit);
    FIELD(worldFxOnHpFirstHitActionSize);
    FIELD(replaceToWgoOnDie).AUTO_PARSE("replace_to_wgo_on_die").PURE_VALUE(String);
    FIELD(reviveOnDie).AUTO_PARSE("revive_on_die");
    FIELD(transferDataToNewWgo).AUTO_PARSE("transfer_data");
    FIELD(deathChanceItems).AUTO_PARSE("drop_res_on_die");
    FIELD(dropInventoryOnDeath).AUTO_PARSE("drop_inventory_on_death");
    FIELD(executeOnDeath).AUTO_PARSE("expression_on_die");
    FIELD(executeOnReplace).AUTO_PARSE("expression_on_replace");
    FIELD(repResName).AUTO_PARSE("rep_gameres");
    FIELD(portrait).AUTO_PARSE("portrait_asset_id");
    FIELD(usePortraitInDialogues).AUTO_PARSE("use_portrait_in_dialogues");
    FIELD(techRed).AUTO_PARSE("tech_r");
    FIELD(techGreen).AUTO_PARSE("tech_g");
    FIELD(techBlue).AUTO_PARSE("tech_b");
    FIELD(inspirationOnDeath).AUTO_PARSE("inspiration_on_die");
    FIELD(talent).AUTO_PARSE("talent");
    FIELD(worldFxOnDie);
    FIELD(sfxOnDie).AUTO_PARSE("sfx_on_die");
    FIELD(getFxOnDieSizeFromBuildCollider);
    FIELD(fxOnDieSize);
    FIELD(customDeathTime);
    FIELD(qualityDisplayType).AUTO_PARSE("quality_display_type");
    FIELD(quality).AUTO_PARSE("quality").PURE_VALUE(Float);
    FIELD(townQuality).AUTO_PARSE("town_quality");
    FIELD(considerInventoryQuality).AUTO_PARSE("add_inventory_quality");
    FIELD(devLabelStr).AUTO_PARSE("dev_label");
    FIELD(isMovable).AUTO_PARSE("movable");
    FIELD(canInsertZombie).AUTO_PARSE("can_insert_zombie");
    FIELD(zombieOperatorType).AUTO_PARSE("zombie_operator_type");
    FIELD(forceSetNavigationHoleType).AUTO_PARSE("force_make_nav_hole");
    FIELD(conveyorType).AUTO_PARSE("conveyor_type");
    FIELD(conveyorConnectorsSetup).AUTO_PARSE("conveyor_connectors_setup");
    FIELD(npcLifeSimGroup).AUTO_PARSE("npc_life_sim_group");
    FIELD(npcLifeSimHome).AUTO_PARSE("npc_life_sim_home");
    FIELD(fuelItemId).AUTO_PARSE("fuel_item_id");
    FIELD(fuelItemId2).AUTO_PARSE("fuel_item_id2");
    FIELD(refToOtherWgoInventory).AUTO_PARSE("ref_to_other_wgo_inventory");
    FIELD(craftIconId).AUTO_PARSE("craft_icon");
    FIELD(craftIconColor).AUTO_PARSE("craft_icon_color");
    FIELD(isAutoCrafter);
    FIELD(voiceId);
    // This flag, hasCustomAssetId and hasRefToOtherWgoInventory are assigned afresh by
    // FillDerivedFields, so a value loaded for them does not last. isFuelContainer is not
    // recomputed there and keeps what was loaded.
    FIELD(hasCustomVisualId);
    FIELD(hasCustomAssetId);
    FIELD(isFuelContainer);
    FIELD(hasRefToOtherWgoInventory);
    FIELD(openInMultiInventory).AUTO_PARSE("open_in_multi_inventory");
    AFTER_LOAD(FillDerivedFields);
}

// The header only forward declares these types, so their objects are made here, where the types
// are complete. The MireExpression members can be made in the header, which includes that type.
// Starting with real objects lets FillDerivedFields use hpAction without a null check.
WGODef::WGODef()
    : customInteraction(New<CustomInteraction>()),
      customInteraction2(New<CustomInteraction>()),
      inventoryWhiteList(New<WhiteListItemFilter>()),
      inventoryBlackList(New<BlackListItemFilter>()),
      hpAction(New<HPAction>()),
      deathChanceItems(New<OutputItems>()) {}

void WGODef::FillDerivedFields() {
    hasCustomVisualId = !customVisualId.empty();
    // An expression object exists by default, so a non-null reference alone does not mean that an
    // asset id was given.
    hasCustomAssetId = customAssetId && customAssetId->HasExpression();
    hasRefToOtherWgoInventory = !refToOtherWgoInventory.empty();
    // The |= keeps a true that came from the data: a definition with a talent can still opt out of
    // the lock, and one without a talent has no lock in any case.
    noMasteryLock |= talent.empty();
    // A loaded true stays here as well; otherwise the action counts as valid once it has an
    // expression to run.
    hpAction->isValidAction |= hpAction->expression && hpAction->expression->HasExpression();
}

Ref<ItemDef> WGODef::FuelItemDef() const { return GameBalance::Me()->GetData<ItemDef>(fuelItemId); }

Ref<ItemDef> WGODef::FuelItemDef2() const { return GameBalance::Me()->GetData<ItemDef>(fuelItemId2); }

Ref<Sprite> WGODef::Portrait() const {
    return EasySpritesCollection::Instance()->GetSprite(portrait, "portrait_icon_hero");
}

// Without an expression the lock is 1. noMasteryLock is not looked at here, so a caller that cares
// about it must test it separately.
int WGODef::MasteryLock() const { return masteryLock->HasExpression() ? masteryLock->EvaluateInt() : 1; }

// The fallback is used in two cases: when the definition has no custom expression, and when the
// expression gives an empty string for this object. So an expression can name an asset for some
// objects and leave the rest to the caller's id.
std::string WGODef::ResolveAssetId(std::string_view fallbackId, const Ref<WgoData>& wgoData) const {
    const std::string assetId = hasCustomAssetId ? customAssetId->Evaluate(wgoData) : "";
    return assetId.empty() ? std::string(fallbackId) : assetId;
}

// Tries the suffixes in the order listed and stops at the first hit: for id "bench" that is
// "bench_p", then "bench_s", "bench_cp" and "bench_fp". If several exist, the earliest wins, so
// reordering the list can change the result. The argument is overwritten on each try and is null
// when this returns false.
bool WGODef::TryGetBuildingDefForWgo(Ref<BuildingDef>& buildingDef) const {
    for (const char* suffix : {"_p", "_s", "_cp", "_fp"}) {
        buildingDef = GameBalance::Me()->GetDataOrNull<BuildingDef>(id + suffix);
        if (buildingDef) return true;
    }
    return false;
}

REFLECT(WSODef, BalanceBaseObject) {
    FIELD(replacementConfigId).AUTO_PARSE("replacement_config_id");
    FIELD(townQuality).AUTO_PARSE("town_quality");
}

// Looks the config up on the first call and keeps it, which is why the method is not const. An
// empty id gives null without asking the service. A null answer is not remembered, so the next
// call asks again; a found config stays even if replacementConfigId changes later.
Ref<ConstructorPartReplacementConfig> WSODef::ReplacementConfig() {
    if (!cachedReplacementConfig && !replacementConfigId.empty()) {
        cachedReplacementConfig = ConstructorPartReplacementService::GetReplacementConfig(replacementConfigId);
    }
    return cachedReplacementConfig;
}

REFLECT_ENUM(WorldZoneDef::DisplayType);

// There is no AFTER_LOAD step here: a zone definition is used just as it was loaded.
REFLECT(WorldZoneDef, BalanceBaseObject) {
    FIELD(builderId).AUTO_PARSE("builder_id");
    FIELD(hasCustomQualityZones).AUTO_PARSE("has_custom_quality_zones");
    FIELD(displayType).AUTO_PARSE("display_type");
    FIELD(qualityIcon).AUTO_PARSE("quality_icon");
    FIELD(buildDeskIcon).AUTO_PARSE("build_desk_icon");
    FIELD(stringFormat).AUTO_PARSE("string_format");
    FIELD(porterStartPoint).AUTO_PARSE("porter_start_point");
    FIELD(porterEndPoint).AUTO_PARSE("porter_end_point");
    FIELD(onEnterExpressions).AUTO_PARSE("on_enter_expressions");
    FIELD(onExitExpressions).AUTO_PARSE("on_exit_expressions");
    FIELD(expressionsOnMaxQualityIncreased).AUTO_PARSE("expressions_on_max_quality_increased");
}

}  // namespace hollowmere

/*
 * Gathers the string ids by which code refers to icons, world objects, item groups, crafts and
 * hints, split into namespaces by kind. The values have to match the ids in the content data
 * exactly, so changing one here means changing the data too. ItemDef, for instance, compares the
 * group ids with the groups of an item to set its flags. Each constant is inline, so all source
 * files that include it share one object.
 */
#pragma once

#include "game/Prelude.h"

// Ids of content that the code names.
namespace hollowmere::GameConsts {

namespace Icons {
// Has the same "i_" start that ItemDef::FillDerivedFields puts before a star group id to make a
// default icon.
inline constexpr char PLACEHOLDER_ITEM_ICON[] = "i_placeholder";
inline constexpr char PLACEHOLDER_BODY_ICON[] = "i_body";
inline constexpr char PLACEHOLDER_CRAFT_RESULT_ICON[] = "i_b_blueprint_placeholder";
inline constexpr char UNKNOWN_MIX_ICON[] = "i_slot-question";
// Ends in an underscore, so a suffix can be appended directly.
inline constexpr char STAR_ICON_PREFIX[] = "item_star_";
// ItemDef draws the white and red skull counts of an item with this icon and the next one, through
// UIExtensions::FontIcon.
inline constexpr char WHITE_SKULL_ICON[] = "skull";
inline constexpr char RED_SKULL_ICON[] = "rskull";
inline constexpr char WREATH_ICON[] = "wr";
inline constexpr char WREATH_ICON_RED[] = "wr_red";
inline constexpr char TIME_PARAM_ICON[] = "icon_time";
inline constexpr char STAR_PARAM_ICON[] = "icon_star";
inline constexpr char INSPIRATION_HINT_ICON[] = "hint_inspiration";
inline constexpr char ENERGY_HINT_ICON[] = "energy";
inline constexpr char INSANITY_HINT_ICON[] = "insanity";
inline constexpr char INSANITY_LOCK_HINT_ICON[] = "icon_sanity_lock";
inline constexpr char NOT_ENOUGH_ENERGY_HINT_ICON[] = "no_energy";
inline constexpr char NOT_ENOUGH_INSANITY_HINT_ICON[] = "no_insanity";
inline constexpr char MASTERY_BONUS_GARDEN_ICON[] = "icon_shovel";
inline constexpr char MASTERY_BONUS_GENERATOR_ICON[] = "icon_hand";
inline constexpr char LOCK_ICON[] = "icon_lock";
// The one value here outside ASCII. In UTF-8 it takes three bytes, so its length in chars is not
// its length on screen.
inline constexpr char INFINITY_HINT_ICON[] = "∞";
inline constexpr char ENERGY_1[] = "energy_1";
inline constexpr char ENERGY_2[] = "energy_2";
inline constexpr char ENERGY_3[] = "energy_3";
inline constexpr char INSANITY_1[] = "insanity_1";
inline constexpr char INSANITY_2[] = "insanity_2";
inline constexpr char INSANITY_3[] = "insanity_3";
inline constexpr char TOWN_QUALITY_ICON[] = "reputation-citizens";
}  // namespace Icons

namespace WGOs {
inline constexpr char EXHUMATION_GRAVE_WGO_ID[] = "grave_exhume";
inline constexpr char BODY_GRAVE_WGO_ID[] = "grave_body";
inline constexpr char EMPTY_GRAVE_WGO_ID[] = "grave_empty";
inline constexpr char GROUND_GRAVE_WGO_ID[] = "grave_ground";
inline constexpr char SEED_GENERATOR_WGO_ID[] = "seed_generator";
inline constexpr char MERCENARY_FIGHTER_CONTAINER_WGO_ID[] = "fighter_container_mercenary";
// Also the beginning of the mercenary container's id, so only a comparison of the whole id tells
// the two apart.
inline constexpr char FIGHTER_CONTAINER_WGO_ID[] = "fighter_container";
inline constexpr char MERCENARY_FIGHTER_PREFIX_ID[] = "npc_town_barracks_mercenary";
inline constexpr char ZOMBIE_FIGHTER_ALLY[] = "zmb_wild_mob_allie";
inline constexpr char ALCHEMY_WORKBENCH[] = "alchemy_workbench";
inline constexpr char GARDEN_EMPTY_BED[] = "garden_empty";
inline constexpr char VINEYARD_EMPTY_BED[] = "vineyard_empty";
// The empty bed, "garden_empty", starts with this too, so a prefix test alone also accepts beds
// with nothing in them. The same holds for the vineyard pair.
inline constexpr char GARDEN_PREFIX[] = "garden_";
inline constexpr char VINEYARD_PREFIX[] = "vineyard_";
// Brings its own underscore, so it goes after a name that does not end in one: "garden_x" becomes
// "garden_x_ready".
inline constexpr char GARDEN_VINEYARD_READY_POSTFIX[] = "_ready";
inline constexpr char WOOD_CONTAINER[] = "wood_container";
inline constexpr char CRATES_SMALL[] = "crates_small";
inline constexpr char CRATES_BIG[] = "crates_big";
inline constexpr char WAREHOUSE_CRANE[] = "warehouse_crane";
inline constexpr char BODY_DROP_GRAVE[] = "body_drop_grave_object";
inline constexpr char CROW_NEST[] = "crow_nest";
// Begins with the id of the nest itself, so a prefix test for CROW_NEST matches this as well.
inline constexpr char CROW_NEST_POINT[] = "crow_nest_point";
}  // namespace WGOs

namespace Groups {
// A const object rather than constexpr, so unlike the arrays around it, it cannot be used in
// constant expressions. ItemDef sets isFertilizer from FERTILIZER_ITEM_GROUP alone; belonging to
// one of these groups is not enough.
inline const List<std::string> fertylizerGroups{"fert_star", "fert_time", "fert_crop"};
inline constexpr char BODY_ITEM_GROUP[] = "body";
inline constexpr char CORPSE_ITEM_GROUP[] = "corpse";
inline constexpr char ZOMBIE_ITEM_GROUP[] = "zombie";
inline constexpr char WILD_ZOMBIE[] = "wild_zombie";
// The value does not resemble the name here or in the next constant, so search the data for
// "gravetop" and "gravebot".
inline constexpr char TOMBSTONE_ITEM_GROUP[] = "gravetop";
inline constexpr char FENCE_ITEM_GROUP[] = "gravebot";
inline constexpr char BURIAL_REWARD_ITEM_GROUP[] = "burial_reward";
// Items in this group get the "ui_extract" wording in ItemDef::GetItemCraftPrefix.
inline constexpr char BODY_PART_ITEM_GROUP[] = "bodypart";
inline constexpr char TOOL_ITEM_GROUP[] = "tool";
// Membership sets ItemDef::isWeapon whatever the item type is. The melee and range groups below do
// not set it by themselves.
inline constexpr char WEAPON_ITEM_GROUP[] = "weapon";
inline constexpr char FAT_ITEM_GROUP[] = "gr_fat";
inline constexpr char ORGAN_MISTAKE_ITEM_GROUP[] = "mistake";
// ItemDef::IsInGroup compares whole ids, so "seedable" and "vineyard_seed" do not count as "seed".
// An item needs this very group for isSeed.
inline constexpr char SEED_ITEM_GROUP[] = "seed";
inline constexpr char SEEDABLE_ITEM_GROUP[] = "seedable";
// Together with the seed and seedable groups this makes up ItemDef::IsGardenItem; fertilizers are
// not part of it.
inline constexpr char CROP_ITEM_GROUP[] = "crop";
inline constexpr char FERTILIZER_ITEM_GROUP[] = "fertilizer";
inline constexpr char FUEL_ITEM_GROUP[] = "fuel";
inline constexpr char MERCENARY_WGO_GROUP[] = "mercenary";
inline constexpr char MELEE_WEAPON_ITEM_GROUP[] = "melee";
inline constexpr char RANGE_WEAPON_ITEM_GROUP[] = "range";
inline constexpr char SPAWNGER_WGO_GROUP[] = "spawner";
inline constexpr char VINEYARD_SEED_ITEM_GROUP[] = "vineyard_seed";
inline constexpr char VINEYARD_OBJECTS_GROUP[] = "vineyard_objects";
inline constexpr char GARDEN_BED_WGO_GROUP[] = "garden_bed";
inline constexpr char GARDEN_TABLETS_WGO_GROUP[] = "garden_tablets";
inline constexpr char BARRICADES_WGO_GROUP[] = "barricades";
inline constexpr char TOWERS_WGO_GROUP[] = "towers";
inline constexpr char SUPPLY_BOX_ITEM_GROUP[] = "town_box";
// Sets ItemDef::isBattlePotion, which lets an item be pinned to the hot bar even when it cannot be
// used.
inline constexpr char BATTLE_POTION_ITEM_GROUP[] = "battle_potion";
}  // namespace Groups

namespace GameLogic {
// Starts with an underscore, so it can follow an id directly.
inline constexpr char FISHING_RESTORE_POSTFIX[] = "_restore";
inline constexpr int SEED_PURCHASE_STACK_SIZE = 4;
}  // namespace GameLogic

namespace Items {
// Has no colon, so ItemDef::StarGroupId returns such an id whole.
inline constexpr char BODY_CORPSE_ITEM[] = "body_corpse";
inline constexpr char BODY_ZOMBIE_ITEM[] = "body_zombie";
inline constexpr char EXHUME_CERTIFICATE_ITEM[] = "exhume_certificate";
inline constexpr char NO_BAIT[] = "no_bait";
inline constexpr char WOOD[] = "wood";
inline constexpr char WATER[] = "water";
}  // namespace Items

namespace Crafts {
inline constexpr char CORPSE_TO_ZOMBIE_CRAFT[] = "corpse_zombie_transition";
inline constexpr char MOVE_BASIC[] = "move_basic";
}  // namespace Crafts

namespace Buildings {
inline constexpr char ZEZOVIVEZ_MODULE_PLACE[] = "zezovivez_module_p";
}  // namespace Buildings

namespace Hints {
// Ids here cannot be worked out from the constant names: INSPECT, FISHING and MIX, among others,
// break the pattern.
inline constexpr char CRAFT[] = "hint_craft";
inline constexpr char OPEN[] = "hint_open";
inline constexpr char INSPECT[] = "action_inspect";
inline constexpr char TAKE[] = "hint_take";
inline constexpr char PUT[] = "hint_put";
inline constexpr char TAKE_ALL[] = "hint_take_all";
inline constexpr char WORK[] = "hint_work";
inline constexpr char PLACE_BODY[] = "hint_place_body";
inline constexpr char BUILD[] = "hint_build";
inline constexpr char CLIMB[] = "hint_climb";
inline constexpr char PRAY[] = "hint_pray";
inline constexpr char INTERACT[] = "hint_interact";
// A different id from INTERACT, although the names and values nearly match.
inline constexpr char INTERACTION[] = "hint_interaction";
inline constexpr char FISHING[] = "ui_submit_bait";
inline constexpr char PUT_ZOMBIE[] = "hint_put_zombie";
inline constexpr char SURVEY[] = "hint_survey";
inline constexpr char SET_TO_HOT_BAR[] = "hint_set_to_hot_bar";
inline constexpr char MIX[] = "hint_alchemy";
inline constexpr char PLACE_FLAG[] = "hint_put_flag";
inline constexpr char TAKE_FLAG[] = "hint_take_flag";
inline constexpr char PLANT[] = "hint_plant";
inline constexpr char FERTILIZE[] = "hint_fertilize";
inline constexpr char CREMATE_BODY[] = "hint_cremate_body";
inline constexpr char DROP_BODY[] = "hint_drop_body";
inline constexpr char GRAVE[] = "hint_grave";
inline constexpr char USE_CLOTHES[] = "hint_use_clothes";
inline constexpr char USE_SEEDS[] = "hint_use_seeds";
inline constexpr char USE_READ[] = "hint_use_read";
}  // namespace Hints

}  // namespace hollowmere::GameConsts

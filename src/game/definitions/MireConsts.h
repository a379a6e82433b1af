/*
 * Fixes in one place the strings and numbers that separate pieces of code must agree on, so that a
 * value stored under a key is found again by the same spelling. Full ids are used as they stand,
 * while prefixes and postfixes are first joined to another id. Apart from one list, the values are
 * inline constexpr, which gives each name a single object in the whole program and makes it usable
 * at compile time. Changing a string changes the id itself, so data that still holds the old
 * spelling no longer matches.
 */
#pragma once

#include "game/definitions/ItemType.h"

// Ids, keys and numbers that the code relies on. What designers tune is in the balance; see ConstDef.
namespace hollowmere::MireConsts {

// Prefixes of ids (the icons are in GameConsts)
inline constexpr char ITEM_FROM_GAME_RES_ATOM_PREFIX[] = "game_res_";
// Goes in front of another id: "wz_" and "garden" give "wz_garden". Two character arrays can't be
// added with +, so one side has to become a std::string first.
inline constexpr char WORLD_ZONE_RES_ATOM_PREFIX[] = "wz_";
inline constexpr char TELEPORT_POINT_PREFIX[] = "tp_point_";
// Ends in a colon where the prefixes above end in an underscore, so code that cuts such an id
// apart has to cut at the colon.
inline constexpr char TOWN_BUILDING_CRAFT_PREFIX[] = "town_building_craft:";

// Resources
inline constexpr char ENERGY_KEY[] = "energy";
inline constexpr char INSANITY_KEY[] = "insanity";
inline constexpr char HAPPINESS_KEY[] = "happiness";
// Begins with the whole insanity key. Compare keys in full, because a test for the start
// "insanity" matches this one too.
inline constexpr char INSANITY_LOCK_KEY[] = "insanity_lock";
inline constexpr char TECH_RED_SPHERE[] = "tech_red";
inline constexpr char TECH_GREEN_SPHERE[] = "tech_green";
inline constexpr char TECH_BLUE_SPHERE[] = "tech_blue";
// The rune keys end in the first letter of the colour, while the tech keys spell the colour out,
// so one set can't be built from the other by swapping the prefix.
inline constexpr char RUNE_RED[] = "rune_r";
inline constexpr char RUNE_GREEN[] = "rune_g";
inline constexpr char RUNE_BLUE[] = "rune_b";
inline constexpr char MONEY_KEY[] = "money";
inline constexpr char GLOBAL_PPL_KEY[] = "global_ppl";
inline constexpr char CUR_PRAY_PPL_KEY[] = "cur_pray_ppl";
inline constexpr char LAST_GO_TO_PATH_LENGTH_KEY[] = "lastGoToPathLength";
inline constexpr char DURATION_KEY[] = "duration";
inline constexpr char QUALITY_BONUS_KEY[] = "quality_bonus";
inline constexpr char CROP_BONUS_KEY[] = "crop_bonus";
inline constexpr char DURATION_BONUS_KEY[] = "duration_bonus";
inline constexpr char FAILED_PROGRESS_TICKS_KEY[] = "failed_cells";
inline constexpr char SUCCEDED_PROGRESS_TICKS_KEY[] = "succeded_cells";

// The garden
inline constexpr char GARDEN_FERTILIZERS_SLOTS_KEY[] = "g_garden_fertilizer_slots";
inline constexpr char GARDEN_CRAFT_DECREASE_CRAFT_TIME_KEY[] = "g_garden_autocraft_dec";
// Garden beds and vineyards have separate mastery and level keys, so code that serves both has to
// pick the pair that fits the bed.
inline constexpr char GARDEN_BED_FARMING_MASTERY_KEY[] = "g_garden_farming_base";
inline constexpr char GARDEN_BED_FARMING_LEVEL_KEY[] = "g_garden_lvl";
inline constexpr char GARDEN_BED_VINEYARD_MASTERY_KEY[] = "g_vineyard_farming_base";
inline constexpr char GARDEN_BED_VINEYARD_LEVEL_KEY[] = "g_vineyard_lvl";
inline constexpr char GARDEN_PERK_SLOT_PREFIX[] = "perk_slot_";
inline constexpr char GARDEN_SEED_MASTERY_LOCK_KEY[] = "seed_mastery_lock";
inline constexpr char GARDEN_COMMON_CROP_OUTPUT_KEY[] = "crop";
// Quality is told by the ending, and the plain "crop" is the start of the other three. Testing for
// a start is also wrong for bronze, since "crop_b" begins "crop_bonus" as well; only a full
// comparison tells them apart.
inline constexpr char GARDEN_BRONZE_CROP_OUTPUT_KEY[] = "crop_b";
inline constexpr char GARDEN_SILVER_CROP_OUTPUT_KEY[] = "crop_s";
inline constexpr char GARDEN_GOLDEN_CROP_OUTPUT_KEY[] = "crop_g";
inline constexpr char MILESTONES_ACTIVATED_KEY[] = "milestones_activated";
// Shares its first part, "perk_", with the perk slot prefix. A test has to use the whole prefix to
// keep fertilizer perks and slots apart.
inline constexpr char GARDEN_FERTILIZER_PERK_PREFIX[] = "perk_fertilize_";
inline constexpr char FAKE_CRAFT_PREFIX[] = "fake_";

// Where zombies work
inline constexpr char ZOMBIE_CARETAKER_DEFAULT_GD_POINT_ID[] = "zombie_porter_station_gd_point";
inline constexpr char ZOMBIE_CARETAKER_STATION_WGO_ID[] = "zombie_supplier_station";
inline constexpr char ZOMBIE_CARETAKER_STATION_NO_WORKER_ICON[] = "i_no_zombie_delivery";
inline constexpr char RED_CROSS_BIG_ICON[] = "i_red_cross_big_icon";
inline constexpr char ZOMBIE_GARDENER_DEFAULT_GD_POINT_ID[] = "zombie_garden_crafter_gd_point";
inline constexpr char ZOMBIE_SAWMILL_WOOD_CRAFTER_WGO_ID[] = "sawmill_wood_crafter";
inline constexpr char ZOMBIE_MINE_ORE_COAL_CRAFTER_WGO_ID[] = "mine_ore_coal_crafter";
inline constexpr char ZOMBIE_CLAY_CRAFTER_WGO_ID[] = "clay_zombie_crafter";
inline constexpr char ZOMBIE_SAND_CRAFTER_WGO_ID[] = "sand_zombie_crafter";
inline constexpr char ZOMBIE_SAWMILL_WOOD_CRAFTER_GD_POINT[] = "zombie_sawmill_wood_crafter_gd_point";
inline constexpr char ZOMBIE_SAWMILL_WOOD_CONTAINER_GD_POINT[] = "zombie_sawmill_wood_container_gd_point";
inline constexpr char ZOMBIE_MINE_CRAFTER_GD_POINT[] = "zombie_mine_crafter_gd_point";
inline constexpr char ZOMBIE_CLAY_CRAFTER_GD_POINT[] = "zombie_clay_sand_crafter_gd_point";
// Holds the same string as the clay crafter's point. The two crafters have different object ids,
// but a lookup by point id can't tell which of them was meant.
inline constexpr char ZOMBIE_SAND_CRAFTER_GD_POINT[] = "zombie_clay_sand_crafter_gd_point";

// Values kept on the player and on world objects
inline constexpr char STAMINA_KEY[] = "stamina";
inline constexpr char LINKED_FIGHTERS_FLAG_KEY[] = "fighters_flag";
inline constexpr char BASE_FIGHTER_SGUID_KEY[] = "base_zombie_fighter_sguid";
inline constexpr char CHULK_BOARD_ENABLED_RES_NAME[] = "chalk_board_enabled";
inline constexpr char DONKEY_BODY_DROP_CHANCE[] = "donkey_body_drop_chance";
inline constexpr char NPC_LIFE_SIM_HOME_RES_ID[] = "npc_life_sim_home";
inline constexpr char NPC_LIFE_SIM_DISABLED_FLAG[] = "npc_life_sim_disabled_flag";
inline constexpr char CUR_BODIES_COUNT_KEY[] = "cur_bodies_count";
inline constexpr char LIFT_TARGET_STORAGE[] = "target_storage_wgo";
inline constexpr char CUR_ZOMBIES_COUNT_KEY[] = "cur_zombies_count";
inline constexpr char ZOMBIE_LIMIT_MECHANIC_KEY[] = "zombies_limit_mechanic";
inline constexpr char RESURRECTION_PREPARED_KEY[] = "resurrection_prepared";
inline constexpr char RESURRECTION_HAS_POWER[] = "resurrection_has_power";

// Body deliveries
inline constexpr char DONKEY_ADDITIONAL_BODY_DROP_KEY[] = "donkey_drop_additional";
inline constexpr char NUN_MANY_BODY_DROP_KEY[] = "nun_many_body_drop";
// The donkey and the nun each have three keys, one for each outcome: success, failure and skip.
// These are names of values, not the amounts themselves, so tuning a chance doesn't mean editing
// these lines.
inline constexpr char DONKEY_DROP_CHANCE_REDUCE_AFTER_SUCCESS[] = "donkey_drop_chance_reduce_after_success";
inline constexpr char DONKEY_DROP_CHANCE_INCREASE_AFTER_FAIL[] = "donkey_drop_chance_increase_after_fail";
inline constexpr char DONKEY_DROP_CHANCE_INCREASE_AFTER_SKIP[] = "donkey_drop_chance_increase_after_skip";
inline constexpr char NUN_MANY_DROP_CHANCE_REDUCE_AFTER_SUCCESS[] = "nun_many_drop_chance_reduce_after_success";
inline constexpr char NUN_MANY_DROP_CHANCE_INCREASE_AFTER_FAIL[] = "nun_many_drop_chance_increase_after_fail";
inline constexpr char NUN_MANY_DROP_CHANCE_INCREASE_AFTER_SKIP[] = "nun_many_drop_chance_increase_after_skip";

// The panic reduction machine
inline constexpr char PANIC_REDUCTION_MACHINE_DURATION_KEY[] = "panic_reduction_duration";
inline constexpr char PANIC_REDUCTION_MACHINE_INITIAL_ZOMBIE_CAP_RAISE[] = "pr_machine_initial_zombie_cap_raise";
inline constexpr char PANIC_REDUCTION_MACHINE_ZOMBIE_CAP_RAISE[] = "pr_machine_zombie_cap_raise";
inline constexpr char PANIC_REDUCTION_MACHINE_LEFT_ACTIVE_DAYS[] = "pr_machine_left_active_days";
inline constexpr char PANIC_REDUCTION_MACHINE_ADDITIONAL_DAY_ADDED[] = "pr_machine_additional_day_added";

// State of crafts and porters
inline constexpr char CRAFT_REACHED_GOLD_LEVEL_KEY[] = "reached_gold";
inline constexpr char CRAFT_REACHED_SILVER_LEVEL_KEY[] = "reached_silver";
inline constexpr char CRAFT_REACHED_BRONZE_LEVEL_KEY[] = "reached_bronze";
inline constexpr char DO_NOT_CHECK_WORKER_DEPENDENT_VALUES_KEY[] = "do_not_check_worker_dependent_values";
inline constexpr char DO_NOT_CHECK_MULTIINVENTORY_SPACE_KEY[] = "do_not_check_multiinventory_space";
inline constexpr char AUTO_START_SAME_CRAFT_AFTER_PICKUP_KEY[] = "auto_start_same_craft_after_pickup";
// Staying and moving are two keys rather than two values of one state, so code that changes a
// porter's state has both to think of.
inline constexpr char ZOMBIE_PORTER_STAYING_AT_STATION_FLAG[] = "is_staying_at_porter_station";
inline constexpr char ZOMBIE_PORTER_MOVING_FLAG[] = "is_moving_to_target_world_zone";

// Fractions of a day
inline constexpr float MORNING = 0.25f;
inline constexpr float EVENING = 0.8f;

// Zones, objects, items and parts of ids
inline constexpr char GARDEN_WORLD_ZONE_ID[] = "garden";
inline constexpr char MILITARY_BASE_WORLD_ZONE_ID[] = "town_guard_barracks";
inline constexpr char CONVEYOR_STORAGE_WORLD_ZONE_ID[] = "conveyor_storage";
inline constexpr char CONVEYOR_BUILDING_NOT_REMOVABLE_KEY[] = "conveyor_build_is_not_removable";
inline constexpr char LOCK_BUILDING_REMOVAL_RES[] = "lock_building_removal";
inline constexpr char LOCK_BUILDING_MOVE_RES[] = "lock_building_move";
// The text "0", not an empty string, so a check with empty() doesn't recognise it; compare with
// this constant instead.
inline constexpr char NULL_WGO_ID[] = "0";
inline constexpr char TREES_WGO_GROUP[] = "trees";
inline constexpr char ZEZOVIVEZ_MODULES_WGO_GROUP[] = "zezovivez_modules";
// Goes after an item id and brings its own underscore: "faith" becomes
// "faith_base_price_global_mod". Adding another underscore when joining would give a different
// key.
inline constexpr char ITEM_PRICE_GLOBAL_MODIFICATOR_POSTFIX[] = "_base_price_global_mod";
inline constexpr char ITEM_COUNT_GLOBAL_MODIFICATOR_POSTFIX[] = "_base_count_global_mod";
inline constexpr char BOOST_CRAFT_POSTFIX[] = "_boost";
// Has no separator at its end, unlike "fake_" or "extract_", so a plain prefix test also accepts a
// longer word that merely begins with these three letters.
inline constexpr char MIX_CRAFT_PREFIX[] = "mix";
inline constexpr char PARISHIONER_CRIT_CHANCE_MOD[] = "parishioner_crit_chance_mod";
inline constexpr char PARISHIONER_CRIT_POWER_MOD[] = "parishioner_crit_power_mod";
inline constexpr char ITEM_FAITH_ID[] = "faith";
inline constexpr char ITEM_TEMPTATION_ID[] = "temptation";
inline constexpr char RESERVOIR_FISH_CAUGHT_POSTFIX[] = "_caught";
inline constexpr char BUILDING_WINDOW_DEFAULT_TAB_ID[] = "tab_building_default";

// Limits and start values
inline constexpr int CRAFT_INV_SIZE_FOR_ZOMBIE_INSERTABLE_WGO = 50;
inline constexpr int MAX_PRODUCT_TIER = 3;
// Equal to the craft inventory size above by value alone. The two are independent, so neither
// should be replaced by the other.
inline constexpr int START_MONEY = 50;
inline constexpr int MAX_INGREDIENTS_IN_ALCHEMY = 3;
inline constexpr int MAX_RUNES_IN_ALCHEMY = 5;
// Zero is a valid count, so a mixture may have no runes at all. With the maximum of 5, the
// inclusive range has six possible counts, and a loop that stops before the maximum would leave
// out the last.
inline constexpr int MIN_RUNES_IN_ALCHEMY = 0;
inline constexpr int CRAFT_MAX_DURATION = 18;
inline constexpr int MAX_FIGHTER_CONTAINERS = 4;
// The same number as the fighter containers, but written separately: raising one to 5 leaves the
// other at 4.
inline constexpr int MERCENARIES_AMOUNT = 4;
inline constexpr char FIGHTBACK_PLAYER_SPAWN[] = "RT_fightback_player_spawn";
inline constexpr float TALENT_COEFFICIENT_VALUE = 0.1f;

// Distances in world units, times in seconds
inline constexpr float DOCK_SEARCH_RADIUS = 1.5f;
// With nodes of 0.1, a side of 2.2 holds 22 of them, and a square graph 484. Halving the node size
// doubles the nodes on each side and so makes four times as many in total, which is the cost to
// weigh before making the graph finer.
inline constexpr float PLAYER_GRAPH_SIZE = 2.2f;
inline constexpr float PLAYER_GRAPH_NODE_SIZE = 0.1f;
// A diameter, whereas the player's collider below is given as a radius. This one comes to a radius
// of 0.14 against 0.22 there, so halve or double before comparing the two.
inline constexpr float PLAYER_GRAPH_COLLIDER_DIAMETER = 0.28f;
inline constexpr float MAGNETISM_DELAY_DURATION = 0.25f;
inline constexpr float INTERACTIVE_DROPS_MAGNET_SPEED_K = 0.2f;
inline constexpr float INTERACTIVE_DROPS_MAGNET_SPEED = 3;
inline constexpr float DROP_MOVEMENT_TO_POSITION_SPEED = 2;
// Must stay below the maximum that follows. At the movement speed of 2 units a second, covering
// the full 4 units takes 2 seconds.
inline constexpr float DROP_MIN_DISTANCE_TO_STOP = 0.1f;
inline constexpr float DROP_MAX_DISTANCE_TO_STOP = 4;
inline constexpr float DROP_AUTO_COLLECT_REENABLE_DISTANCE = 2;
inline constexpr float SLEEP_GAME_RES_DROP_COLLECT_DURATION = 1;
inline constexpr float PLAYER_DROP_OFFSET = 0.65f;
// Used together at right angles, 0.3 to the right and 0.4 forward put a drop 0.5 away, as the
// square root of 0.09 + 0.16.
inline constexpr float DROP_OFFSET_RIGHT = 0.3f;
inline constexpr float DROP_OFFSET_FORWARD = 0.4f;
inline constexpr float PLAYER_BACK_OFFSET = 0.5f;
inline constexpr float PLAYER_COLLIDER_RADIUS = 0.22f;
inline constexpr int DROP_ITEM_COUNT_LIMIT_TO_STACKING = 5;
inline constexpr float TELEPORT_FADE_DELAY = 0.3f;
inline constexpr Vector3 BIG_DROP_COLLIDER_SIZE{0.8f, 0.2f, 0.4f};
// The step of 0.3 in height is larger than the 0.2 height of the big drop collider, so items one
// step apart keep a gap of 0.1. At two steps the offset is 0.6 up and -0.08 in depth.
inline constexpr Vector3 OVERHEAD_STACK_OFFSET{0, 0.3f, -0.04f};
inline constexpr char EXTRA_OVERHEAD_KEY[] = "extra_overhead";
inline constexpr float BIG_DROP_MAX_ELEVATION_DELTA = 1.5f;
inline constexpr float DISTANCE_ANGLE_COMPENSTATION_COEFF = 0.0026666666f;

// The morgue
inline constexpr char EXTRACT_ORGAN_CRAFT_PREFIX[] = "extract_";
inline constexpr char INSERT_ORGAN_CRAFT_PREFIX[] = "insert_";
inline constexpr char CHANGE_ORGAN_CRAFT_PREFIX[] = "change_";
inline constexpr char EMBALM_CRAFT_PREFIX[] = "embalm_";
// Contains "extract_" but doesn't start with it. Organ crafts therefore have to be recognised by
// the start of the id; a search anywhere in the text would take this craft for one of them.
inline constexpr char EXTRACT_ITEM_FROM_POCKET_CRAFT[] = "pocket_extract_item";
// A list built when the program starts, hence const rather than constexpr. Flesh lies between
// Heart and Bones in the enum but isn't included, so a range test on the enum values can't replace
// a search in this list.
inline const List<ItemType> MAIN_ORGANS_TYPES{ItemType::Bones, ItemType::Brain, ItemType::Heart,
                                              ItemType::Guts,  ItemType::Skin,  ItemType::Skull};
inline constexpr char ZOMBIE_DEFAULT_COLLAR_ID[] = "collar_bronze";
inline constexpr char MORGUE_PALLETS_GROUP[] = "morgue_pallets";

// The church and the town
inline constexpr char DONATION_BOX_SERMON_EVENT_ID[] = "sermon_reward";
inline constexpr char PALETTE_TRADING_REWARD[] = "palette_trading_reward";
inline constexpr char CASHBOX_TRADE_EVENT_ID[] = "cashbox_reward";
inline constexpr char HAPPINESSBOX_EVENT_ID[] = "happinessbox_reward";
inline constexpr char SERMON_READY[] = "sermon_ready";
inline constexpr char CHURCH_CHOIR_WGO_ID[] = "zmb_choir_place";
inline constexpr char CHURCH_ORGAN_WGO_ID[] = "zmb_organ_place";

// Others
inline constexpr char PS5_ACTIVITY_ID[] = "continue";
inline constexpr float MAX_WIND_SPEED = 1;
// Also the beginning of the conveyor storage zone's id. The two zones are told apart by a full
// comparison, not by prefix.
inline constexpr char CONVEYOR_WORLD_ZONE_ID[] = "conveyor";
// An ordinary non-empty text with a space in it, so it has to be compared exactly and isn't caught
// by a check for an empty name.
inline constexpr char NO_LUT[] = "NO LUT";

namespace WgoCustomTags {
inline constexpr char TOWN_BUILDING_TAG_POSTFIX_PART[] = "place_";
inline constexpr char TOWN_BUILDING_SIGNBOARD_TAG_PREFIX[] = "t_b_signboard_";
inline constexpr char TOWN_BUILDING_CHARACTER_TAG_PREFIX[] = "t_b_character_";
inline constexpr char TOWN_BUILDING_TENT_TAG_PREFIX[] = "t_b_tent_";
inline constexpr char TOWN_BUILDING_YARD_TAG_PREFIX[] = "t_b_yard_";
inline constexpr char TOWN_BUILDING_SIGN_TAG_PREFIX[] = "t_b_sign_";
// The number is closed by an underscore, so the prefix for decor 1 doesn't match a tag that begins
// "t_b_decor_10_".
inline constexpr char TOWN_BUILDING_DECOR_1_TAG_PREFIX[] = "t_b_decor_1_";
inline constexpr char TOWN_BUILDING_DECOR_2_TAG_PREFIX[] = "t_b_decor_2_";
inline constexpr char TOWN_BUILDING_DECOR_3_TAG_PREFIX[] = "t_b_decor_3_";
// A complete tag, unlike the town building prefixes above, so nothing is to be added to it.
inline constexpr char PANIC_REDUCTION_MACHINE_TAG[] = "panic_reduction_machine";
}  // namespace WgoCustomTags

namespace Perks {
// Here "debuff" ends the id, and in the next one it begins it. No shared prefix or postfix picks
// out both, so each is compared by its full id.
inline constexpr char LACK_OF_SLEEP_DEBUFF[] = "lack_of_sleep_debuff";
inline constexpr char EXCESSIVE_ZOMBIE_DEBUFF[] = "debuff_excessive_zombie";
}  // namespace Perks

namespace WorldZones {
inline constexpr char MORGUE[] = "morgue";
inline constexpr char RESURRECTION[] = "resurrection";
inline constexpr char ZEZOVIVEZ[] = "zezovivez";
}  // namespace WorldZones

}  // namespace hollowmere::MireConsts

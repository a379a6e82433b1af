/*
 * Names the balance constants by id, so that the code asks for a number by a fixed string while
 * the number itself stays in the data. An id changed here without the same change in the data no
 * longer finds its entry. The nested namespace keeps these ids apart from the resource keys in the
 * enclosing one.
 */
#pragma once

#include "game/Prelude.h"

// Ids of the balance constants (ConstDef) that the code reads.
namespace hollowmere::MireConsts {

namespace ConstDefs {
inline constexpr char TOWN_BUY_COEFFICIENT[] = "town_buy_k";
inline constexpr char PRODUCT_GROUP_1_COEFFICIENT[] = "product_group_1";
inline constexpr char PRODUCT_GROUP_2_COEFFICIENT[] = "product_group_2";
inline constexpr char PRODUCT_GROUP_3_COEFFICIENT[] = "product_group_3";
inline constexpr char PRODUCT_GROUP_HAPPIINESS_1_COEFFICIENT[] = "product_group_happiness_1";
inline constexpr char PRODUCT_GROUP_HAPPIINESS_2_COEFFICIENT[] = "product_group_happiness_2";
inline constexpr char PRODUCT_GROUP_HAPPIINESS_3_COEFFICIENT[] = "product_group_happiness_3";
inline constexpr char NEW_GAME_START_QUEST[] = "new_game_start_quest";
inline constexpr char ZOMBIE_CRAFT_SUB_TICKS_COUNT[] = "zombie_craft_sub_ticks_count";
inline constexpr char ZOMBIE_CARETAKER_PICKING_UP_TIME[] = "zombie_caretaker_picking_up_time";
inline constexpr char CONVEYOR_SYSTEM_UPDATE_INTERVAL[] = "conveyor_system_update_interval";
inline constexpr char BASE_PARISHIONER_CRIT_POWER[] = "base_parishioner_crit_power";
inline constexpr char MAX_CRAFT_CELLS_PER_ONE_HIT[] = "max_cells_per_one_hit";
// Energy and insanity each have two borders, and two borders split a range into three bands. The
// code must read both to place a value.
inline constexpr char ENERGY_CRAFT_BORDER_1[] = "energy_craft_border_1";
inline constexpr char ENERGY_CRAFT_BORDER_2[] = "energy_craft_border_2";
inline constexpr char INSANITY_CRAFT_BORDER_1[] = "insanity_craft_border_1";
inline constexpr char INSANITY_CRAFT_BORDER_2[] = "insanity_craft_border_2";
inline constexpr char STAMINA_REGENERATION[] = "stamina_regeneration";
inline constexpr char STAMINA_REGENERATION_STANCE[] = "stamina_regeneration_stance";
inline constexpr char STAMINA_REGENERATION_DELAY[] = "stamina_regeneration_delay";
inline constexpr char START_ORDERS_COUNT[] = "start_orders_count";
inline constexpr char CORPSE_AUTO_DESTROY_TIMER[] = "corpse_auto_destroy_timer";
// The id has no "min" in it, so search the data for the string rather than for this name.
inline constexpr char MIN_SPAWN_DISTANCE[] = "spawn_distance";
inline constexpr char DAY_PRIDE[] = "day_pride";
inline constexpr char DAY_LUST[] = "day_lust";
inline constexpr char DAY_GLUTTONY[] = "day_gluttony";
inline constexpr char DAY_ENVY[] = "day_envy";
inline constexpr char DAY_WRATH[] = "day_wrath";
inline constexpr char DAY_SLOTH[] = "day_sloth";
// The order is part of the value: index 0 is pride and index 5 is sloth. Moving an entry changes
// the result of any lookup by position.
inline const List<std::string> AllDays{DAY_PRIDE, DAY_LUST, DAY_GLUTTONY, DAY_ENVY, DAY_WRATH, DAY_SLOTH};
}  // namespace ConstDefs

}  // namespace hollowmere::MireConsts

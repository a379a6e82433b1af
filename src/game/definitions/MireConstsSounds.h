/*
 * Ties the names used in code to the names of the sounds, so that a sound is chosen by constant
 * and a mistyped name fails to compile. The strings are what the audio data must match, and a name
 * and its string can differ in wording. Effects and music sit in separate namespaces, which keeps
 * a track such as "fight" apart from the effects of a fight.
 */
#pragma once

#include "game/Prelude.h"

// Names of the sound effects and music tracks that the code plays itself.
namespace hollowmere::MireConsts {

namespace SFX {
inline constexpr char TOOL_AXE[] = "tool_axe";
inline constexpr char TOOL_SHOVEL[] = "tool_shovel";
inline constexpr char TOOL_PICKAXE[] = "tool_pickaxe";
inline constexpr char TOOL_HAMMER[] = "tool_hammer";
inline constexpr char TREE_FALL[] = "tree_fall";
inline constexpr char DOOR[] = "door";
// The sound for failure has this whole string as its beginning, so the two must be compared in
// full.
inline constexpr char TECH_POINT[] = "tech_point_collect";
inline constexpr char TECH_POINT_FAILED[] = "tech_point_collect_failed";
inline constexpr char BELL[] = "donkey_bell";
inline constexpr char ITEM_PICKUP[] = "item_pickup";
inline constexpr char PLANTING[] = "planting";
inline constexpr char BAG_OPEN[] = "bag_open";
inline constexpr char BAG_CLOSE[] = "bag_close";
inline constexpr char UNLOCK[] = "unlock";
inline constexpr char EQUIP[] = "equip_tool";
inline constexpr char UNEQUIP[] = "unequip_tool";
inline constexpr char HOVER[] = "gui_hover";
inline constexpr char HOVER_LIGHT[] = "gui_hover_light";
inline constexpr char CLICK[] = "gui_click";
inline constexpr char ITEM_PUT[] = "item_put";
inline constexpr char COINS[] = "coins_sound";
// Climbing has three sounds, for start, step and finish. The step's string has no ending of its
// own and is also the beginning of the other two.
inline constexpr char CLIMB_START[] = "ladder_climb_start";
inline constexpr char CLIMB_STEP[] = "ladder_climb";
inline constexpr char CLIMB_FINISH[] = "ladder_climb_finish";
inline constexpr char SERMON_SUCCESS[] = "sermon_success";
inline constexpr char SERMON_FAIL[] = "sermon_fail";
inline constexpr char TOWN_REPAIR[] = "town_repair";
inline constexpr char TNT_DEMOLISH[] = "dynamite_explosion";
// Named after the player, but the string names the sword. Replacing the sound "sword_attack"
// therefore changes what this constant plays.
inline constexpr char PLAYER_ATTACK[] = "sword_attack";
inline constexpr char SWORD_HIT[] = "sword_hit";
inline constexpr char BOW_AIM_START[] = "bow_aim_start";
inline constexpr char BOW_AIM_LOOP[] = "bow_aim_loop";
inline constexpr char BOW_AIM_SHOT[] = "bow_aim_shot";
inline constexpr char BOW_HIT[] = "bow_hit_zombie";
inline constexpr char SPEAR_ATTACK[] = "spear_attack";
inline constexpr char SPEAR_HIT[] = "spear_hit_zombie";
inline constexpr char ZOMBIE_ATTACK[] = "zombie_attack";
// Zombie hits are split by what is struck: this one is for wood, and the next, despite its general
// name, has a string that names the player.
inline constexpr char ZOMBIE_HIT_WOOD[] = "zombie_hit_wood";
inline constexpr char ZOMBIE_HIT[] = "zombie_hit_player";
inline constexpr char SPITTER_ATTACK[] = "spitter_attack";
inline constexpr char SPITTER_HIT[] = "spitter_hit";
inline constexpr char ZOMBIE_IDLE[] = "zombie_idle";
inline constexpr char FIGHT_LOSE[] = "fight_lose";
inline constexpr char FIGHT_WIN[] = "fight_win";
inline constexpr char FIGHT_START[] = "fight_start";
// Blows and arrows on a door have separate sounds, so the code has to know which kind of weapon
// struck.
inline constexpr char WPN_HIT_DOOR_ZOMBIE[] = "hit_door_zombie";
inline constexpr char ARROW_HIT_DOOR_ZOMBIE[] = "arrow_hit_door_zombie";
inline constexpr char ALLY_DEATH_HUMAN[] = "ally_death_human";
inline constexpr char ALLY_DEATH_ZOMBIE[] = "ally_death_zombie";
inline constexpr char ALLY_ARMOR_FOOTSTEPS[] = "ally_armor_footsteps";
inline constexpr char BANNER_PLACE[] = "banner_place";
inline constexpr char BANNER_TAKE[] = "banner_take";
inline constexpr char FISHING_START[] = "fishing_start";
inline constexpr char FISHING_CAST[] = "fishing_cast_swoosh";
inline constexpr char FISHING_BLOP[] = "fishing_blop";
inline constexpr char FISHING_BITE_SUCCESS[] = "fishing_bite_success";
inline constexpr char FISHING_LINE_BREAK[] = "fishing_line_break";
inline constexpr char FISHING_BITE[] = "fishing_bite";
inline constexpr char FISHING_SUCCESS[] = "fishing_success";
inline constexpr char FISHING_FAIL[] = "fishing_fail";
inline constexpr char FISHING_REEL_SHORT[] = "fishing_reel_short";
inline constexpr char FISHING_REEL_LONG[] = "fishing_reel_long";
inline constexpr char FISHING_SPLASHES[] = "fishing_floundering";
// The same string as FISHING_BLOP, so both names play one sound. Giving the river its own needs a
// new string here, while changing the sound itself is heard in both places.
inline constexpr char RIVER_DUMP_WATER[] = "fishing_blop";
inline constexpr char OH_ZOMBIE_TAKE[] = "oh_zombie_grab";
inline constexpr char OH_ZOMBIE_DROP[] = "oh_zombie_drop";
inline constexpr char OH_CORPSE_TAKE[] = "oh_corpse_grab";
inline constexpr char OH_CORPSE_DROP[] = "oh_corpse_drop";
// A corpse has a second drop sound for the grave, as wood has one for a container, so the place
// where the load is put down decides which constant fits.
inline constexpr char OH_CORPSE_GRAVE_DROP[] = "oh_corpse_grave_drop";
inline constexpr char OH_WOOD_TAKE[] = "oh_wood_grab";
inline constexpr char OH_WOOD_DROP[] = "oh_wood_drop";
inline constexpr char OH_WOOD_CONTAINER_DROP[] = "oh_wood_container_drop";
inline constexpr char ZOMBIE_CHEST_RUMMAGE[] = "zombie_chest_rummage";
inline constexpr char TAB_CLICK[] = "tab_click";
inline constexpr char BLIMP_GROW[] = "blimp_grow";
inline constexpr char BUILD_PLACE[] = "build_place";
}  // namespace SFX

namespace Music {
inline constexpr char MAIN_MENU[] = "main_menu";
inline constexpr char GAMEPLAY[] = "gameplay";
// This string also begins effect names such as "fight_win", so a search by prefix would mix the
// track with effects.
inline constexpr char FIGHT[] = "fight";
inline constexpr char SEWER_FIGHT[] = "sewer_fight";
}  // namespace Music

}  // namespace hollowmere::MireConsts

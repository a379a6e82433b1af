/*
 * Numbers the stages of a fight and sorts those who take part by team, target priority and kind.
 * Stages rise from visible to final, so they can be compared by order.
 */
#pragma once

#include "game/Prelude.h"

// Stages, teams and priorities of the fights.
namespace hollowmere::MireConsts {

namespace Fighting {
inline constexpr char LAST_BATTLE_FIGHT_ID[] = "fight_C1_1";
inline constexpr int FIGHTING_STAGE_VISIBLE = 1;
inline constexpr int FIGHTING_STAGE_AVAILABLE_FOR_START = 2;
inline constexpr int FIGHTING_STAGE_PRE_FIGHT = 3;
inline constexpr int FIGHTING_STAGE_FIGHT = 4;
inline constexpr int FIGHTING_STAGE_FIGHT_WIN = 5;
inline constexpr int FIGHTING_STAGE_FINAL = 6;
inline constexpr char DEV_GENERIC_FIGHTERS_TIER_RES_ID[] = "dev_generic_fighters_tier";
inline constexpr float MAIN_HERO_RVO_PRIORITY = 0.85f;
inline constexpr float MAIN_HERO_PUSH_ALLY_RVO_PRIORITY = 0.15f;
inline constexpr float MAIN_HERO_PUSH_HOLD_TIME = 0.35f;

enum class TeamType { Player = 0, WildZombie = 1 };
enum class TargetAttackPriority { Low = 0, Medium = 10, High = 20, Critical = 30 };
// Each kind has its own bit, so kinds can be combined: Soldier with Zombie is 2 | 4 = 6. A new
// kind needs the next free bit, 8, not 5.
enum class EntityType { None = 0, Player = 1, Soldier = 2, Zombie = 4 };
FLAG_OPERATORS(EntityType);
}  // namespace Fighting

}  // namespace hollowmere::MireConsts

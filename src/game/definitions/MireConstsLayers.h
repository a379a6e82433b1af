/*
 * Gives each physics layer its number and derives the masks from those numbers by shifting a
 * single bit. Layers say where an object belongs, and masks say which layers a query covers. Both
 * are plain int, so the compiler doesn't notice when one is passed for the other.
 */
#pragma once

#include "game/Prelude.h"

// The physics layers, their masks and the tags that colliders are told apart by.
namespace hollowmere::MireConsts {

namespace Layers {
// Layer 0 is a real layer, and its mask is 1. Passing the number 0 where a mask is expected would
// select no layer at all.
inline constexpr int DEFAULT = 0;
inline constexpr int INTERACTABLE = 6;
inline constexpr int DOCK_POINT = 7;
inline constexpr int OBSTACLES = 8;
inline constexpr int FAKE_LIGHTING_OBJECT = 9;
inline constexpr int PLAYER = 10;
inline constexpr int GROUND = 11;
inline constexpr int STEP = 12;
inline constexpr int CUSTOM_GRAVITY_FIELD = 13;
inline constexpr int PLAYER_INVISIBLE_WALLS = 14;
inline constexpr int TRANSPARENCY_OCCLUDER = 15;
inline constexpr int DROP = 16;
inline constexpr int WORLD_ZONE = 17;
inline constexpr int SOUND_ZONE = 18;
inline constexpr int BUILD_AREA = 19;
inline constexpr int GD_ZONE = 23;
inline constexpr int PLAYER_DROP = 24;
inline constexpr int IGNORE_COLLISION_WITH_PLAYER = 26;
inline constexpr int CONVEYOR_CONNECTOR = 27;
inline constexpr int BUFF_AREA = 28;
inline constexpr int FIGHTER = 29;
inline constexpr int WATER = 4;

// Masks are combined with |: ground and step are 2048 | 4096 = 6144. Passing the layer number
// instead goes wrong quietly: 10, the player's layer, read as a mask means layers 1 and 3.
inline constexpr int DEFAULT_MASK = 1 << DEFAULT;
inline constexpr int INTERACTABLE_MASK = 1 << INTERACTABLE;
inline constexpr int DOCK_POINT_MASK = 1 << DOCK_POINT;
inline constexpr int OBSTACLES_MASK = 1 << OBSTACLES;
inline constexpr int FAKE_LIGHTING_OBJECT_MASK = 1 << FAKE_LIGHTING_OBJECT;
inline constexpr int GROUND_MASK = 1 << GROUND;
inline constexpr int STEP_MASK = 1 << STEP;
inline constexpr int CUSTOM_GRAVITY_FIELD_MASK = 1 << CUSTOM_GRAVITY_FIELD;
inline constexpr int TRANSPARENCY_OCCLUDER_MASK = 1 << TRANSPARENCY_OCCLUDER;
inline constexpr int DROP_MASK = 1 << DROP;
inline constexpr int PLAYER_MASK = 1 << PLAYER;
inline constexpr int PLAYER_DROP_MASK = 1 << PLAYER_DROP;
inline constexpr int WORLD_ZONE_MASK = 1 << WORLD_ZONE;
inline constexpr int BUILD_AREA_MASK = 1 << BUILD_AREA;
inline constexpr int GD_ZONE_MASK = 1 << GD_ZONE;
inline constexpr int CONVEYOR_CONNECTOR_MASK = 1 << CONVEYOR_CONNECTOR;
inline constexpr int IGNORE_COLLISION_WITH_PLAYER_MASK = 1 << IGNORE_COLLISION_WITH_PLAYER;
inline constexpr int BUFF_AREA_MASK = 1 << BUFF_AREA;
inline constexpr int FIGHTER_MASK = 1 << FIGHTER;
}  // namespace Layers

namespace Tags {
inline constexpr char WATER[] = "Water";
inline constexpr char RECAST_FLOOR[] = "RecastFloor";
}  // namespace Tags

}  // namespace hollowmere::MireConsts

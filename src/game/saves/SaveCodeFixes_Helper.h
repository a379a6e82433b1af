#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;

namespace SaveCodeFixes_Helper {

// Where the player stands up from the home bed, and the bed's collider in world space.
inline constexpr Vector3 HomeBedExitPosition{-96.56f, 0.0f, -79.1f};
inline constexpr Vector3 HomeBedColliderPosition{-95.62f, 0.0f, -78.8f};
inline constexpr Vector3 HomeBedColliderCenter{0.0f, 0.3f, 0.0f};
inline constexpr Vector3 HomeBedColliderSize{0.92f, 0.6f, 1.7f};

// A player saved lying in the home bed would start the next session stuck in it.
void PushPlayerOutOfBed(const Ref<GameSave>& gameSave);
// Always gives the bed's exit; true when the position is inside the bed (its bounds included).
bool TryGetHomeBedExit(Vector3 playerPosition, Vector3& exitPosition);

}  // namespace SaveCodeFixes_Helper

}  // namespace hollowmere

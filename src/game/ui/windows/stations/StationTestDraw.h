#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The developer previews of the station windows: a station placed beside the player and used as the player would.
namespace StationTestDraw {

void SpawnAndInteract(std::string wgoId);

}  // namespace StationTestDraw
}  // namespace hollowmere

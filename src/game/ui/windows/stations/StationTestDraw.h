#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// The developer previews of the station windows: a station placed beside the player and used as the player would.
namespace StationTestDraw {

void SpawnAndInteract(std::string wgoId);
// `prepare` fills the placed station before the player works it.
void SpawnAndInteract(std::string wgoId, std::function<void(const Ref<WgoData>&)> prepare);

}  // namespace StationTestDraw
}  // namespace hollowmere

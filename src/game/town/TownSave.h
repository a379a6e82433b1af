#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class WorldData;

// The save and the world of the running game, for the town's records and rules; none while no game runs.
namespace TownSave {

Ref<GameSave> Running();
Ref<WorldData> World();

}  // namespace TownSave
}  // namespace hollowmere

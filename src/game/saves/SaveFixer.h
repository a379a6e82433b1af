#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class GameSceneConfig;

// Upgrades a save that an older version wrote.
namespace SaveFixer {

bool Apply(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs);

}  // namespace SaveFixer

}  // namespace hollowmere

#include "engine/reflect/Reflect.h"
#include "game/scripting/CustomGameLogicData.h"
#include "game/scripting/GameLogicsSystem.h"
#include "game/scripting/GameLogicsSystemData.h"

namespace hollowmere {

void GameLogicsSystem::CustomUpdate(float) { PENDING(); }

REFLECT(GameLogicsSystemData, Object) { FIELD(gameLogics); }

REFLECT(GameLogicData, Object) { FIELD(id); }

REFLECT(CustomGameLogicData, GameLogicData) { FIELD(period); }

void CustomGameLogicData::Init() { PENDING(); }

}  // namespace hollowmere

#include "game/player/PlayerData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PlayerData, Object) { FIELD(res); }

float PlayerData::GetRes(std::string_view type, float defaultValue) const { return res.Get(type, defaultValue); }

Ref<GameResSystemBase> PlayerData::GetResSystem(std::string_view type) const { return res.GetSystem(type); }

}  // namespace hollowmere

#include "game/player/PlayerData.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PlayerData, Object) { FIELD(res); }

float PlayerData::GetRes(std::string_view type, float defaultValue) const { return res.Get(type, defaultValue); }

bool PlayerData::IsEnoughRes(const GameRes& cost) const { return res.IsEnough(cost); }

void PlayerData::AddRes(const GameRes& amounts) {
    res.Add(amounts);
    OnGameResChanged();
}

void PlayerData::SetRes(const GameRes& amounts) {
    res.Set(amounts);
    OnGameResChanged();
}

void PlayerData::AddResWithoutGlobalChangeEvent(const GameRes& amounts) { res.Add(amounts); }

Ref<GameResSystemBase> PlayerData::GetResSystem(std::string_view type) const { return res.GetSystem(type); }

}  // namespace hollowmere

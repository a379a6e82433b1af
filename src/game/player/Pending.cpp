#include "game/player/PlayerData.h"

namespace hollowmere {

Vector3 PlayerData::Position() const {
    PENDING();
    return {};
}

Ref<WorldZoneData> PlayerData::CurrentWorldZoneData() const {
    PENDING();
    return {};
}

void PlayerData::SetResWithoutSystemsCheck(std::string_view, float) { PENDING(); }

}  // namespace hollowmere

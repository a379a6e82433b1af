#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

Ref<PlayerView> PlayerController::View() const {
    PENDING();
    return {};
}

void PlayerData::CollectResDrop(const Ref<DropData>&) { PENDING(); }

void PlayerData::CollectDrop(const Ref<DropView>&) { PENDING(); }

void PlayerData::SubRes(std::string_view, float) { PENDING(); }

Vector2 PlayerData::GetDirection() const {
    PENDING();
    return {};
}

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

#include "game/gameflow/MainGame.h"

namespace hollowmere {

Ref<PlayerData> MainGame::GetPlayerData() {
    PENDING();
    return {};
}

}  // namespace hollowmere

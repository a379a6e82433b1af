/*
 * Answers each of these calls with a default value after PENDING(), except that the game settings
 * come as a real object.
 */
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {

Ref<PlayerData> MainGame::GetPlayerData() {
    PENDING();
    return {};
}

Ref<GameSettings> GameSettings::Instance() {
    PENDING();
    // Made on the first call and then kept, so all callers share it.
    static const Ref<GameSettings> defaults = NewBare<GameSettings>();
    return defaults;
}

IntVector2 GameSettings::GetResolutionIntVector2() const {
    PENDING();
    return {};
}

bool GameShutdown::IsRequested() {
    PENDING();
    return {};
}

bool GameShutdown::IsQuitting() {
    PENDING();
    return {};
}

}  // namespace hollowmere

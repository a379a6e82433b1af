/*
 * Reads the days from a player resource on each call and keeps no copy of its own.
 */
#include "game/crafting/PanicReductionMachine.h"

#include "game/definitions/MireConsts.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

int PanicReductionMachine::DaysLeft() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return 0;
    // A stored -2 reads as 0; 3 stays 3.
    return Math::Max(0, player->GetResInt(MireConsts::PANIC_REDUCTION_MACHINE_LEFT_ACTIVE_DAYS));
}

}  // namespace hollowmere

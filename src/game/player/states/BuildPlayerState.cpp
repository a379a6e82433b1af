/*
 * Ties a player state to build mode: it can be entered, and stays active, while the registered
 * BuildController reports the mode as on.
 */
#include "game/player/states/BuildPlayerState.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"

namespace hollowmere {

REFLECT(BuildPlayerState, SSMState) {}

bool BuildPlayerState::IsBuildModeActive() {
    const Ref<BuildController> builder = BuildController::Registered();
    // No registered controller counts as build mode being off.
    return builder && builder->IsBuildModeActive();
}

void BuildPlayerState::OnEnter() {
    playerController->PhysicalBody()->SetNonKinematicFlag(PlayerDynamicType::ByBuilding, false);
    playerController->GetPlayerInteractionComponent()->SetPauseState(PlayerInteractionPauseType::ByBuild, true);
}

// Mirrors OnEnter under the same ByBuilding and ByBuild reasons; a flag added there needs its
// counterpart here.
void BuildPlayerState::OnExit() {
    playerController->PhysicalBody()->SetNonKinematicFlag(PlayerDynamicType::ByBuilding, true);
    playerController->GetPlayerInteractionComponent()->SetPauseState(PlayerInteractionPauseType::ByBuild, false);
}

}  // namespace hollowmere

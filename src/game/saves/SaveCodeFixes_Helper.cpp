/*
 * Moves a player saved inside the home bed to the spot beside it. The position is tested against
 * the bed's box, and the move goes through the controller if this save is the one being played,
 * otherwise straight into the player's record.
 */
#include "game/saves/SaveCodeFixes_Helper.h"

#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"

namespace hollowmere::SaveCodeFixes_Helper {
namespace {

// The bounds count as inside, so a player on the floor at height 0 is still caught by a box that
// spans 0 to 1.
bool IsWithin(float value, float centre, float halfExtent) { return std::abs(value - centre) <= halfExtent; }

// The running game moves the controller, so that the wisp and the camera follow at once.
Ref<PlayerController> RunningPlayerControllerOf(const Ref<GameSave>& gameSave) {
    const Ref<MainGame> mainGame = MainGame::Instance();
    if (!mainGame || mainGame->GetGameState() != GameState::InGame || mainGame->GetGameSave() != gameSave) return {};
    return mainGame->playerController;
}

}  // namespace

// With the header's numbers the box spans x from -96.11 to -95.13 and z from -78.725 to -77.275.
// The exit at x -96.56, z -79.1 lies outside it, so a second run moves nobody.
bool TryGetHomeBedExit(Vector3 playerPosition, Vector3& exitPosition) {
    exitPosition = HomeBedExitPosition;
    const Vector3 centre = HomeBedColliderPosition + HomeBedColliderCenter;
    const Vector3 halfExtents{std::abs(HomeBedColliderSize.x) / 2, std::abs(HomeBedColliderSize.y) / 2,
                              std::abs(HomeBedColliderSize.z) / 2};
    return IsWithin(playerPosition.x, centre.x, halfExtents.x) && IsWithin(playerPosition.y, centre.y, halfExtents.y) &&
           IsWithin(playerPosition.z, centre.z, halfExtents.z);
}

void PushPlayerOutOfBed(const Ref<GameSave>& gameSave) {
    if (!gameSave || !gameSave->playerData) return;
    Vector3 exitPosition;
    if (!TryGetHomeBedExit(gameSave->playerData->Position(), exitPosition)) return;

    if (const Ref<PlayerController> controller = RunningPlayerControllerOf(gameSave))
        controller->SetPosition(exitPosition, true, true);
    else
        gameSave->playerData->position.SetValue(exitPosition);
    Log::Message("[Save] Moved player out of home bed to RT_home_player {0}", exitPosition);
}

}  // namespace hollowmere::SaveCodeFixes_Helper

/*
 * Lets the player walk about with an item in hand while only interaction input is passed on.
 * Several keys put the item away, and leaving the state does so too.
 */
#include "game/player/states/PlantingPlayerState.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/states/FreePlayerState.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere {

REFLECT(PlantingPlayerState, SSMState) {}

bool PlantingPlayerState::HasItemInHand() const {
    const Ref<PlayerData> data = playerController->GetPlayerData();
    // Missing player data counts as an empty hand.
    return data && data->interactingItem;
}

bool PlantingPlayerState::WasWindowKeyPressed() {
    for (const GameKey& key : {GameKey::Inventory, GameKey::CharacterWindow, GameKey::InGameMenu, GameKey::TechTree,
                               GameKey::QuestTree, GameKey::Map, GameKey::Inspirations}) {
        if (MireInput::GetKeyDown(key)) return true;
    }
    return false;
}

void PlantingPlayerState::PutItemAway() const { playerController->GetPlayerData()->RemoveInteractingItem(); }

void PlantingPlayerState::Update() {
    const Ref<PlayerInputHandler> input = playerController->GetPlayerInputHandler();
    if (WasWindowKeyPressed()) {
        // The item goes first, then the full input runs in the same frame, so the press that put
        // it away can still act as a window key.
        PutItemAway();
        input->UpdateInput();
        return;
    }
    input->UpdateInputInteractionOnly();
    const bool putAway = MireInput::GetKeyDown(GameKey::Action) || MireInput::GetKeyDown(GameKey::InGameMenu) ||
                         Input::WasPressed(KeyCode::Tab);
    if (putAway && HasItemInHand()) PutItemAway();
}

void PlantingPlayerState::FixedUpdate() {
    // Walking needs its own control check here, as it runs from the state's physics update
    // whatever the input did.
    if (playerController->IsControlsEnabled()) WalkByInput(playerController);
}

void PlantingPlayerState::OnExit() {
    // Called without HasItemInHand, so RemoveInteractingItem also runs when the item was put away
    // before.
    PutItemAway();
    playerController->GetPlayerInteractionComponent()->ResetInteractionState();
}

}  // namespace hollowmere

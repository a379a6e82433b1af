/*
 * Connects a ladder in the world to the interaction system. Coming near hands the ladder to the
 * player's climb controller, HasInteraction checks that it is free, and Interact marks it busy and
 * forces LadderPlayerState, which reads the ladder back from the controller.
 */
#include "game/player/ladder/LadderInteractionHandler.h"

#include "game/definitions/WGODef.h"
#include "game/player/PlayerController.h"
#include "game/player/SSM.h"
#include "game/player/ladder/Ladder.h"
#include "game/player/ladder/LadderClimbController.h"
#include "game/player/states/LadderPlayerState.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

Ref<IWGOInteractionHandler> LadderInteractionHandler::Init(const Ref<Wgo>& wgo) {
    ladder = wgo->GetComponentInChildren<Ladder>(Inactive::Include);
    // Init still completes without a ladder; HasInteraction then offers no climb.
    if (!ladder) Log::Error("Ladder not found");
    return WGOInteractionHandlerBase::Init(wgo);
}

// The hint shows at the end of the ladder that the player stands at.
void LadderInteractionHandler::OnInteractionTargetEnter(const Ref<PlayerController>& interactor) {
    if (ladder) {
        const Ref<LadderEdgePart> edge = ladder->GetNearestLadderPart(interactor->GetTransform()->Position());
        if (edge->bubblePointToDisplay) AssignedWgo()->SetCustomBubblePoint(edge->bubblePointToDisplay.Get());
        // Set here as well as by the edge triggers, so CanUse holds as soon as the ladder is the
        // target.
        interactor->GetLadderClimbController()->SetLadderUnderInteraction(edge->GetLadder());
    }
    WGOInteractionHandlerBase::OnInteractionTargetEnter(interactor);
}

bool LadderInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::HasInteraction(interactor)) return true;
    if (!ladder || Data()->GetGameResInt(BUSY_GAMERES_KEY) != 0) return false;
    if (Definition()->interactionType != WGODef::InteractionType::Ladder) return false;
    return interactor->GetLadderClimbController()->CanUse();
}

bool LadderInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    // If the base class handles the key, the ladder is neither marked busy nor climbed.
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    // LadderPlayerState::OnExit sets this back to 0, using the same key.
    Data()->SetGameRes(std::string(BUSY_GAMERES_KEY), 1);
    interactor->Ssm()->ForceEnterState<LadderPlayerState>();
    return true;
}

InteractionInfos LadderInteractionHandler::FormInteractionInfo() {
    InteractionInfos hints = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!hints.IsEmpty()) return hints;
    std::string text;
    // A custom text takes precedence over the general climbing hint.
    if (!TryGetCustomInteractionStr(text)) text = LocalizeHintWithActionIcon("hint_climb", GameKey::Interaction);
    return InteractionInfos(InteractionInfo(text));
}

}  // namespace hollowmere

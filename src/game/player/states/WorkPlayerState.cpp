/*
 * Carries the player through tool work for as long as the action key, an owed tap or the tool's
 * animation keeps it going. Update decides each frame whether the work may advance and stores the
 * answer as a callback; FixedUpdate only calls that callback, so walking and swinging run at the
 * physics rate. OnEnter picks the target and pauses the player's interaction component, and OnExit
 * lifts that pause and lets the target go, so the two must stay paired. Both object references are
 * weak and may turn null while the work runs.
 */
#include "game/player/states/WorkPlayerState.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/FightingGameController.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/player/work/ToolComponent.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

void TellTargeted(const Ref<Wgo>& wgo, const Ref<PlayerController>& player) {
    if (const Ref<IWGOInteractionHandler> handler = wgo->InteractionHandler())
        handler->OnInteractionTargetEnter(player);
}

void TellNoLongerTargeted(const Ref<Wgo>& wgo) {
    if (const Ref<IInteractionHandler> handler = As<IInteractionHandler>(wgo->InteractionHandler()))
        handler->OnInteractionTargetExit();
}

List<Ref<Wgo>> OnlyThisOne(const Ref<Wgo>& wgo) { return wgo ? List<Ref<Wgo>>{wgo} : List<Ref<Wgo>>{}; }

}  // namespace

REFLECT(WorkPlayerState, SSMState) {}

void WorkPlayerState::Construct(const Ref<PlayerController>& controller) {
    SSMState::Construct(controller);
    playerWorkComponent = controller->GetPlayerWorkComponent();
    playerInputHandler = controller->GetPlayerInputHandler();
    updateInteractionHandler = {this, [this](float step) { playerWorkComponent->UpdateInteraction(step); }};
}

// An active fight ends the work even when a tapped blow is still owed. The null check on the work
// component has to come before IsFinishingTappedBlow, which uses it unguarded.
bool WorkPlayerState::IsActive() {
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    if (fights && fights->CurrentFightState() == FightState::ActiveFight) return false;
    if (!playerWorkComponent) return false;
    const bool held = MireInput::GetKey(GameKey::Action) || IsFinishingTappedBlow();
    if (!held && !playerWorkComponent->WorkIsTookControl()) return false;
    return playerController->IsControlsEnabled();
}

// The state first enters, then starts the work in its next update, and the keeper may have to step to the spot that
// the work asks for: the tapped blow waits for all of that.
bool WorkPlayerState::IsFinishingTappedBlow() const {
    if (!owesTappedBlow) return false;
    const Ref<ToolComponent> tool = playerWorkComponent->GetToolComponent();
    // Any change in the count since entry means the blow has landed: entered at 7, the state stops
    // owing it once the tool reports 8.
    if (!tool || tool->AppliedActions() != actionsBeforeTap) return false;
    // Before the first try nothing could have started yet. After it, only a running swing or a
    // walk keeps the state open, so a try that led to neither doesn't hold the player here.
    return !hasTriedWork || tool->IsActionActive() || playerWorkComponent->IsMoving();
}

bool WorkPlayerState::CanWork() {
    const Ref<PlayerInteractionComponent> interaction = playerController->GetPlayerInteractionComponent();
    const Ref<Wgo> underInteraction = interaction->WgoUnderInteraction();
    // This search leaves the work component's current object alone, so asking whether work is
    // possible doesn't yet commit the player to it.
    const Ref<Wgo> workable = playerWorkComponent->FindWgoToWorkNoAssign(OnlyThisOne(underInteraction));

    const Ref<DropView> bigDrop = interaction->BigDropUnderInteraction();
    const Ref<IInteractionHandler> dropHandler = bigDrop ? bigDrop->InteractionHandler() : nullptr;
    if (dropHandler && dropHandler->HasInteraction2()) return false;
    const Ref<PlayerData> player = playerController->GetPlayerData();
    if (player->HasHandsTooFullForATool()) return false;

    if (targetWgo && targetWgo->Data() && targetWgo->Data()->Worker() == Ref<IWorker>(playerController.Get()))
        return true;
    // With an object under interaction, work begins only if the search chose that same object; the
    // player isn't drawn to a neighbour instead. With none there, whatever the search found will
    // do.
    if (underInteraction && underInteraction != workable) return false;
    return static_cast<bool>(workable);
}

void WorkPlayerState::OnEnter() {
    fixedUpdateInteractionHandler = skipInteractionHandler;
    // Only a press in this very frame owes a blow. If the key was already down before, letting go
    // may end the work without one.
    owesTappedBlow = MireInput::GetKeyDown(GameKey::Action);
    hasTriedWork = false;
    const Ref<ToolComponent> tool = playerWorkComponent->GetToolComponent();
    actionsBeforeTap = tool ? tool->AppliedActions() : 0;
    const Ref<PlayerData> player = playerController->GetPlayerData();
    if (player->OverheadCount() == 1) player->DropOverheadItem();
    const Ref<PlayerInteractionComponent> interaction = playerController->GetPlayerInteractionComponent();
    underInteractionWgo = interaction->WgoUnderInteraction();
    // An object that the work component already holds is kept, and no new search is made.
    if (!playerWorkComponent->GetWgo()) playerWorkComponent->FindWgoToWork(OnlyThisOne(underInteractionWgo.Get()));
    interaction->SetPauseState(PlayerInteractionPauseType::ByWork, true);
    if (const Ref<Wgo> current = playerWorkComponent->GetWgo()) {
        targetWgo = current;
        TellTargeted(current, playerController);
    }
}

void WorkPlayerState::Update() {
    // Read before the delay advances, because UpdateMagnetismDelay clears this flag when the time
    // runs out. The hot bar therefore stays untouched in that last frame too.
    const bool magnetismTimerWasRunning = playerWorkComponent->CanUpdateMagnetismDelayTimer();
    if (magnetismTimerWasRunning) playerWorkComponent->UpdateMagnetismDelay(Time::DeltaTime());
    const bool active = IsActive();
    if (!active || MainGame::IsGamePaused()) {
        fixedUpdateInteractionHandler = skipInteractionHandler;
        StopWorkIfRunning();
    } else {
        FollowWorkTarget();
        const Ref<ToolComponent> tool = playerWorkComponent->GetToolComponent();
        const bool working = playerWorkComponent->WorkInProgress() && tool->IsActionActive();
        // A swing under way goes on without a new start. TryStartInteraction also returns true
        // while the player is still walking to the spot, so the physics steps keep moving them.
        const bool advances =
            playerWorkComponent->IsActive() && (working || playerWorkComponent->TryStartInteraction());
        fixedUpdateInteractionHandler = advances ? updateInteractionHandler : skipInteractionHandler;
        // Set even when the try failed, which is what lets IsFinishingTappedBlow give up.
        hasTriedWork = true;
    }
    if (!magnetismTimerWasRunning && active) playerInputHandler->UpdateHotBarInteraction();
}

// The work component may move on to another object while the state lasts. The old one is told
// first, unless it is gone or despawning, and then the new one takes its place.
void WorkPlayerState::FollowWorkTarget() {
    const Ref<Wgo> current = playerWorkComponent->GetWgo();
    if (!current || current == targetWgo.Get()) return;
    if (const Ref<Wgo> old = targetWgo.Get(); old && !old->IsDespawning()) TellNoLongerTargeted(old);
    targetWgo = current;
    TellTargeted(current, playerController);
}

// Update comes here every frame while the work is paused, so the check keeps the full teardown
// from being repeated.
void WorkPlayerState::StopWorkIfRunning() {
    if (playerWorkComponent->WorkInProgress() || playerWorkComponent->IsMoving())
        playerWorkComponent->StopInteraction();
}

void WorkPlayerState::FixedUpdate() { fixedUpdateInteractionHandler(Time::FixedDeltaTime()); }

void WorkPlayerState::OnExit() {
    fixedUpdateInteractionHandler = skipInteractionHandler;
    owesTappedBlow = false;
    playerWorkComponent->StopInteraction();
    if (const Ref<Wgo> target = targetWgo.Get()) {
        // The object that was under interaction on entry isn't told. The comparison needs both
        // weak references, so they are cleared only afterwards.
        if (target != underInteractionWgo.Get()) TellNoLongerTargeted(target);
    }
    targetWgo = {};
    const Ref<PlayerInteractionComponent> interaction = playerController->GetPlayerInteractionComponent();
    interaction->SetPauseState(PlayerInteractionPauseType::ByWork, false);
    underInteractionWgo = {};
    // Drops what is left of the search delay, so that the next entry can look for an object at
    // once.
    playerWorkComponent->SetMagnetismDelayState(false);
}

}  // namespace hollowmere

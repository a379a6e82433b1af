/*
 * Moves squad flags between the player's hands and a barricade's placement point, and keeps each
 * squad's orders in step with its flag. The three public overrides ask the base handler first and
 * go on only when it offers nothing. Then the carried flag and the planted flag together decide
 * between planting, taking and swapping. PlantOnPoint ties the flag's controller to the barricade,
 * and ReleaseSquad undoes that tie. The handler keeps no state of its own: it reads player and
 * point afresh on every call.
 */
#include "game/fights/BarricadeInteractionHandler.h"

#include "game/audio/MireAudio.h"
#include "game/fights/FlagInteractionHints.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// Inactive children are searched too, so a controller on a switched-off object is still found.
Ref<AgentsGroupFlagController> ControllerOf(const Ref<Wgo>& flag) {
    return flag ? flag->GetComponentInChildren<AgentsGroupFlagController>(Inactive::Include) : nullptr;
}

// The agent's record stores only the id of the object whose dock point it holds, so the way back
// leads through the world to that object's main part and the point this agent occupies.
void FreeDockPointOf(const Ref<FightingAgent>& agent) {
    const Ref<WgoData> record = agent->GetWgo() ? agent->GetWgo()->Data() : nullptr;
    if (!record || record->takenDockPointsParentSGuid.IsEmpty()) return;
    const Ref<WgoData> holder = MainGame::GetWorldData()->GetWgoData(record->takenDockPointsParentSGuid);
    const Ref<WgoPartData> part = holder ? holder->MainWgoPartData() : nullptr;
    const Ref<DockPointData> point = part ? part->GetOccupiedDockPointBy(record->UniqueId()) : nullptr;
    // When the holder is gone, the stored id is kept. When the holder exists but has no point for
    // this agent, the id is still cleared below.
    if (!holder) return;
    if (point) point->UnOccupy();
    record->takenDockPointsParentSGuid = SGuid::Empty();
}

}  // namespace

Ref<FlagPlacementPoint> BarricadeInteractionHandler::PlacementPoint() const {
    const Ref<Wgo> barricade = AssignedWgo();
    return barricade ? barricade->GetComponentInChildren<FlagPlacementPoint>(Inactive::Include) : nullptr;
}

// Uses the handler's own interactor, because FormInteractionInfo is not given a player.
Ref<Wgo> BarricadeInteractionHandler::CarriedFlag() const {
    const Ref<PlayerController> player = Interactor();
    return player ? player->AttachedWgo() : nullptr;
}

bool BarricadeInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::HasInteraction(interactor)) return true;
    const Ref<FlagPlacementPoint> point = PlacementPoint();
    if (!point) return false;
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    // Empty hands at an empty point offer nothing; one flag on either side is enough.
    return (player && player->AttachedWgo()) || point->FlagWgo();
}

InteractionInfos BarricadeInteractionHandler::FormInteractionInfo() {
    const InteractionInfos base = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!base.list.IsEmpty()) return base;
    const Ref<FlagPlacementPoint> point = PlacementPoint();
    if (!point) return {};
    // The carried flag is checked first, so a swap, where the point holds a flag too, shows the
    // hint for putting.
    if (CarriedFlag()) return FlagInteractionHints::WithIcon("hint_put_flag", FlagInteractionHints::INSERT_ICON);
    if (point->FlagWgo()) return FlagInteractionHints::WithIcon("hint_take_flag", FlagInteractionHints::TAKE_ICON);
    return {};
}

bool BarricadeInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<FlagPlacementPoint> point = PlacementPoint();
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    if (!point || !player) return false;
    // Both flags are read before anything changes. In a swap, PlantOnPoint overwrites the flag on
    // the point, so the old one could not be found afterwards.
    const Ref<Wgo> carried = player->AttachedWgo();
    const Ref<Wgo> planted = point->FlagWgo();
    if (!carried && !planted) return false;
    if (!planted) {
        MireAudio::Play(FlagStandComponent::BANNER_PLACE_SOUND);
        player->RemoveTheFlag();
        PlantOnPoint(carried, point);
    } else if (!carried) {
        MireAudio::Play(FlagStandComponent::BANNER_TAKE_SOUND);
        point->SetFlagWgo(nullptr);
        player->AttachTheFlag(planted);
        ReleaseSquad(planted);
        AgentsGroupFlagController::SetInteractionLocked(planted, false);
    } else {
        // The hands are emptied before the planted flag is attached, since a player has one
        // attached object at a time.
        player->RemoveTheFlag();
        PlantOnPoint(carried, point);
        player->AttachTheFlag(planted);
        ReleaseSquad(planted);
        AgentsGroupFlagController::SetInteractionLocked(planted, false);
    }
    if (const Ref<Wgo> barricade = AssignedWgo()) barricade->DrawWidgets();
    return true;
}

// The squad docks at the barricade's own dock points while its flag stands on it.
void BarricadeInteractionHandler::PlantOnPoint(const Ref<Wgo>& flag, const Ref<FlagPlacementPoint>& point) {
    point->SetFlagWgo(flag);
    if (const Ref<AgentsGroupFlagController> controller = ControllerOf(flag)) {
        if (const Ref<WgoData> barricade = Data()) controller->SetAttachedSGuid(barricade->UniqueId());
        controller->SetIsSetAtPoint(true);
        if (const Ref<AgentsGroupBehaviourController> group = controller->AgentsController()) {
            // Comes after the barricade's id and the set state, so the agents choose targets with
            // the new tie in place.
            group->TryRetargetAgents();
        }
    }
    if (flag->Data()) flag->Data()->SetPosition(point->GetTransform()->Position());
    // A planted flag is locked and handled through the barricade; Interact unlocks it again when
    // it is taken.
    AgentsGroupFlagController::SetInteractionLocked(flag, true);
}

// First cuts the tie to the barricade, then stops running commands, then retargets, and frees the
// dock points last.
void BarricadeInteractionHandler::ReleaseSquad(const Ref<Wgo>& flag) {
    const Ref<AgentsGroupFlagController> controller = ControllerOf(flag);
    if (!controller) return;
    controller->SetAttachedSGuid(SGuid::Empty());
    controller->SetIsSetAtPoint(false);
    const Ref<AgentsGroupBehaviourController> group = controller->AgentsController();
    if (!group) return;
    for (const Weak<FightingAgent>& agent : group->Agents().Snapshot()) {
        if (agent && agent->IsExecutingCommand()) agent->StopCommandExecution(true);
    }
    group->TryRetargetAgents();
    // A fresh snapshot, in case retargeting changed the group. The agents are weak references, so
    // those that no longer exist are skipped.
    for (const Weak<FightingAgent>& agent : group->Agents().Snapshot()) {
        if (agent) FreeDockPointOf(agent);
    }
}

}  // namespace hollowmere

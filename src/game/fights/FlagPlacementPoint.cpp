/*
 * Keeps a planted flag in play when the object holding it is destroyed. Init stores the spawn
 * position and listens for the removal of the parent's record; when that comes, a one-time stand
 * is created at the stored position, takes the flag and is linked to it. Init therefore has to run
 * before the removal, and DeInit ends the listening early.
 */
#include "game/fights/FlagPlacementPoint.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagStandInteractionHandler.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(FlagPlacementPoint, Behaviour) { FIELD(flagStandSpawnTransform); }

namespace {

constexpr float UNSET_POSITION_TOLERANCE = 1e-4f;

}  // namespace

// The stored position doubles as the initialised mark: (0, 0, 0) reads as not set, while (0.5, 0,
// 0) has a length above the tolerance and counts.
bool FlagPlacementPoint::WasInitialised() const {
    return flagStandSpawnPosition.Magnitude() > UNSET_POSITION_TOLERANCE;
}

void FlagPlacementPoint::Init(const Ref<WgoData>& wgoData) {
    parentWgoData = wgoData;
    if (!parentWgoData) {
        Log::Message("FlagPlacementPoint must be a child of Wgo");
        return;
    }
    Ref<Transform> marker = flagStandSpawnTransform;
    if (!marker) {
        Log::Message("[FlagPlacementPoint]: FlagStandSpawnTransform is not set, using transform of FlagPlacementPoint");
        marker = GetTransform();
    }
    // Stored now, so the removal handler does not need the marker any more; a marker that moves
    // later is not followed.
    flagStandSpawnPosition = marker->Position();
    parentWgoData->OnRemoveFromData.Add(this, &FlagPlacementPoint::TrySpawnPlacementPointAndAttachFlag);
}

// A point whose spawn marker was never taken, or lies at the origin, never followed its parent.
void FlagPlacementPoint::DeInit() {
    if (!parentWgoData || !WasInitialised()) return;
    parentWgoData->OnRemoveFromData.Remove(this, &FlagPlacementPoint::TrySpawnPlacementPointAndAttachFlag);
}

void FlagPlacementPoint::TrySpawnPlacementPointAndAttachFlag() {
    Log::Message(Format("TrySpawnPlacementPointAndAttachFlag: ParentWgo: {0}, FlagWgo: {1}",
                        parentWgoData ? parentWgoData->id : std::string(),
                        flagWgo && flagWgo->Data() ? flagWgo->Data()->id : std::string()));
    if (!parentWgoData) return;
    const Ref<FightingGameController> fight = FightingGameController::Registered();
    // While the fight clears its own field, removed objects must not leave new stands behind.
    const bool clearing = fight && fight->IsClearingFightEnvironment();
    if (!clearing && flagWgo && WasInitialised()) SpawnOneTimeStand();
    // Unsubscribes whether or not a stand went up, so one Init answers at most one removal.
    parentWgoData->OnRemoveFromData.Remove(this, &FlagPlacementPoint::TrySpawnPlacementPointAndAttachFlag);
}

// The flag that the destroyed object held falls into a stand of sticks at the object's marker.
void FlagPlacementPoint::SpawnOneTimeStand() {
    // Turns the weak link into a strong one for the length of the spawn.
    const Ref<Wgo> flag = flagWgo;
    const Ref<WgoData> flagRecord = flag->Data();
    if (!flagRecord) return;
    Ref<WgoData> standRecord;
    const Ref<WorldData> world = MainGame::GetWorldData();
    // The stand joins the flag's own world, and nothing about the flag has changed yet if adding
    // it fails.
    if (!world->AddWgoData(std::string(FLAG_STAND_ONE_TIME_ID), flagStandSpawnPosition, flagRecord->WorldId(), {},
                           standRecord)) {
        return;
    }
    const Ref<FightingGameController> fight = FightingGameController::Registered();
    // Registered before the view is looked up, so the fight knows of the record even if no view is
    // found.
    if (fight) fight->AddTemporaryWgoData(standRecord);
    const Ref<Wgo> standView = GameScene::GetWgoViewGlobal(standRecord->UniqueId());
    if (!standView) return;
    if (const Ref<AgentsGroupFlagController> controller =
            flag->GetComponentInChildren<AgentsGroupFlagController>(Inactive::Include)) {
        controller->SetIsSetAtPoint(false);
    }
    if (const Ref<FlagStandComponent> stand = standView->GetComponentInChildren<FlagStandComponent>()) {
        stand->AttachFlag(flag, true);
        if (fight) fight->FlagStandComponents().Add(stand);
    }
    // FlagStandInteractionHandler finds the flag through this link. Without it the stand would
    // count as empty and its flag could not be taken.
    standRecord->GetGameResStr().Set(std::string(FlagStandInteractionHandler::GAME_RES_STR_KEY),
                                     flagRecord->UniqueId().Id());
}

}  // namespace hollowmere

/*
 * Keeps one flag in a stand and binds the flag's squad to the capture point the stand belongs to.
 * The flag is held both as a weak link to its view and as an id, so it can be found again through
 * the scene when the link is empty. Attaching and detaching change the two together, and saving
 * stores only the id. Enabling and loading both end in OnEnableLogic, which puts the flag back in
 * its place and locks it.
 */
#include "game/fights/flow/FlagStandComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/FlagStandInteractionHandler.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(WCCD_FlagStandComponent, Object) { FIELD(flagSGuid); }

REFLECT(FlagStandComponent, Behaviour) { FIELD(flagPlacementPoint); }

namespace {

Ref<AgentsGroupFlagController> ControllerOf(const Ref<Wgo>& flag) {
    return flag ? flag->GetComponentInChildren<AgentsGroupFlagController>(Inactive::Include) : nullptr;
}

}  // namespace

Ref<Wgo> FlagStandComponent::StandWgo() {
    // The parent search runs again whenever the weak link is empty, either because the object is
    // gone or because OnEnable, OnLoad or OnUnload dropped it.
    if (!standWgo) standWgo = GetComponentInParent<Wgo>(Inactive::Include);
    return standWgo;
}

Ref<WgoData> FlagStandComponent::FlagWgoData() const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world && !flagSguid.IsEmpty() ? world->GetWgoData(flagSguid) : nullptr;
}

Ref<Wgo> FlagStandComponent::FlagView() const {
    if (linkedFlag) return linkedFlag;
    return flagSguid.IsEmpty() ? nullptr : GameScene::GetWgoViewGlobal(flagSguid);
}

// The position in the stand's record takes precedence over the transform, which serves only when
// there is no world object or no record.
Vector3 FlagStandComponent::StandPosition() {
    const Ref<Wgo> stand = StandWgo();
    return stand && stand->Data() ? stand->Data()->Position() : GetTransform()->Position();
}

void FlagStandComponent::AttachFlag(const Ref<Wgo>& flag, bool bindCapturePoint) {
    // Both fields are set before any binding, because TryBindFlagToCapturePoint finds the flag
    // through FlagView, which reads them.
    linkedFlag = flag;
    flagSguid = flag && flag->Data() ? flag->Data()->UniqueId() : SGuid::Empty();
    if (!bindCapturePoint) {
        // Attaching without binding also frees the squad from a point it was bound to earlier, and
        // it skips the sound and the cloth setting.
        if (const Ref<AgentsGroupFlagController> controller = ControllerOf(flag))
            controller->ClearCapturePointBinding();
        return;
    }
    MireAudio::Play(BANNER_PLACE_SOUND);
    if (flag) FightPerfDebug::ApplyFlagClothOn(flag->GetSceneObject());
    TryBindFlagToCapturePoint(nullptr);
}

void FlagStandComponent::DetachFlag(bool playSound) {
    if (!flagSguid.IsEmpty()) {
        if (playSound) MireAudio::Play(BANNER_TAKE_SOUND);
        // The view has to be fetched before the fields are cleared below, as nothing leads to the
        // flag afterwards.
        const Ref<Wgo> flag = FlagView();
        const Ref<AgentsGroupFlagController> controller = ControllerOf(flag);
        if (controller) {
            controller->ClearCapturePointBinding();
            if (const Ref<FightingGameController> fight = FightingGameController::Registered()) {
                // A flag out of its stand has no capture point, so the running fight is told to
                // keep track of it and its squad.
                fight->TrackLooseFlag(flag, controller);
            }
        }
    }
    linkedFlag = nullptr;
    flagSguid = SGuid::Empty();
}

// A capture point given by the caller wins over the one the stand would find for itself. Without a
// flag controller nothing happens, not even the warning.
void FlagStandComponent::TryBindFlagToCapturePoint(const Ref<FightingCapturePoint>& capturePoint) {
    const Ref<AgentsGroupFlagController> controller = ControllerOf(FlagView());
    if (!controller) return;
    const Ref<FightingCapturePoint> point = capturePoint ? capturePoint : ResolveCapturePoint();
    if (point) {
        point->BindAllyFlagController(controller);
        return;
    }
    // The old binding is dropped, so the squad does not stay tied to a point the stand no longer
    // belongs to.
    controller->ClearCapturePointBinding();
    Log::Warning(Format("FlagStand '{0}' at {1} is not linked to any sector FightingCapturePoint. ",
                        GetSceneObject()->Name(), StandPosition()) +
                 "Place the stand inside a sector CP radius, or assign allyFlagStand on the capture point.");
}

Ref<FightingCapturePoint> FlagStandComponent::ResolveCapturePoint() {
    if (const Ref<FightingCapturePoint> around = GetComponentInParent<FightingCapturePoint>(Inactive::Include)) {
        // A capture point among the parents settles the matter: if it is a base point the answer
        // is none, and the search by position below is not tried.
        return around->isBasePoint ? nullptr : around;
    }
    const Ref<FightingGameController> fight = FightingGameController::Registered();
    const Ref<FightingLevel> level = fight ? fight->CurrentLevel() : nullptr;
    return level ? level->FindCapturePointForFlagStand(StandPosition()) : nullptr;
}

void FlagStandComponent::TryToSyncFlagPosition() {
    const Ref<WgoData> flag = FlagWgoData();
    if (flag && flagPlacementPoint) flag->SetPosition(flagPlacementPoint->GetTransform()->Position());
}

void FlagStandComponent::DestroyStandWgo() {
    if (const Ref<Wgo> stand = StandWgo()) stand->RemoveWithData();
}

// A stand that comes back keeps its flag locked in it, so that the flag is taken through the stand.
void FlagStandComponent::OnEnableLogic() {
    // This works on the flag's record, so the position is corrected even when the flag has no view
    // in the scene and the method returns early.
    TryToSyncFlagPosition();
    const Ref<Wgo> flag = flagSguid.IsEmpty() ? nullptr : GameScene::GetWgoViewGlobal(flagSguid);
    if (!flag) return;
    FightPerfDebug::ApplyFlagClothOn(flag->GetSceneObject());
    AgentsGroupFlagController::SetInteractionLocked(flag, true);
    const Ref<Wgo> stand = StandWgo();
    if (stand && stand->Data() && flag->Data()) {
        // The flag's id is copied into the stand's own record under the key that
        // FlagStandInteractionHandler declares, so it can be read there without this component.
        stand->Data()->GetGameResStr().Set(std::string(FlagStandInteractionHandler::GAME_RES_STR_KEY),
                                           flag->Data()->UniqueId().Id());
    }
}

void FlagStandComponent::OnEnable() {
    standWgo = nullptr;
    OnEnableLogic();
}

Ref<WCCD_FlagStandComponent> FlagStandComponent::OnSave() {
    const Ref<WCCD_FlagStandComponent> data = New<WCCD_FlagStandComponent>();
    if (linkedFlag && linkedFlag->Data()) data->flagSGuid = linkedFlag->Data()->UniqueId();
    return data;
}

void FlagStandComponent::OnLoad(Ref<WCCD_FlagStandComponent> data) {
    if (!data) return;
    // An empty id leaves the current flag as it is. With an id whose view is not in the scene yet,
    // the link stays empty and FlagView looks the flag up again when it is needed.
    if (!data->flagSGuid.IsEmpty()) {
        flagSguid = data->flagSGuid;
        linkedFlag = GameScene::GetWgoViewGlobal(flagSguid);
    }
    standWgo = nullptr;
    OnEnableLogic();
}

// Unlike DetachFlag, this only forgets the flag: no sound is played, the squad keeps its binding
// and the fight is not told of a loose flag.
void FlagStandComponent::OnUnload() {
    linkedFlag = nullptr;
    flagSguid = SGuid::Empty();
    standWgo = nullptr;
}

}  // namespace hollowmere

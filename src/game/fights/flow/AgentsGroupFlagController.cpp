/*
 * Ties a flag object to the group of fighters that belongs to it. Init resolves the preset ids to
 * world objects, registers the flag as a target and adds the fighters to the group; DeInit empties
 * the group again. In between, CustomUpdate drives the group while the controller is enabled, and
 * a scene event drops fighters whose records are removed. Saving stores only the fighters' ids, so
 * OnLoad has to run before Init for them to take effect. The point, lock and attachment states
 * live in the flag's own data, not in this controller.
 */
#include "game/fights/flow/AgentsGroupFlagController.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(WCCD_AgentGroupFlagController, Object) { FIELD(presetWgoUIds); }

REFLECT(AgentsGroupFlagController, Behaviour) { FIELD(agentsController); }

namespace {

Ref<GameSceneData> CurrentSceneData() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    return scene ? scene->GetGameSceneData() : nullptr;
}

}  // namespace

Ref<Wgo> AgentsGroupFlagController::FindFlagWgo() {
    // A flag once found is kept; a failed search is repeated on the next call.
    if (!flagWgo) {
        const Ref<WgoPart> part = GetSceneObject()->GetComponent<WgoPart>();
        flagWgo = part ? part->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
    }
    return flagWgo;
}

// Unlike FindFlagWgo, this logs an error when there is no flag, so it suits callers that cannot do
// without one.
Ref<Wgo> AgentsGroupFlagController::FlagWgo() {
    const Ref<Wgo> flag = FindFlagWgo();
    if (!flag) Log::Error("Flag Wgo is null");
    return flag;
}

void AgentsGroupFlagController::Init() {
    if (isInited) return;
    isInited = true;
    // Init leaves the controller disabled, so CustomUpdate does nothing until SetEnabled turns it
    // on.
    Behaviour::SetEnabled(false);
    preSetWgos.Clear();
    for (const SGuid& id : presetWgoUIds) preSetWgos.Add(GameScene::GetWgoViewGlobal(id));
    const Ref<Wgo> flag = FlagWgo();
    if (!flag) {
        // Clearing the mark lets a later Init try again once the flag can be found.
        isInited = false;
        return;
    }
    // The group is set up before JoinPresetFighters adds agents to it.
    if (const Ref<AgentsGroupBehaviourController> group = AgentsController()) group->Init();
    if (const Ref<FightingGameController> controller = FightingGameController::Registered()) {
        controller->RegisterTargetNonPersistent(flag, -1, -1, true);
    }
    FollowSceneRemovals(true);
    JoinPresetFighters();
}

void AgentsGroupFlagController::JoinPresetFighters() {
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (!group) return;
    for (const Weak<Wgo>& fighter : preSetWgos) {
        // An id that led to no living object is passed over, and the other fighters still join.
        if (!fighter) continue;
        ChunkedObjectUtility::UpdateFlag(Ref<Wgo>(fighter), ChunkingIgnoreType::Fighting, true);
        const Ref<FightingAgent> agent = group->AddWgoAsAgent(fighter, nullptr, true);
        if (!agent) continue;
        // The agent's link back to this controller is undone in DeInit.
        agent->FlagController = this;
        agent->AssignWeaponFromInventory();
    }
}

void AgentsGroupFlagController::DeInit() {
    isInited = false;
    // Unbinding also takes the fighting line from the group, while its agents are still there.
    BindCapturePoint(nullptr);
    if (const Ref<AgentsGroupBehaviourController> group = AgentsController()) {
        // Counting down keeps the remaining indices valid. With three agents it removes 2, 1 and
        // 0; counting up, removing 0 would shift the next agent into its place and skip it.
        for (int index = group->AgentsCount() - 1; index >= 0; --index) {
            // The link is cleared before the removal, as the index no longer stands for this agent
            // afterwards.
            if (const Ref<FightingAgent> agent = group->Agents()[index]) agent->FlagController = nullptr;
            group->RemoveAgent(index);
        }
        group->DeInit();
    }
    FollowSceneRemovals(false);
}

// It stops following the scene it began to follow, which need not be the player's scene by then; a flag that goes
// with its scene after the player has left for the menu asks for no scene at all.
void AgentsGroupFlagController::FollowSceneRemovals(bool follow) {
    if (!follow) {
        if (const Ref<GameSceneData> scene = followedScene) {
            scene->OnWgoDataPreRemove.Remove(this, &AgentsGroupFlagController::HandleZombieRemoved);
        }
        followedScene = nullptr;
        return;
    }
    // A scene already followed is kept, so the handler is not added twice.
    if (followedScene) return;
    const Ref<GameSceneData> scene = CurrentSceneData();
    if (!scene) return;
    scene->OnWgoDataPreRemove.Add(this, &AgentsGroupFlagController::HandleZombieRemoved);
    // The scene is remembered so that the handler is later removed from the same one.
    followedScene = scene;
}

void AgentsGroupFlagController::HandleZombieRemoved(Ref<WgoData> record) {
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    // The event hands over a record, so the agent is looked up by the record's unique id.
    if (group && record) group->RemoveAgent(record->UniqueId());
}

void AgentsGroupFlagController::SetEnabled(bool enabled) { Behaviour::SetEnabled(enabled); }

void AgentsGroupFlagController::CustomUpdate(float deltaTime) {
    if (!IsEnabled()) return;
    if (const Ref<AgentsGroupBehaviourController> group = AgentsController()) group->CustomUpdate(deltaTime);
}

// Null unbinds. A point without a sector likewise gives the group no fighting line, and without a
// group only CapturePoint changes.
void AgentsGroupFlagController::BindCapturePoint(const Ref<FightingCapturePoint>& capturePoint) {
    CapturePoint = capturePoint;
    const Ref<AgentsGroupBehaviourController> group = AgentsController();
    if (!group) return;
    const Ref<FightingSector> sector = capturePoint ? capturePoint->Sector() : nullptr;
    group->SetFightingLine(sector ? Ref<FightingLine>(sector->fightingLine) : nullptr);
}

bool AgentsGroupFlagController::IsInteractionLocked(const Ref<Wgo>& flag) {
    // The lock is kept as a number, 1 for locked and 0 for open; a flag without data counts as
    // open.
    return flag && flag->Data() && flag->Data()->GetGameRes(IS_INTERACTION_LOCKED_KEY) == 1;
}

void AgentsGroupFlagController::SetInteractionLocked(const Ref<Wgo>& flag, bool locked) {
    if (flag && flag->Data()) flag->Data()->SetGameRes(std::string(IS_INTERACTION_LOCKED_KEY), locked ? 1.0f : 0.0f);
}

Ref<WCCD_AgentGroupFlagController> AgentsGroupFlagController::OnSave() {
    const Ref<WCCD_AgentGroupFlagController> data = New<WCCD_AgentGroupFlagController>();
    for (const Weak<Wgo>& fighter : preSetWgos) {
        // Fighters that are gone or have no data are left out, so three presets with one destroyed
        // save two ids.
        if (fighter && fighter->Data()) data->presetWgoUIds.Add(fighter->Data()->UniqueId());
    }
    return data;
}

void AgentsGroupFlagController::OnLoad(Ref<WCCD_AgentGroupFlagController> data) {
    // This only replaces the ids; the objects behind them are looked up in Init. Null data leaves
    // the present ids alone.
    if (data) presetWgoUIds = data->presetWgoUIds;
}

// The flag stays a target of the fight only while its object lives.
void AgentsGroupFlagController::OnDestroy() {
    FollowSceneRemovals(false);
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    // The cached flag is enough here, because Init fills it before registering the target.
    if (controller && flagWgo) controller->UnregisterTarget(Ref<Wgo>(flagWgo));
}

bool AgentsGroupFlagController::IsSetAtPoint() {
    // This asks through FindFlagWgo, so a missing flag quietly reads as not set.
    const Ref<Wgo> flag = FindFlagWgo();
    return flag && flag->Data() && flag->Data()->GetGameRes(IS_SET_ON_POINT_KEY) == 1;
}

void AgentsGroupFlagController::SetIsSetAtPoint(bool value) {
    const Ref<Wgo> flag = FindFlagWgo();
    if (flag && flag->Data()) flag->Data()->SetGameRes(std::string(IS_SET_ON_POINT_KEY), value ? 1.0f : 0.0f);
}

SGuid AgentsGroupFlagController::AttachedSGuid() {
    const Ref<Wgo> flag = FlagWgo();
    // Without a flag or its data the result is a default id; a missing flag is also logged.
    if (!flag || !flag->Data()) return {};
    return SGuid::ParseOrEmpty(flag->Data()->GameResStrIfMade().Get(ATTACHED_SGUID_KEY));
}

void AgentsGroupFlagController::SetAttachedSGuid(SGuid value) {
    const Ref<Wgo> flag = FlagWgo();
    // The id is stored as text, which AttachedSGuid parses back.
    if (flag && flag->Data()) flag->Data()->GetGameResStr().Set(std::string(ATTACHED_SGUID_KEY), value.ToString());
}

}  // namespace hollowmere

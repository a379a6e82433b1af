/*
 * Places test targets in a running fight and takes them out again. Spawn builds a scene object,
 * configures its agent from the controller's settings, and then lists it and registers it as a
 * target. Clear removes the whole list, while OnDestroyed handles one dummy reported gone. A dummy
 * can therefore already be missing from the list or the targets, and both paths look it up before
 * unregistering it.
 */
#include "game/fights/FightDebugDummies.h"

#include "engine/scene/SceneObject.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"

namespace hollowmere {

void FightDebugDummies::Spawn() {
    if (!MainGame::GetWorldData()) {
        Log::Warning("Cannot spawn debug dummy agent outside of play mode.");
        return;
    }
    const Ref<FightingLevel> level = controller.CurrentLevel();
    if (!level) {
        Log::Warning("Cannot spawn debug dummy agent without an active fighting level.");
        return;
    }
    FightingGameController& settings = controller;
    // The corrected values are written back to the controller's settings and stay there. With a
    // maximum of 100, a start of 150 becomes 100 and a start of -5 becomes 0.
    settings.debugDummyStartHp = Math::Clamp(settings.debugDummyStartHp, 0, settings.debugDummyMaxHp);
    settings.debugDummyQuality = std::max(settings.debugDummyQuality, 0);
    const Vector3 position = Anchor(level) + settings.debugDummySpawnOffset;
    const Ref<SceneObject> object = New<SceneObject>(Format("DebugDummyAgent_{0}", debugDummyAgents.Count() + 1));
    object->GetTransform()->SetParent(settings.parentDebugDummyToLevel ? level->GetTransform()
                                                                       : controller.GetTransform());
    object->GetTransform()->SetPositionAndRotation(position, {});
    const Ref<DebugDummyAgent> dummy = object->AddComponent<DebugDummyAgent>();
    dummy->AssignOwner(&controller);
    dummy->Configure(settings.debugDummyTeam, settings.debugDummyMaxHp, settings.debugDummyStartHp,
                     settings.debugDummyQuality, static_cast<int>(settings.debugDummyAttackPriority),
                     settings.debugDummyIsFightingMember);
    dummy->EnsureInitialized();
    debugDummyAgents.Add(dummy);
    controller.RegisterTarget(dummy, -1, -1, true);
    FightingGameController::OnRedrawDevZombieFightersWindow();
}

// Tries the keeper's body, then the level's base capture point, then the level itself. The last
// step needs a level, which Spawn has checked before calling.
Vector3 FightDebugDummies::Anchor(const Ref<FightingLevel>& level) const {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerPhysicalBody> body = player ? player->PhysicalBody() : nullptr;
    if (body) return body->GetTransform()->Position();
    if (const Ref<FightingCapturePoint> base = level->baseCapturePoint) return base->GetTransform()->Position();
    return level->GetTransform()->Position();
}

void FightDebugDummies::OnDestroyed(const Ref<DebugDummyAgent>& dummy) {
    const bool listed = debugDummyAgents.Remove(dummy);
    const Ref<FightingTargetsDatabase>& targets = controller.TargetsDatabase();
    const bool registered = static_cast<bool>(targets->GetTargetInfo(dummy));
    if (registered) targets->Unregister(dummy);
    // A dummy found in neither place changes nothing, so the window is not redrawn for it.
    if (listed || registered) FightingGameController::OnRedrawDevZombieFightersWindow();
}

void FightDebugDummies::Clear() {
    if (debugDummyAgents.IsEmpty()) return;
    // Going from the end keeps the remaining indexes valid even if a dummy leaves the list while
    // it is being destroyed.
    for (int index = debugDummyAgents.Count() - 1; index >= 0; --index) {
        const Ref<DebugDummyAgent> dummy = debugDummyAgents[index];
        // The list holds weak references, so an entry may outlive its dummy. The final Clear drops
        // it.
        if (!dummy) continue;
        if (controller.TargetsDatabase()->GetTargetInfo(dummy)) controller.UnregisterTarget(dummy);
        Destroy(dummy->GetSceneObject());
    }
    debugDummyAgents.Clear();
    FightingGameController::OnRedrawDevZombieFightersWindow();
}

}  // namespace hollowmere

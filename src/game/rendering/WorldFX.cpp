/*
 * Runs one effect from spawn to end. Spawning takes a copy from the pool, places and activates it,
 * and starts it through Play; the frame callback then counts time, runs the action once and
 * finishes a timed play. A timed copy goes back to the pool by itself, while a parented one plays
 * on until ReleaseToPool. The object's name is the pool key on the way back, so it must stay the
 * effect id while the copy is out.
 */
#include "game/rendering/WorldFX.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/rendering/WorldFXPool.h"

namespace hollowmere {
namespace {

// Compared with a squared length, so sizes shorter than about 0.00001 count as zero.
constexpr float ZERO_SIZE_SQR = 9.9999994e-11f;

List<Ref<ParticleSystem>> ActiveParticleSystems(const Ref<SceneObject>& root) {
    return root->GetComponentsInChildren<ParticleSystem>().FindAll(
        [](const Ref<ParticleSystem>& system) { return system->GetSceneObject()->IsActiveInHierarchy(); });
}

}  // namespace

REFLECT(WorldFX, Behaviour) {
    FIELD(animator);
    FIELD(actionTime);
    FIELD(useAnimator);
    FIELD(customDuration);
}

Ref<WorldFX> WorldFX::TakeFromPool(const std::string& effectId) {
    const Ref<WorldFX> effect = WorldFXPool::Get(effectId);
    if (!effect) Log::Error(Format("Error spawning WorldFX \"{}\": Effect on found.", effectId));
    return effect;
}

Ref<WorldFX> WorldFX::Spawn(Vector3 position, std::string effectId, Callback<> onAction, Vector3 size) {
    if (size.SqrMagnitude() < ZERO_SIZE_SQR) size = Vector3::ONE;
    const Ref<WorldFX> effect = TakeFromPool(effectId);
    if (!effect) return {};
    const Ref<SceneObject> object = effect->GetSceneObject();
    object->SetName(effectId);
    effect->GetTransform()->SetPosition(position);
    effect->GetTransform()->SetRotation(Quaternion::IDENTITY);
    effect->GetTransform()->SetLocalScale(size);
    object->SetActive(true);
    effect->Play(std::move(onAction), {});
    // Set after Play, which resets stopOnDuration to true; the parented variant depends on this
    // order to switch the time limit off.
    effect->returnToPoolAfterEnd = true;
    effect->stopOnDuration = true;
    return effect;
}

Ref<WorldFX> WorldFX::Spawn(const Ref<Transform>& at, std::string effectId, Callback<> onAction, Vector3 size) {
    if (!at) {
        Log::Error("Error spawning WorldFX: target Transform is null.");
        return {};
    }
    return Spawn(at->Position(), std::move(effectId), std::move(onAction), size);
}

Ref<WorldFX> WorldFX::SpawnParented(const Ref<Transform>& parent, std::string effectId) {
    if (!parent) {
        Log::Error("Error spawning WorldFX: parent Transform is null.");
        return {};
    }
    const Ref<WorldFX> effect = TakeFromPool(effectId);
    if (!effect) return {};
    const Ref<Transform> transform = effect->GetTransform();
    effect->GetSceneObject()->SetName(effectId);
    transform->SetParent(parent, Keep::Local);
    transform->SetLocalPosition(Vector3::ZERO);
    transform->SetLocalRotation(Quaternion::IDENTITY);
    transform->SetLocalScale(Vector3::ONE);
    effect->GetSceneObject()->SetActive(true);
    effect->Play({}, {});
    effect->returnToPoolAfterEnd = false;
    effect->stopOnDuration = false;
    return effect;
}

Ref<ParticleSystem> WorldFX::MainParticleSystem() {
    // Looked up again whenever the weak reference is empty, so an object without particles repeats
    // the search on each call.
    if (!mainParticleSystem) mainParticleSystem = GetComponent<ParticleSystem>();
    return mainParticleSystem.Get();
}

// Only the system on this object counts, and its start delay and particle lifetimes are not added.
// Without one, customDuration decides.
float WorldFX::Duration() {
    const Ref<ParticleSystem> particles = MainParticleSystem();
    return particles ? particles->duration : customDuration;
}

// Starts from a clean state even if a play is under way, whose callbacks are dropped unheard. It
// also clears the follow target, so Follow has to be called after Play or Spawn.
void WorldFX::Play(Callback<> onAction, Callback<> onEnd) {
    if (!GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
    if (MainParticleSystem()) RestartParticles();
    if (useAnimator && animator) RestartAnimator();
    onActionTicked = std::move(onAction);
    onFinished = std::move(onEnd);
    followTarget = nullptr;
    playingTime = 0;
    isPlaying = true;
    actionWasExecuted = false;
    stopOnDuration = true;
}

void WorldFX::RestartParticles() {
    for (const Ref<ParticleSystem>& system : ActiveParticleSystems(GetSceneObject())) {
        system->Stop(ParticleStop::StopEmittingAndClear);
        system->Clear();
        system->Simulate(0);
        system->Play();
    }
}

void WorldFX::RestartAnimator() {
    const Ref<Animator> playing = animator.Get();
    // The rebind and the zero-length update come before the state query, so each layer is replayed
    // from its beginning in the state it has after them.
    playing->Rebind();
    playing->Update(0);
    for (int layer = 0; layer < playing->LayerCount(); ++layer) {
        playing->Play(playing->GetCurrentStateInfo(layer).nameHash, layer, 0.0f);
    }
}

// Ends the play without calling either callback, and leaves them stored; Finish relies on that to
// fetch onFinished afterwards.
void WorldFX::Stop() {
    if (MainParticleSystem()) {
        for (const Ref<ParticleSystem>& system : ActiveParticleSystems(GetSceneObject())) {
            system->Stop(ParticleStop::StopEmittingAndClear);
            system->Clear();
        }
    }
    isPlaying = false;
}

void WorldFX::ReleaseToPool() {
    Stop();
    // Dropped before the copy goes back, so no callback or target of this owner reaches the next
    // one.
    onActionTicked = {};
    onFinished = {};
    followTarget = nullptr;
    returnToPoolAfterEnd = false;
    stopOnDuration = true;
    WorldFXPool::Release(GetSceneObject()->Name(), this);
}

void WorldFX::Follow(const Ref<Transform>& target) {
    followTarget = target;
    if (!target) return;
    GetTransform()->SetPosition(target->Position());
    GetTransform()->SetRotation(target->Rotation());
}

void WorldFX::OnFrame() {
    if (!isPlaying) return;
    playingTime += Time::DeltaTime();
    if (!actionWasExecuted && playingTime > actionTime) {
        // The callback is taken out and the flag set before the call, because the action may call
        // Play on this effect, and its new callback and cleared flag must survive.
        const Callback<> action = std::exchange(onActionTicked, {});
        actionWasExecuted = true;
        action();
    }
    // isPlaying is checked again since the action may have stopped the effect. With an actionTime
    // of 1 and a duration of 0.5, the play ends before its action, which then does not run unless
    // one frame passes both times.
    if (stopOnDuration && isPlaying && playingTime > Duration()) Finish();
}

// The copy is back in its pool before the caller hears of the end.
void WorldFX::Finish() {
    Stop();
    // Taken out before the release, because OnDisable clears it if the copy is disabled on the
    // way. The call comes last, so a callback that reuses the copy finds nothing here changing it
    // afterwards.
    const Callback<> finished = std::exchange(onFinished, {});
    if (returnToPoolAfterEnd) WorldFXPool::Release(GetSceneObject()->Name(), this);
    finished();
}

// Runs after the frame's updates, so the effect takes the place the target has reached by then.
void WorldFX::OnAfterFrame() {
    const Ref<Transform> target = followTarget.Get();
    if (!target) return;
    GetTransform()->SetPosition(target->Position());
    GetTransform()->SetRotation(target->Rotation());
}

// A play cut short by a disabled parent stays over: the effect stays off when the parent comes back.
void WorldFX::OnDisable() {
    // Remembered because the flag is cleared next. Finish and ReleaseToPool stop the effect first,
    // so a copy on its way to the pool does not reach the deactivation below.
    const bool wasPlaying = isPlaying;
    isPlaying = false;
    followTarget = nullptr;
    onActionTicked = {};
    onFinished = {};
    if (wasPlaying) GetSceneObject()->SetActive(false);
}

}  // namespace hollowmere

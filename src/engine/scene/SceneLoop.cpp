/*
 * Queues objects to be destroyed and forwards the main loop's calls to the asset loads and the
 * hook queue. `Destroy` only notes a target with its due time; `DestroyPending` later takes out
 * what is due and hands it to `DestroyNow`, which chooses the way to destroy it by its type. The
 * queue holds weak references, so waiting there keeps nothing alive.
 */
#include "engine/scene/SceneLoop.h"

#include "engine/assets/AssetOperation.h"
#include "engine/assets/Assets.h"
#include "engine/scene/HookQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeCloner.h"

namespace engine {

namespace {

// By the scaled time at which they are due; those of one time stay in the order of the calls.
std::multimap<double, Weak<Object>> doomed;

}  // namespace

void Destroy(const Ref<Object>& target, float delay) {
    // Without a delay the key is 0, which sorts before the delayed entries.
    if (target) doomed.emplace(delay > 0 ? Time::NowAsDouble() + delay : 0, target);
}

void DestroyNow(const Ref<Object>& target) {
    if (!target) return;
    if (const Ref<SceneObject> object = As<SceneObject>(target)) {
        object->DestroyTree();
    } else if (const Ref<Component> component = As<Component>(target)) {
        component->GetSceneObject()->DestroyComponent(*component);
    } else if (const Ref<Asset> asset = As<Asset>(target)) {
        Assets::Unload(asset);
    } else {
        throw ArgumentException(Format("A {0} can't be destroyed", TypeOf(*target).Name()));
    }
}

void SceneLoop::FinishLoads() { AssetOperation::FinishPending(); }

void SceneLoop::RunPhysicsStepHooks() { HookQueue::Run(HookQueue::Hook::PhysicsStep); }

void SceneLoop::RunFrameHooks() { HookQueue::Run(HookQueue::Hook::Frame); }

void SceneLoop::RunAfterFrameHooks() { HookQueue::Run(HookQueue::Hook::AfterFrame); }

void SceneLoop::DestroyPending() {
    Guarded(FreeHiddenContent);
    while (!doomed.empty() && doomed.begin()->first <= Time::NowAsDouble()) {
        // Taken out before it is destroyed, since a hook may call `Destroy` and change the queue;
        // what it adds without a delay is still carried out by this loop.
        const Ref<Object> target = doomed.extract(doomed.begin()).mapped();
        Guarded([&] { DestroyNow(target); });
    }
}

void SceneLoop::Shutdown() {
    Scenes::UnloadAll();
    Assets::UnloadAll();
    AssetOperation::DropPending();
    doomed.clear();
}

}  // namespace engine

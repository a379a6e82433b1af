/*
 * Tracks loading work by stage, so that callers can read a stage's weighted progress or wait for
 * it to end. Each registered task gets an entry, and `TrackCompletion` alone marks it complete and
 * passes the outcome on to waiters. A shutdown cancels those waits and makes progress read as
 * full.
 */
#include "game/gameflow/LoadingPipeline.h"

#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/LoadingWindowData.h"

namespace hollowmere {

REFLECT_ENUM(LoadingStage);
REFLECT(LoadingWindowData, MireWidgetDataBase) {}

void LoadingWindowData::Construct(std::string loadedSceneId, Callback<> onShown, bool isCrossScene) {
    sceneId = std::move(loadedSceneId);
    onAnimationComplete = std::move(onShown);
    isCrossSceneLoading = isCrossScene;
}

Ref<LoadingPipeline> LoadingPipeline::Instance() {
    static const Ref<LoadingPipeline> instance = MakeInstance();
    return instance;
}

// The work of a run that stopped was cancelled with it; a later run must not wait for it.
Ref<LoadingPipeline> LoadingPipeline::MakeInstance() {
    const Ref<LoadingPipeline> pipeline = New<LoadingPipeline>();
    Application::OnStopped.Add(pipeline, &LoadingPipeline::ClearAllStages);
    return pipeline;
}

void LoadingPipeline::RegisterTask(LoadingStage stage, Task<> task, float weight) {
    RegisterTask(stage, std::move(task), nullptr, weight);
}

void LoadingPipeline::RegisterTask(LoadingStage stage, Task<> task, Callback<float()> progressGetter, float weight) {
    const Ref<TaskEntry> entry = New<TaskEntry>();
    entry->progressGetter = std::move(progressGetter);
    entry->weight = weight;
    // The entry joins its stage before tracking starts, so the stage counts as incomplete from the
    // moment of registration.
    stages.GetOrAdd(stage).Add(entry);
    TrackCompletion(entry, std::move(task));
}

Task<> LoadingPipeline::TrackCompletion(Ref<TaskEntry> entry, Task<> task) {
    bool wasCancelled = false;
    std::exception_ptr failure;
    try {
        // Even a task that is already finished completes its entry a frame later at the earliest.
        // A shutdown during this frame skips the wait for the task.
        co_await NextFrame(GameShutdown::Token());
        co_await task;
    } catch (const OperationCanceledException&) {
        wasCancelled = true;
    } catch (...) {
        failure = std::current_exception();
        if (!GameShutdown::IsRequested()) Log::CurrentException();
    }

    // Set on failure and cancellation too, so a complete stage is one that has ended, not one that
    // succeeded. It precedes the completion, so that a waiter resumed by it sees the entry as
    // complete.
    entry->isComplete = true;
    // Any failure during a shutdown reaches waiters as a cancellation.
    if (wasCancelled || GameShutdown::IsRequested()) {
        entry->completion.TrySetCanceled();
    } else if (failure) {
        entry->completion.TrySetException(failure);
    } else {
        entry->completion.TrySetResult();
    }
}

float LoadingPipeline::GetStageProgress(LoadingStage stage) const {
    if (GameShutdown::IsRequested() || !HasStage(stage)) return 1;

    float totalWeight = 0;
    float doneWeight = 0;
    for (const Ref<TaskEntry>& entry : stages[stage]) {
        totalWeight += entry->weight;
        // With weights 3 and 1, the first task done and the second at 0.5, the stage stands at 3.5
        // / 4 = 0.875.
        doneWeight += (entry->isComplete ? 1 : entry->progressGetter()) * entry->weight;
    }
    return totalWeight > 0 ? doneWeight / totalWeight : 1;
}

bool LoadingPipeline::HasStage(LoadingStage stage) const { return stages.Contains(stage); }

bool LoadingPipeline::IsStageComplete(LoadingStage stage) const {
    return !HasStage(stage) || stages[stage].All([](const Ref<TaskEntry>& entry) { return entry->isComplete; });
}

void LoadingPipeline::ClearStage(LoadingStage stage) { stages.Remove(stage); }

void LoadingPipeline::ClearAllStages() { stages.Clear(); }

Task<> LoadingPipeline::AwaitStage(LoadingStage stage) {
    GameShutdown::ThrowIfRequested();
    if (!HasStage(stage)) co_return;

    // Takes the tasks registered so far; one added to the stage during the wait is not waited for.
    const List<Task<>> completions =
        stages[stage].Map([](const Ref<TaskEntry>& entry) { return entry->completion.GetTask(); });
    co_await WhenAll(completions).WithCancellation(GameShutdown::Token());
}

// Waits for the stages up to and including `fromStage`, one after another. Each is looked up only
// when its turn comes, so work that an earlier stage registers for a later one is included.
Task<> LoadingPipeline::AwaitFromStage(LoadingStage fromStage) {
    for (LoadingStage stage : EnumValues<LoadingStage>()) {
        if (stage <= fromStage) co_await AwaitStage(stage);
    }
}

}  // namespace hollowmere

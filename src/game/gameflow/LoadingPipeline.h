#pragma once

#include "engine/tasks/Task.h"
#include "game/Prelude.h"

namespace hollowmere {

enum class LoadingStage { PreMainMenu, BackgroundPreload, GameplaySceneLoad };

// Watches loading work that others started, and weighs it into one progress value for each stage.
class LoadingPipeline : public Object {
public:
    static Ref<LoadingPipeline> Instance();

    // A task never counts as complete in the frame in which it was registered.
    void RegisterTask(LoadingStage stage, Task<> task, float weight = 1);
    void RegisterTask(LoadingStage stage, Task<> task, Callback<float()> progressGetter, float weight = 1);

    // 1 for a stage without tasks, and for every stage during a shutdown.
    float GetStageProgress(LoadingStage stage) const;
    bool HasStage(LoadingStage stage) const;
    bool IsStageComplete(LoadingStage stage) const;
    // Forgets the stage's tasks; they run on.
    void ClearStage(LoadingStage stage);
    // Forgets the tasks of every stage, as a new run of the program has none. Done when a run stops.
    void ClearAllStages();

    // Waits for the tasks that are registered now, and fails as the first of them did.
    Task<> AwaitStage(LoadingStage stage);
    // Waits for every stage up to and including this one.
    Task<> AwaitFromStage(LoadingStage fromStage);

private:
    struct TaskEntry : Object {
        CompletionSource<> completion;
        Callback<float()> progressGetter;
        float weight = 0;
        bool isComplete = false;
    };

    static Ref<LoadingPipeline> MakeInstance();
    static Task<> TrackCompletion(Ref<TaskEntry> entry, Task<> task);

    OrderedMap<LoadingStage, List<Ref<TaskEntry>>> stages;
};

}  // namespace hollowmere

#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace engine {
class NavGraph;
}

namespace hollowmere {

// Runs asynchronous graph scans one after another.
class AStarScanScheduler : public MireSingleton<AStarScanScheduler> {
public:
    // How far a scan has come. Stage 0 is the waiting before the scan starts.
    struct Progress {
        float fraction = 0;
        int stage = 0;
    };
    using ProgressCallback = Callback<void(Progress)>;

    class ScanItem : public Object {
    public:
        Ref<NavGraph> graph;
        Callback<void()> beforeScan;
        Callback<void()> onStarted;
        Callback<void()> onCompleted;

        void StartScan();
        bool HasStarted() const { return started; }
        bool IsCompleted() const { return completed; }
        void Complete();
        // The scan's progress, or nothing before it has started.
        std::optional<Progress> GetScanProgress() const;

    private:
        bool started = false;
        bool completed = false;
    };

    // Waits in the queue, then scans, calling back once a frame with the progress; ends when the scan has ended.
    // beforeScan runs right before the scan starts, when the graph's settings for it can still be set.
    Task<void> ScanGraphAsync(Ref<NavGraph> graph, ProgressCallback onProgress = {}, Callback<void()> beforeScan = {});
    // Bypasses the queue.
    void ScanGraph(const Ref<NavGraph>& graph);
    void ClearScanQueue();
    int QueuedCount() const { return scanQueue.Count(); }
    bool IsScanningInProgress() const { return isScanningInProgress; }

private:
    REFLECTED(AStarScanScheduler);

    Task<void> ProcessScanQueue();

    List<Ref<ScanItem>> scanQueue;
    bool isScanningInProgress = false;
};

}  // namespace hollowmere

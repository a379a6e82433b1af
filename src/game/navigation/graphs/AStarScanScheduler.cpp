/*
 * Runs asynchronous graph scans one at a time from a first-in, first-out queue. ScanGraphAsync
 * queues an item and starts ProcessScanQueue if it is idle; that loop starts and completes the
 * items, while each caller polls its own item once a frame. The two sides share only the item's
 * started and completed flags, so both flags must be kept right for callers to wake.
 */
#include "game/navigation/graphs/AStarScanScheduler.h"

#include "engine/navigation/NavGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"

namespace hollowmere {

REFLECT(AStarScanScheduler, Behaviour) {}

// The order matters: beforeScan may still change graph settings, so it runs ahead of ScanAsync,
// and started is set before onStarted so that the callback already sees the item as started.
void AStarScanScheduler::ScanItem::StartScan() {
    if (beforeScan) beforeScan();
    graph->ScanAsync();
    started = true;
    if (onStarted) onStarted();
}

void AStarScanScheduler::ScanItem::Complete() {
    completed = true;
    if (onCompleted) onCompleted();
}

std::optional<AStarScanScheduler::Progress> AStarScanScheduler::ScanItem::GetScanProgress() const {
    if (!started) return std::nullopt;
    // Stage 1 means the graph is still scanning; stage 2 means it has stopped but the caller has
    // yet to see the item completed.
    return Progress{.fraction = graph->ScanProgress(), .stage = graph->IsScanning() ? 1 : 2};
}

Task<void> AStarScanScheduler::ScanGraphAsync(Ref<NavGraph> graph, ProgressCallback onProgress,
                                              Callback<void()> beforeScan) {
    const Ref<ScanItem> item = New<ScanItem>();
    item->graph = graph;
    item->beforeScan = std::move(beforeScan);
    scanQueue.Add(item);
    // ProcessScanQueue sets the flag before its first wait, so a second request finds it set and
    // only joins the queue instead of starting a second loop.
    if (!isScanningInProgress) ProcessScanQueue();

    while (!item->HasStarted() && !item->IsCompleted()) {
        if (onProgress) onProgress({});
        co_await NextFrame();
    }
    // Completed without having started means ClearScanQueue dropped the item, so the task ends
    // with no scan done.
    if (!item->HasStarted()) co_return;
    // The queue drives the scan; this only relays its progress, one value a frame, until it has ended.
    while (!item->IsCompleted()) {
        if (onProgress) onProgress(*item->GetScanProgress());
        co_await NextFrame();
    }
}

Task<void> AStarScanScheduler::ProcessScanQueue() {
    isScanningInProgress = true;
    while (!scanQueue.IsEmpty()) {
        const Ref<Pathfinder> pathfinder = Pathfinder::Active();
        if (pathfinder && pathfinder->IsScanning()) co_await NextFrame();

        const Ref<ScanItem> item = scanQueue[0];
        // Taken off the list before it starts, so ClearScanQueue completes only waiting items and
        // never the running one.
        scanQueue.RemoveAt(0);
        Log::Message("[SCAN QUEUE] Processing scan for graph {0}. Queue remaining: {1}", item->graph->ToString(),
                     scanQueue.Count());
        item->StartScan();
        while (item->graph->IsScanning()) co_await NextFrame();

        item->Complete();
        Log::Message("[SCAN QUEUE] Completed scan for graph {0}", item->graph->ToString());
        // The in-progress flag stays set during this wait, so a scan requested meanwhile is queued
        // and the loop condition picks it up.
        co_await EndOfFrame();
    }
    isScanningInProgress = false;
    Log::Message("[SCAN QUEUE] All scans completed. Queue is empty.");
}

void AStarScanScheduler::ScanGraph(const Ref<NavGraph>& graph) { graph->Scan(); }

void AStarScanScheduler::ClearScanQueue() {
    const int count = scanQueue.Count();
    // Whoever waits for a dropped scan is let go rather than left waiting for ever.
    for (const Ref<ScanItem>& item : scanQueue.Snapshot()) item->Complete();
    scanQueue.Clear();
    Log::Warning("[SCAN QUEUE] Cleared {0} pending scans from queue", count);
}

}  // namespace hollowmere

#pragma once

namespace hollowmere {

// Told by a plain call whenever a craft component's queue may have gained or lost an element, before the queue's
// events: for a system that keeps its own answer for many stations, such as whether one runs anything at all. A
// component has at most one, which the watcher sets and takes back itself. A watcher only takes note: it changes no
// station, inventory or queue, so a craft status asked before the call still holds after it.
class CraftQueueWatcher {
public:
    virtual ~CraftQueueWatcher() = default;
    virtual void OnWatchedCraftQueueChanged() = 0;
};

}  // namespace hollowmere

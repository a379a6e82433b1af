#pragma once

namespace hollowmere {

// Told by a plain call of what befalls a record that a system keeps its own answers about: the record was lifted or
// put down in building mode, or made its craft part on first use. A record has at most one, which the watcher sets
// and takes back itself; it is neither saved nor copied.
class WgoDataWatcher {
public:
    virtual ~WgoDataWatcher() = default;
    virtual void OnWatchedMovingChanged() = 0;
    virtual void OnWatchedCraftComponentMade() = 0;
};

}  // namespace hollowmere

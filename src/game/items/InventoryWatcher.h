#pragma once

namespace hollowmere {

// Told of every change that an inventory's events announce, by a plain call just before them: for a system that keeps
// its own view of many inventories and must hear of each change cheaply. An inventory has at most one, which lets go
// of it before it goes.
class InventoryWatcher {
public:
    virtual ~InventoryWatcher() = default;
    virtual void OnWatchedInventoryChanged() = 0;
};

}  // namespace hollowmere

#pragma once

namespace hollowmere {

// The panic reduction machine keeps its working days in the keeper's resources, not in a craft; whoever tells the
// player how long it still works asks here, so that the machine's bubble and the map never disagree.
class PanicReductionMachine {
public:
    // The whole days the machine still works; 0 while it is idle or without a keeper.
    static int DaysLeft();
};

}  // namespace hollowmere

#pragma once

#include "game/conveyors/ConveyorAnimator.h"

namespace hollowmere {

class ConveyorCellAnimator;

// Pieces on the belts' clock that show one look: the lead plays its machine, and hands each new look to the
// followers, whose machines stand held until they leave.
class ConveyorLookGroup : public Object {
public:
    // A follower whose rollers or items changed is given the look again at the lead's next update.
    void MarkUnsynced(ConveyorCellAnimator& follower) { unsynced.Add(&follower); }

    Weak<ConveyorCellAnimator> lead;
    List<Weak<ConveyorCellAnimator>> followers;     // each knows its place here
    List<Weak<ConveyorCellAnimator>> showingItems;  // the followers whose items show something, each knows its place
    List<Weak<ConveyorCellAnimator>> unsynced;
    ConveyorAnimator::Look handedOut;  // what the followers were last given
    // The followers whose items show nothing take the place that the lead worked out only when they need it: each
    // knows how many of its changes it has seen.
    uint64_t placementChanges = 0;
    ConveyorAnimator::ItemPlacement leadPlacement;
    bool leadHasPlacement = false;
};

}  // namespace hollowmere

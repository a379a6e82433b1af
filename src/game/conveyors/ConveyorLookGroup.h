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
    List<Weak<ConveyorCellAnimator>> followers;  // each knows its place here
    List<Weak<ConveyorCellAnimator>> unsynced;
    ConveyorAnimator::Look handedOut;  // what the followers were last given
};

}  // namespace hollowmere

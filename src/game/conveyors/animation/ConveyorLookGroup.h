#pragma once

#include <vector>

#include "game/conveyors/animation/ConveyorAnimator.h"

namespace hollowmere {

class ConveyorCellAnimator;

// Pieces on the belts' clock that show one look: the lead plays its machine, and hands each new look to the
// followers, whose machines stand held until they leave.
class ConveyorLookGroup : public Object {
public:
    // A follower whose rollers or items changed is given the look again at the lead's next update.
    void MarkUnsynced(ConveyorCellAnimator& follower);

    // The followers show the lead's series of frames, so that a new driving frame is dealt to all their rollers in
    // one walk over them, without visiting the pieces. A follower's rollers lie side by side; it knows where.
    int AddRollers(const ConveyorCellAnimator& follower, const List<std::pair<int, Ref<SpriteRenderer>>>& found);
    void DropRollers(int first, int count);
    void DealFrame(const List<Ref<Sprite>>& targets) const;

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

private:
    static constexpr int DROPPED = -1;
    // Rollers this many places ahead of the walk are asked for.
    static constexpr size_t PREFETCH_DISTANCE = 8;

    struct Roller {
        // Held, so that the renderer can be read even after it was destroyed: a destroyed one is passed by.
        Ref<SpriteRenderer> renderer;
        int series = DROPPED;  // its place among the lead's targets
        Weak<ConveyorCellAnimator> owner;
    };

    // Closes the gaps that followers who left made, once they are half of the list.
    void Compact();

    std::vector<Roller> rollers;
    int droppedRollers = 0;
};

}  // namespace hollowmere

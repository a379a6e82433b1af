#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Walking square into a post, a barrel or the end of a fence meets a face head-on, and the push along its normal
// leaves nothing to slide with: the keeper would stop dead. Where a short step to one side clears the thing, the
// walk bends that way, so that the keeper slips round what he only brushes. A long wall still holds him, and so does
// the thing he has in reach to use: walking up to it stops him there.
class PlayerObstacleSidestep {
public:
    // Farthest step to the side, in world units, that still counts as brushing past.
    static constexpr float MAX_SIDESTEP = 0.4f;

    // The unit direction on the ground to step aside in while walking along `walk` from `feet`, or zero when
    // nothing blocks the way, the thing is met slantwise (the body slides along it by itself), it lies under
    // `keptThing`, or no side clears.
    static Vector3 Direction(Vector3 feet, Vector3 walk, const Ref<Transform>& keptThing);

private:
    static bool IsBlockedHeadOn(Vector3 centre, Vector3 walk, const Ref<Transform>& keptThing);
    // How far to the `side` the way along `walk` clears, or a negative number when it does not within reach.
    static float ClearingOffset(Vector3 centre, Vector3 walk, Vector3 side);
};

}  // namespace hollowmere

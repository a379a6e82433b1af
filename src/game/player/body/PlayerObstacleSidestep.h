#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace hollowmere {

// Walking square into a post, a barrel or the end of a fence meets a face head-on, and the push along its normal
// leaves nothing to slide with: the keeper would stop dead. Where a short step to one side clears the thing, the
// walk bends that way, so that the keeper slips round what he only brushes. A long wall still holds him, and so does
// the thing he has in reach to use: walking up to it stops him there, unless he only brushes its corner. Walking on a
// slant into the middle of a side of that thing, he slides along it and round its end as along a wall, but leaning
// into it more than along it, as a player does who means to stand at it, he stops at its corner for as long as he
// leans so; walking on a slant straight into its corner, he stops there too, and so he does anywhere along a side whose
// far end a wall or another thing closes, as he could not slide round it there, or along which another thing close
// by leaves only a narrow gap. Carrying a load that the thing would
// take, he stops wherever he meets it leaning at it, at a corner as at a face.
class PlayerObstacleSidestep {
public:
    // Farthest step to the side, in world units, that still counts as brushing past.
    static constexpr float MAX_SIDESTEP = 0.4f;

    // The unit direction on the ground to step aside in while walking along `walk` from `feet`, or zero when
    // nothing blocks the way, the thing is met slantwise (the body slides along it by itself), it lies under
    // `keptThing` farther in than a brush of its corner, or no side clears.
    static Vector3 Direction(Vector3 feet, Vector3 walk, const Ref<Transform>& keptThing);

    // The face of the thing in reach that the keeper walks against, kept while the thing stays in reach and the keys
    // stay held.
    struct FaceSlide {
        Weak<Transform> thing;
        Weak<Collider> face;
        Vector3 normal;  // outward, along x or along z
    };

    // The `velocity` of a keeper walking along `walk` from `feet`, less whatever of it would carry him on past an end
    // of `keptThing` while he leans into it more than along it: he stops short of its corner instead of sliding on
    // until it is out of reach. `lean` is the way the keys or the stick point on screen, before the ground's
    // foreshortening.
    static Vector3 HeldAtItsEnds(Vector3 feet, Vector3 walk, Vector3 lean, Vector3 velocity,
                                 const Ref<Transform>& keptThing, FaceSlide& slide);

    // The `velocity` of a keeper standing at `feet`, stopped where his body meets the `station` that would take what
    // he carries, while he leans at it: he does not slide round it and walk on past it with his load.
    static Vector3 HeldAtWhatTakesHisLoad(Vector3 feet, Vector3 lean, Vector3 velocity, const Ref<Transform>& station);

    // Whether the keeper's walk met the thing in reach at one of its corners, kept while the thing stays in reach.
    struct CornerHold {
        Weak<Transform> thing;
        Vector3 lean;       // the way on the ground leant when the walk was last judged
        bool met = false;   // his body touches the thing, and the walk was judged
        bool held = false;  // he stands at its corner
    };

    // The `velocity` of a keeper standing at `feet`, stopped where his body meets `thing`, the thing in reach that
    // offers him something, at one of its corners while the keys or the stick lean him on a slant at it: he means to
    // stand at it, and does not slide round it and on. He stays for as long as he leans at that corner, and walks on
    // once the keys or the stick turn away from it. Met slantwise in the middle of a side, it still lets him slide
    // along it and round its end, unless something stands close beside the end he slides towards, or so close out
    // from that side that the way along it is a narrow gap, as behind the workbench. A thing that stands
    // against a wall holds him too where he meets that wall on a slant close beside it, if sliding on along the wall
    // would take him away from it.
    static Vector3 HeldAtTheCornerHeWalksAt(Vector3 feet, Vector3 lean, Vector3 velocity, const Ref<Transform>& thing,
                                            CornerHold& hold);

    // The `velocity` of a keeper walking along `walk` from `feet`, held where he walks square into the corner of
    // something that no short step aside takes him round, because a wall or another thing stands close behind it:
    // pushed on, the round of his body would be shoved along the corner a hair a frame, so he stands at it instead,
    // as he would at a flat face.
    static Vector3 HeldAtABarredCorner(Vector3 feet, Vector3 walk, Vector3 velocity);

private:
    // Takes the face of the thing in reach that the walk from `centre` pushes into as the one he slides along.
    static bool MeetsAFace(FaceSlide& slide, Vector3 centre, Vector3 walk);
    static bool IsAgainstTheFace(const FaceSlide& slide, Vector3 centre, Vector3 walk);
    // The way along the face in which the keeper's next step would take him on past its end, or zero.
    static Vector3 WayPastTheEnd(const FaceSlide& slide, Vector3 centre, Vector3 velocity);
    static bool IsPushedInto(const FaceSlide& slide, Vector3 lean);
    // His body touches `thing`, and he leans towards the nearest point of it more than past it.
    static bool IsLeaningAtIt(Vector3 centre, Vector3 lean, const Ref<Transform>& thing);
    // His body touches a corner of `thing`, and he leans on a slant towards that corner.
    static bool IsWalkingAtACornerOf(Vector3 centre, Vector3 way, const Ref<Transform>& thing);
    static bool Touches(Vector3 centre, const Ref<Transform>& thing);
    static bool IsBlockedHeadOn(Vector3 centre, Vector3 walk);
    static bool IsInTheWay(Vector3 centre, Vector3 walk, const Ref<Transform>& thing);
    // How far to the `side` the way along `walk` clears, or a negative number when it does not within reach.
    static float ClearingOffset(Vector3 centre, Vector3 walk, Vector3 side);
};

}  // namespace hollowmere

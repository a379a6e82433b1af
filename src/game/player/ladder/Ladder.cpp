/*
 * Measures a ladder by the start points of its two edges: an edge tells whether a height is close
 * enough to step off, and the ladder picks the nearer edge for a position.
 */
#include "game/player/ladder/Ladder.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(LadderEdgePart::Part);

REFLECT(LadderEdgePart, Behaviour) {
    FIELD(part);
    FIELD(tpPoint);
    FIELD(startPoint);
    FIELD(bubblePointToDisplay);
    FIELD(readyToLeaveLadderRange);
}

REFLECT(Ladder, Behaviour) {
    FIELD(topPart);
    FIELD(botPart);
}

void LadderEdgePart::OnCreate() {
    boxCollider = GetComponent<BoxCollider>();
    ladder = GetComponentInParent<Ladder>(Inactive::Include);
}

bool LadderEdgePart::IsInLeaveRange(Vector3 position) const {
    // Only height counts, and the limit itself is outside: with a range of 0.1 and a start point
    // at 2, a height of 2.05 is in and 1.85 is out.
    return Math::Abs(startPoint->Position().y - position.y) < readyToLeaveLadderRange;
}

// The bottom box reaches up from the start point, the top one down.
void LadderEdgePart::OnLeaveLadderRangeChange() {
    if (!boxCollider) return;
    const Vector3 center = boxCollider->Center();
    // With a range of 0.4 the bottom box is centred at 0.2 and spans 0 to 0.4; the top one spans
    // -0.4 to 0.
    const float offset = part == Part::Bot ? readyToLeaveLadderRange / 2 : -readyToLeaveLadderRange / 2;
    boxCollider->SetCenter({center.x, offset, center.z});
    const Vector3 size = boxCollider->Size();
    boxCollider->SetSize({size.x, readyToLeaveLadderRange, size.z});
}

Ref<LadderEdgePart> Ladder::GetNearestLadderPart(Vector3 position) const {
    const float toBottom = Vector3::Distance(botPart->startPoint->Position(), position);
    const float toTop = Vector3::Distance(topPart->startPoint->Position(), position);
    return toBottom < toTop ? botPart.Get() : topPart.Get();
}

}  // namespace hollowmere

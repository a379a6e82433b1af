#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
}

namespace hollowmere {

class Ladder;

// One end of a ladder. The climb runs between the two start points; the player leaves at the teleport point.
class LadderEdgePart : public Behaviour {
public:
    enum class Part { Bot, Top };

    Part part = Part::Bot;
    Weak<Transform> tpPoint;
    Weak<Transform> startPoint;
    Weak<Transform> bubblePointToDisplay;  // where the hint shows while this end is nearest
    float readyToLeaveLadderRange = 0.1f;  // height from the start point within which the player may step off

    bool IsInLeaveRange(Vector3 position) const;
    // Fits the trigger box to the leave range.
    void OnLeaveLadderRangeChange();
    Ref<Ladder> GetLadder() const { return ladder; }

private:
    REFLECTED(LadderEdgePart);

    void OnCreate() override;

    Weak<BoxCollider> boxCollider;
    Weak<Ladder> ladder;
};

// A ladder between a bottom and a top edge.
class Ladder : public Behaviour {
public:
    Ref<LadderEdgePart> TopPart() const { return topPart; }
    Ref<LadderEdgePart> BotPart() const { return botPart; }
    void SetParts(const Ref<LadderEdgePart>& top, const Ref<LadderEdgePart>& bottom) {
        topPart = top;
        botPart = bottom;
    }
    // The bottom only when its start point is strictly nearer.
    Ref<LadderEdgePart> GetNearestLadderPart(Vector3 position) const;

private:
    REFLECTED(Ladder);

    Weak<LadderEdgePart> topPart;
    Weak<LadderEdgePart> botPart;
};

}  // namespace hollowmere

#pragma once

#include "game/fights/agents/commands/GoToDestinationModifier.h"

namespace hollowmere {

// The walk of an ally onto a capture point: only a slot inside the point, and the walk ends as soon as the ally
// stands on it, without anchoring.
class AllyCapturePointDestinationModifier : public ControlPointDestinationModifier {
public:
    using ControlPointDestinationModifier::ControlPointDestinationModifier;

    bool IsValid() const override;
    bool ShouldAnchorOnArrival() const override { return false; }
    bool AcceptWaitingSlot() const override { return false; }

private:
    REFLECTED(AllyCapturePointDestinationModifier);
};

}  // namespace hollowmere

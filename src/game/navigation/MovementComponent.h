#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class IMovable;

// Walks an IMovable along a path. It is saved with the thing it moves.
class MovementComponent : public Object {
public:
    enum class CompletionState { None, Success, Fail, Canceled };
    enum class DestinationType { Position, DockPoint, PointOfInterest };

    // Also resumes a walk that was saved.
    void Init(Ref<IMovable> movableObject);
    void DeInit();
    void ForceStop();

    CompletionState Completion() const { return completionState; }
    DestinationType TypeDestination() const { return destinationType; }
    const std::string& OnPathCompleteEvent() const { return onPathCompleteEvent; }

private:
    REFLECTED(MovementComponent);

    DestinationType destinationType = DestinationType::Position;
    CompletionState completionState = CompletionState::None;
    std::string onPathCompleteEvent;
};

}  // namespace hollowmere

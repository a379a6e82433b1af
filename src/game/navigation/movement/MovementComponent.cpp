#include "game/navigation/movement/MovementComponent.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(MovementComponent::CompletionState);
REFLECT_ENUM(MovementComponent::DestinationType);

REFLECT(MovementComponent, Object) {
    FIELD(destinationType);
    FIELD(completionState);
    FIELD(onPathCompleteEvent);
}

}  // namespace hollowmere

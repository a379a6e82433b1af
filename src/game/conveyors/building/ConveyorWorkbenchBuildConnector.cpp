/*
 * Links a workbench's conveyor component to a belt piece offered to this socket, and tells the
 * hint which way the socket faces and where to show. The direction and hint point are reflected
 * fields, while the mirrored direction is worked out anew at each call.
 */
#include "game/conveyors/building/ConveyorWorkbenchBuildConnector.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(ConveyorWorkbenchBuildConnector, BuildConnector) {
    FIELD(direction);
    FIELD(customHintPoint);
}

Direction ConveyorWorkbenchBuildConnector::GetDirection() const {
    // A negative world scale on x counts as mirrored, so a flip on a parent transform matters too;
    // Up and Down are unaffected.
    const bool mirrored = GetTransform()->WorldScale().x < 0;
    if (!mirrored) return direction;
    if (direction == Direction::Right) return Direction::Left;
    if (direction == Direction::Left) return Direction::Right;
    return direction;
}

Ref<Transform> ConveyorWorkbenchBuildConnector::HintPoint() const {
    return customHintPoint ? Ref<Transform>(customHintPoint) : GetTransform();
}

// The workbench feeds its output belts and is fed by its input belts through the same call: the socket's own type
// says which.
bool ConveyorWorkbenchBuildConnector::TryConnect(const Ref<Wgo>& other) {
    const Ref<ConveyorWgoData> record = other ? As<ConveyorWgoData>(other->Data()) : nullptr;
    const ConveyorElementType type = ElementTypeOf(ComponentOf(record));
    const bool joins = type == ConveyorElementType::Cell || type == ConveyorElementType::UndergroundCell ||
                       type == ConveyorElementType::Splitter;
    const Ref<ConveyorComponent> parent = Parent();
    if (joins && parent) parent->Connect(record, ConnectionType(), direction);
    // The answer is false on every path, so it doesn't tell whether a link was made.
    return false;
}

}  // namespace hollowmere

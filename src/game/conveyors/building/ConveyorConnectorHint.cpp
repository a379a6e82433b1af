/*
 * Shows the in or out marker for a workbench connector that is being placed. Display takes the
 * direction the connector reports, mirroring included, turns it into a side letter and hands the
 * composed marker name to ShowOver with the connector's hint point.
 */
#include "game/conveyors/building/ConveyorConnectorHint.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/building/ConveyorWorkbenchBuildConnector.h"

namespace hollowmere {

REFLECT(ConveyorConnectorHint, FollowingMarker) {}

namespace {

constexpr const char* MARKER_PREFIX = "icon-dockpoint_marker-";

// The letter of the side that a connector facing that way is entered from.
std::string SideLetter(Direction direction) {
    switch (direction) {
        case Direction::Right: return "L";
        case Direction::Up: return "D";
        case Direction::Left: return "R";
        case Direction::Down: return "U";
        case Direction::None: break;
    }
    return {};
}

}  // namespace

Direction ConveyorConnectorHint::GetOppositeSide(Direction direction) {
    return DirectionExtensions::OppositeDir(direction);
}

void ConveyorConnectorHint::Display(const Ref<BuildConnector>& connector) {
    const Ref<ConveyorWorkbenchBuildConnector> socket = As<ConveyorWorkbenchBuildConnector>(connector);
    const std::string letter = socket ? SideLetter(socket->GetDirection()) : std::string();
    // An empty letter means a failed cast or a direction of None, so socket is non-null below.
    if (letter.empty()) return;
    const std::string kind = connector->ConnectionType() == ConveyorConnectionType::Out ? "out" : "in";
    // An Out connector facing Right gives "icon-dockpoint_marker-out-L".
    ShowOver(socket->HintPoint(), MARKER_PREFIX + kind + "-" + letter);
}

}  // namespace hollowmere

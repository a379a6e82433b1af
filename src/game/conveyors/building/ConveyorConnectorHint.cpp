#include "game/conveyors/building/ConveyorConnectorHint.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/conveyors/building/ConveyorWorkbenchBuildConnector.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

REFLECT(ConveyorConnectorHint, Behaviour) {
    FIELD(icon);
    FIELD(yOffset);
}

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
    if (letter.empty()) return;
    followTarget = socket->HintPoint();
    const std::string kind = connector->ConnectionType() == ConveyorConnectionType::Out ? "out" : "in";
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    if (icon && sprites) icon->sprite = sprites->GetSprite(MARKER_PREFIX + kind + "-" + letter);
    UpdatePos();
    GetSceneObject()->SetActive(true);
}

void ConveyorConnectorHint::Remove() {
    followTarget = nullptr;
    GetSceneObject()->SetActive(false);
}

void ConveyorConnectorHint::UpdatePos() {
    const Ref<Transform> target = followTarget;
    if (!target) return;
    GetTransform()->SetPosition(target->Position() + Vector3(0, yOffset, 0));
}

void ConveyorConnectorHint::OnAfterFrame() { UpdatePos(); }

}  // namespace hollowmere

/*
 * Reads the optional end of a go-to call and starts the walk it describes. `TryReadGoToTail` turns
 * the trailing arguments into a movement type, a speed and a completion event, and `TryStartGoTo`
 * checks that result against the world before it hands the walk to a `MovementComponent`. Reading
 * judges only the shape of the arguments; whether the speed is usable is decided at the start of
 * the walk. Failures come back as false, and those met while starting are logged as well.
 */
#include "game/expressions/MireExpression.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/graphs/SceneGraphsData.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementType.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

// Compared in squared form, so 0.05 away gives 0.0025, below 0.01, and counts as arrived.
constexpr float ARRIVED_DISTANCE = 0.1f;

// At most a type, a speed and an event.
constexpr int LONGEST_TAIL_AFTER_TYPE = 2;

using StartPathResult = MovementComponent::StartPathResult;

// The speed read, or the completion event when the text is no movement type.
bool TryReadSpeedAndEvent(const Arguments& args, int index, const ExpressionValue& value,
                          MireExpression::GoToTail& tail) {
    // The caller has ruled out none and more than two, so this is 1 or 2.
    const int left = args.Count() - index;
    if (MireExpression::TryReadGoToSpeed(value, tail.speed)) {
        if (left == 1) return true;
        const std::string event = args.Text(index + 1);
        // A movement type in the place of the event is refused, as in (2, "direct"), since the
        // type has to come first.
        if (MireExpression::IsGoToMovementTypeAlias(event)) return false;
        tail.onPathCompleteEvent = event;
        return true;
    }
    // The failed reading has set the speed to 0, which `TryStartGoTo` would refuse, so a tail with
    // an event alone gets this speed.
    tail.speed = 1.5f;
    if (left != 1 || !value.IsText() || MireExpression::IsGoToMovementTypeAlias(value.Text())) return false;
    tail.onPathCompleteEvent = value.Text();
    return true;
}

// The finiteness test is there for infinity, which passes the first one; a NaN already fails that.
bool IsSpeedValid(float speed) { return speed > 0 && std::isfinite(speed); }

}  // namespace

// For ("direct", 2, "done") the type is taken first, two arguments are left, and they become the
// speed and the event. Without optional arguments the tail keeps its defaults and the result is
// true. After false the tail may be partly filled and should not be used.
bool MireExpression::TryReadGoToTail(const Arguments& args, int firstOptionalIndex, GoToTail& tail) {
    tail = GoToTail{MovementType::Recast};
    int index = firstOptionalIndex;
    if (args.Count() <= index) return true;
    ExpressionValue value = args.Value(index);
    const bool hasType = TryReadGoToMovementType(value, tail.movementType);
    if (hasType) ++index;
    const int left = args.Count() - index;
    if (left == 0) return true;
    if (left > LONGEST_TAIL_AFTER_TYPE) return false;
    // Without a type, the value already read is the speed or the event and is passed on, so that
    // no argument is read twice.
    if (hasType) value = args.Value(index);
    return TryReadSpeedAndEvent(args, index, value, tail);
}

bool MireExpression::TryReadGoToMovementType(const ExpressionValue& value, MovementType& movementType) {
    movementType = MovementType::Recast;
    return value.IsText() && TryParseGoToMovementType(value.Text(), movementType);
}

// Only a whole number or a fraction counts. The speed is 0 after a failure, and its sign is not
// checked here.
bool MireExpression::TryReadGoToSpeed(const ExpressionValue& value, float& speed) {
    speed = 0;
    if (!value.IsInteger() && !value.IsReal()) return false;
    speed = value.Number();
    return true;
}

bool MireExpression::IsGoToMovementTypeAlias(std::string_view text) {
    MovementType ignored;
    return TryParseGoToMovementType(text, ignored);
}

// Case, white space and underscores are ignored, so "Recast_Graph" becomes "recastgraph". An
// unknown text leaves `movementType` as it was, which lets `TryReadGoToMovementType` set its
// default beforehand.
bool MireExpression::TryParseGoToMovementType(std::string_view text, MovementType& movementType) {
    std::string joined;
    for (const char character : Strings::Trim(text)) {
        // `std::isspace` is undefined for negative values, which a plain char can hold in UTF-8
        // text, hence the cast.
        if (!std::isspace(static_cast<unsigned char>(character)) && character != '_') joined += character;
    }
    const std::string name = Strings::ToLower(joined);
    if (name == "recast" || name == "recastgraph") {
        movementType = MovementType::Recast;
    } else if (name == "gdgraph") {
        movementType = MovementType::GDGraph;
    } else if (name == "direct") {
        movementType = MovementType::Direct;
    } else {
        return false;
    }
    return true;
}

// An id wins over a custom tag of the same text. Null means an empty text, no running game or no
// match.
Ref<WgoData> MireExpression::ResolveGoToWgo(std::string_view wgoIdOrTag) {
    if (wgoIdOrTag.empty() || !MainGame::Instance()) return nullptr;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (const Ref<WgoData> byId = world->GetWgoData(wgoIdOrTag)) return byId;
    return world->GetWgoDataByCustomTag(wgoIdOrTag);
}

bool MireExpression::TryStartGoTo(const Ref<IMovable>& movable, const Ref<MovementComponent>& movementComponent,
                                  std::string startWorldId, std::string gdPointId, const GoToTail& tail) {
    if (!movable || !movementComponent) {
        Log::Error("GoTo: movable is null");
        return false;
    }
    if (gdPointId.empty()) {
        Log::Error("GoTo: gd point id is empty");
        return false;
    }
    if (!IsSpeedValid(tail.speed)) {
        Log::Error("GoTo: speed [{0}] must be positive", tail.speed);
        return false;
    }
    if (!MainGame::Instance()) {
        Log::Error("GoTo: MainGame is not ready");
        return false;
    }
    const Ref<GDPointData> point = MainGame::GetWorldData()->gdPointsData->GetGDPointDataById(gdPointId);
    if (!point) {
        Log::Error("GoTo: gd point [" + gdPointId + "] was not found");
        return false;
    }
    // A point that names no scene is taken to lie in the world where the walk starts.
    const std::string destinationWorldId = point->GameSceneDataId().empty() ? startWorldId : point->GameSceneDataId();
    const std::string movableId = movable->MovableObjectId();
    // Has to precede the comparison of worlds: with a point that names no scene, two empty ids
    // would pass as equal.
    if (startWorldId.empty()) {
        Log::Error("GoTo: [" + movableId + "] has no world id");
        return false;
    }
    if (tail.movementType == MovementType::Recast) {
        if (startWorldId != destinationWorldId) {
            Log::Error("GoTo: recast path cannot cross scenes. [" + movableId + "] is in [" + startWorldId + "], [" +
                       gdPointId + "] is in [" + destinationWorldId + "]");
            return false;
        }
        // The graph is looked up only when there is a way to go, so a movable already at the point
        // succeeds even in a world without one.
        const float squaredDistance = (movable->MovablePosition() - point->Position()).SqrMagnitude();
        int graphIndex = 0;
        if (squaredDistance >= ARRIVED_DISTANCE * ARRIVED_DISTANCE && !TryGetRecastGraphIndex(startWorldId, graphIndex))
            return false;
    }
    if (!tail.onPathCompleteEvent.empty() && !Is<WgoData>(movable))
        Log::Warning("GoTo: onPathCompleteEvent [" + tail.onPathCompleteEvent + "] is only fired for a wgo");
    // Comes after the checks, so that a refused request leaves the component untouched.
    movementComponent->Init(movable);
    const StartPathResult result =
        movementComponent->StartPath(point->Position(), startWorldId, destinationWorldId, tail.movementType, tail.speed,
                                     tail.onPathCompleteEvent, {}, {}, MovementComponent::DestinationType::Position);
    // Being there already counts as success, though no path was started.
    return result == StartPathResult::Started || result == StartPathResult::AlreadyAtDestinationPoint;
}

// The first index listed for the world is taken; an empty list or a negative index means that it
// has no graph.
bool MireExpression::TryGetRecastGraphIndex(std::string_view worldId, int& graphIndex) {
    const Ref<GraphHelper> helper = GraphHelper::Instance();
    const Ref<SceneGraphsData> graphs = helper ? helper->GetSceneGraphsData() : nullptr;
    if (!graphs) {
        Log::Error("GoTo: recast graphs are not ready");
        return false;
    }
    const List<int> indices = graphs->GetRecastGraphIndexByWorldId(worldId);
    if (indices.IsEmpty() || indices[0] < 0) {
        Log::Error("GoTo: no recast graph for world [" + std::string(worldId) + "]");
        return false;
    }
    graphIndex = indices[0];
    return true;
}

}  // namespace hollowmere

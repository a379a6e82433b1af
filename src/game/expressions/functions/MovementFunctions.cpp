/*
 * Backs the expression functions for movement, graph scans, effects and achievements. The three
 * GoTo variants follow one course: check the argument count, read the point id, let
 * MireExpression::TryReadGoToTail parse the optional rest, find the mover and pass it all to
 * MireExpression::TryStartGoTo, whose result becomes the value of the expression. They differ in
 * where the mover comes from: the evaluation scope, the player, or a lookup by id or tag. A check
 * that fails logs an error and returns false before any movement is started. The remaining
 * handlers forward to the pathfinder, WorldFX or the achievements of the current save.
 */
#include "game/expressions/functions/MovementFunctions.h"

#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementType.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/rendering/WorldFX.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;
using GoToTail = MireExpression::GoToTail;

constexpr float DELAYED_SCAN_SECONDS = 1;

// Moves the object in scope. The tail is read from index 1, right after the point id, so a call
// with the point id alone still goes through TryReadGoToTail, just with nothing left to read.
ExpressionValue GoTo(const Arguments& args) {
    if (args.Count() == 0) {
        Log::Error("GoTo(gdPointId, movementType?, speed?, onPathCompleteEvent?)");
        return false;
    }
    const std::string pointId = args.Text(0);
    GoToTail tail;
    if (!MireExpression::TryReadGoToTail(args, 1, tail)) {
        Log::Error("GoTo: expected movement type, speed, and/or onPathCompleteEvent");
        return false;
    }
    const Ref<WgoData> mover = ScopeWgo();
    if (!mover) {
        Log::Error("GoTo: WgoData is not set");
        return false;
    }
    return MireExpression::TryStartGoTo(mover, mover->GetMovementComponent(), mover->WorldId(), pointId, tail);
}

// The player is split over two objects: the controller supplies the movement component, while the
// player data knows the current scene. Both must exist before a path can be requested.
ExpressionValue GoToPlayer(const Arguments& args) {
    if (args.Count() == 0) {
        Log::Error("GoToPlayer(gdPointId, movementType?, speed?, onPathCompleteEvent?)");
        return false;
    }
    const std::string pointId = args.Text(0);
    GoToTail tail;
    if (!MireExpression::TryReadGoToTail(args, 1, tail)) {
        Log::Error("GoToPlayer: expected movement type, speed, and/or onPathCompleteEvent");
        return false;
    }
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Ref<PlayerData> player = Player();
    if (!controller || !player) {
        Log::Error("GoToPlayer: player is not ready");
        return false;
    }
    return MireExpression::TryStartGoTo(controller, controller->GetMovementComponent(), player->currentGameSceneId,
                                        pointId, tail);
}

ExpressionValue GoToWgo(const Arguments& args) {
    // The mover's id or tag comes first here, which makes two arguments mandatory and shifts the
    // tail to index 2.
    if (args.Count() < 2) {
        Log::Error("GoToWgo(wgoIdOrTag, gdPointId, movementType?, speed?, onPathCompleteEvent?)");
        return false;
    }
    const std::string wgoIdOrTag = args.Text(0);
    const std::string pointId = args.Text(1);
    GoToTail tail;
    if (!MireExpression::TryReadGoToTail(args, 2, tail)) {
        Log::Error("GoToWgo: expected movement type, speed, and/or onPathCompleteEvent after the gd point");
        return false;
    }
    const Ref<WgoData> mover = MireExpression::ResolveGoToWgo(wgoIdOrTag);
    if (!mover) {
        Log::Error("GoToWgo: wgo [" + wgoIdOrTag + "] was not found");
        return false;
    }
    return MireExpression::TryStartGoTo(mover, mover->GetMovementComponent(), mover->WorldId(), pointId, tail);
}

// The navigation mesh that the name stands for; none for a name of no graph or a graph of another kind.
Ref<NavMeshGraph> NamedNavMeshGraph(const Arguments& args) {
    MireConsts::Navigation::Graph graph{};
    if (!TryParseEnum(args.Text(0), graph)) return nullptr;
    // The numeric value of the enum is used as the index into the active pathfinder's graph list,
    // so the order of MireConsts::Navigation::Graph has to match the order in which the graphs are
    // set up.
    return As<NavMeshGraph>(Pathfinder::Active()->Graphs()[static_cast<int>(graph)]);
}

ExpressionValue ScanGraph(const Arguments& args) {
    const Ref<NavMeshGraph> graph = NamedNavMeshGraph(args);
    if (!graph) return false;
    graph->Scan();
    return true;
}

// Returns true as soon as the timer is set, so an expression that continues after this call still
// works with the graph as it was before the scan.
ExpressionValue DebugScanGraphWithDelay(const Arguments& args) {
    const Ref<NavMeshGraph> graph = NamedNavMeshGraph(args);
    if (!graph) return false;
    // The callback captures the graph weakly, so the closure adds no strong reference of its own
    // while the timer waits.
    MireTimer::AddTimer(DELAYED_SCAN_SECONDS, {graph, [graph = Weak<NavMeshGraph>(graph)] { graph->Scan(); }});
    return true;
}

// The effect has no position of its own: it takes that of the GD point, so an unknown point id is
// logged and nothing is spawned.
ExpressionValue SpawnFxOnGDPoint(const Arguments& args) {
    const std::string pointId = args.Text(0);
    const std::string effect = args.Text(1);
    const Ref<GDPointData> point = World()->gdPointsData->GetGDPointDataById(pointId);
    if (!point) {
        Log::Error("No gd point:[" + pointId + "] can't spawn fx");
        return false;
    }
    WorldFX::Spawn(point->Position(), effect, {}, Vector3());
    return true;
}

ExpressionValue AchUnlock(const Arguments& args) {
    Save()->achievementsSystem->Unlock(args.Text(0));
    return true;
}

ExpressionValue AchTriggerCountable(const Arguments& args) {
    // C++ leaves the order in which call arguments are evaluated open. Reading the id into a local
    // first guarantees that argument 0 is read before argument 1.
    const std::string trigger = args.Text(0);
    Save()->achievementsSystem->TriggerCountable(trigger, args.Integer(1));
    return true;
}

}  // namespace

// The strings are the names that expressions call, and they need not equal the handler's name, as
// Debug_ScanGraphWithDelay shows. A handler can be renamed freely, but a changed string breaks the
// expressions that use it.
void RegisterMovementFunctions(FunctionContext& functions) {
    functions.Register("GoTo", GoTo);
    functions.Register("GoToPlayer", GoToPlayer);
    functions.Register("GoToWgo", GoToWgo);
    functions.Register("ScanGraph", ScanGraph);
    functions.Register("Debug_ScanGraphWithDelay", DebugScanGraphWithDelay);
    functions.Register("SpawnFxOnGDPoint", SpawnFxOnGDPoint);
    functions.Register("AchUnlock", AchUnlock);
    functions.Register("AchTriggerCountable", AchTriggerCountable);
}

}  // namespace hollowmere

/*
 * Lets rules read and change the values of the worker at the station in scope, and give orders to
 * the simulator of village life. The worker is looked up afresh on each call, and without one the
 * writers give false and WorkerPar gives 0, with nothing logged. The village functions are mostly
 * made from two templates that turn a simulator method into a rule function. They give true once
 * the method has returned, since it reports nothing back.
 */
#include "game/expressions/functions/WorkerFunctions.h"

#include "game/crafting/IWorker.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// The worker whose values the station's rules change: none without a station or a worker that is still there.
Ref<IWorker> ScopeWorker() { return ScopeWgo() ? ScopeWgo()->GetWorkerForCraftExpressions() : nullptr; }

// Add and Dec share this body; for Dec an amount of 2 reaches the worker as -2. Unlike the
// player's and world's versions it returns true and not the new value, so a rule that needs the
// value must ask WorkerPar.
template <int SIGN>
ExpressionValue AddWorkerPar(const Arguments& args) {
    const Ref<IWorker> worker = ScopeWorker();
    if (!worker) return false;
    const std::string name = args.Text(0);
    worker->AddRes(name, SIGN * args.Number(1));
    return true;
}

ExpressionValue MultiplyWorkerPar(const Arguments& args) {
    const Ref<IWorker> worker = ScopeWorker();
    if (!worker) return false;
    const std::string name = args.Text(0);
    worker->MultiplyRes(name, args.Number(1));
    return true;
}

// Dividing by 2 multiplies by 0.5, through the same ReciprocalOf as the other stores.
ExpressionValue DivideWorkerPar(const Arguments& args) {
    const Ref<IWorker> worker = ScopeWorker();
    if (!worker) return false;
    const std::string name = args.Text(0);
    worker->MultiplyRes(name, ReciprocalOf(args.Number(1)));
    return true;
}

ExpressionValue SetWorkerPar(const Arguments& args) {
    const Ref<IWorker> worker = ScopeWorker();
    if (!worker) return false;
    const std::string name = args.Text(0);
    worker->SetRes(name, args.Number(1));
    return true;
}

ExpressionValue WorkerPar(const Arguments& args) {
    const Ref<IWorker> worker = ScopeWorker();
    if (!worker) return 0;
    return worker->GetRes(args.Text(0), 0);
}

// Decided by the worker's type and not by an id, and given as 1 or 0 so that a rule can calculate
// with it.
ExpressionValue WorkerIsPlayer(const Arguments&) { return Is<PlayerController>(ScopeWorker()) ? 1 : 0; }

// Fetched for each call and not kept, so a rule reaches the simulator of the current game. A game
// with a simulator must exist by then.
NPCLifeSimulator& Village() { return *MainGame::Instance()->npcLifeSimulator; }

// The method is a template argument, so each one named at registration becomes a plain function of
// the shape Register takes. It fits methods that take one string and return nothing; AddWgoToGroup
// needs two strings and so has its own function.
template <void (NPCLifeSimulator::*ACT)(std::string)>
ExpressionValue ForOne(const Arguments& args) {
    (Village().*ACT)(args.Text(0));
    return true;
}

template <void (NPCLifeSimulator::*ACT)()>
ExpressionValue ForAll(const Arguments&) {
    (Village().*ACT)();
    return true;
}

ExpressionValue AddWgoToGroup(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    Village().AddWgoToGroup(wgoId, args.Text(1));
    return true;
}

}  // namespace

void RegisterWorkerFunctions(FunctionContext& functions) {
    functions.Register("AddWorkerPar", AddWorkerPar<1>);
    functions.Register("DecWorkerPar", AddWorkerPar<-1>);
    functions.Register("MultiplyWorkerPar", MultiplyWorkerPar);
    functions.Register("DivideWorkerPar", DivideWorkerPar);
    functions.Register("SetWorkerPar", SetWorkerPar);
    functions.Register("WorkerPar", WorkerPar);
    functions.Register("WorkerIsPlayer", WorkerIsPlayer);
}

// Inside this body `Village` is the simulator's type and hides the function of the same name. The
// names carry a prefix that the methods lack, so a new entry has to be spelled in both ways.
void RegisterVillageFunctions(FunctionContext& functions) {
    using Village = NPCLifeSimulator;
    functions.Register("NPCSim_AddWgoToGroupFromBalance", ForOne<&Village::AddWgoToGroupFromBalance>);
    functions.Register("NPCSim_AddWgoToGroup", AddWgoToGroup);
    functions.Register("NPCSim_RemoveWgoFromGroup", ForOne<&Village::RemoveWgoFromGroup>);
    functions.Register("NPCSim_UnlockPointOfInterest", ForOne<&Village::UnlockPointOfInterest>);
    functions.Register("NPCSim_LockPointOfInterest", ForOne<&Village::LockPointOfInterest>);
    functions.Register("NPCSim_SendGroupHome", ForOne<&Village::SendGroupHome>);
    functions.Register("NPCSim_SendAllGroupsHome", ForAll<&Village::SendAllGroupsHome>);
    functions.Register("NPCSim_RollActivityForGroup", ForOne<&Village::RollActivityForGroup>);
    functions.Register("NPCSim_RollActivityForAllGroups", ForAll<&Village::RollActivityForAllGroups>);
    functions.Register("NPCSim_ForceAllGroupsTeleportHome", ForAll<&Village::ForceAllGroupsTeleportHome>);
    functions.Register("NPCSim_ForceGroupTeleportHome", ForOne<&Village::ForceGroupTeleportHome>);
}

}  // namespace hollowmere

/*
 * Gives rules their plain values and conditions, the numbers kept under names for the player, the
 * world and the attacker, and a few direct actions such as teleports. The functions that change a
 * player or world value apply the change and then read the value back, so the rule receives what
 * the store now holds, not a sum made here. PPar and WorldPar work differently: they are
 * registered with sources that hand over a whole table of values, with no function here that picks
 * out one of them. The attacker and the delta value come from the evaluation scope, which the
 * rule's caller fills.
 */
#include "game/expressions/functions/ValueFunctions.h"

#include "game/expressions/functions/FunctionHelpers.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/TemporaryEventDates.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

constexpr float TELEPORT_FADE_DELAY = 0.3f;

// The second argument is asked for only when the first is true. Otherwise the result is false
// itself: a condition that fails with 5 as second argument gives false, and one that holds gives
// 5.
ExpressionValue If2(const Arguments& args) {
    if (!args.Boolean(0)) return false;
    return args.Value(1);
}

ExpressionValue IsHalloweenEvent(const Arguments&) { return TemporaryEventDates::IsHalloweenEvent() ? 1 : 0; }

ExpressionValue IsNetworkedGame(const Arguments&) { return NetworkedWorld::IsNetworkedGame(); }

// With no player, `Player()` throws as every other use of a missing player does.
const GameRes* PlayerValuesWithoutRunningPlayer() { return &Player()->AllRes(); }

// Read without taking a reference to the player, since rules read it often.
const GameRes* RunningPlayerValues() { return MainGame::RunningPlayerValues(); }

// Tries the cheap way first and falls back to the one that throws, so a caller that gets an answer
// never gets null.
const GameRes* PlayerValues() {
    if (const GameRes* values = RunningPlayerValues()) [[likely]]
        return values;
    return PlayerValuesWithoutRunningPlayer();
}

// One body serves both directions, with the sign fixed at compile time: DecPPar with an amount of
// 3 passes -3 to AddRes.
template <int SIGN>
ExpressionValue AddPPar(const Arguments& args) {
    const std::string name = args.Text(0);
    const float amount = args.Number(1);
    Player()->AddRes(name, SIGN * amount);
    return Player()->GetRes(name);
}

ExpressionValue SetPPar(const Arguments& args) {
    const std::string name = args.Text(0);
    Player()->SetRes(name, args.Number(1));
    return Player()->GetRes(name);
}

ExpressionValue MultiplyPPar(const Arguments& args) {
    const std::string name = args.Text(0);
    Player()->MultiplyRes(name, args.Number(1));
    return Player()->GetRes(name);
}

// Division is a multiplication by the reciprocal, so dividing by 4 multiplies by 0.25. What a
// divisor of zero means is settled in ReciprocalOf, in one place for the player's, the world's and
// the worker's values.
ExpressionValue DividePPar(const Arguments& args) {
    const std::string name = args.Text(0);
    Player()->MultiplyRes(name, ReciprocalOf(args.Number(1)));
    return Player()->GetRes(name);
}

const GameRes* WorldValues() { return &World()->AllGameRes(); }

// The counterpart of WorldValues for when there may be no world yet: game, save and world data are
// tested in turn, and null is the answer if one is absent. The pointer returned holds no
// reference, so it is good only as long as that world data lives.
const GameRes* WorldValuesAtHand() {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->gameSave || !game->gameSave->worldData) return nullptr;
    return &game->gameSave->worldData->AllGameRes();
}

template <int SIGN>
ExpressionValue AddWorldPar(const Arguments& args) {
    const std::string name = args.Text(0);
    const float amount = args.Number(1);
    World()->AddGameRes(name, SIGN * amount);
    return World()->GetGameRes(name);
}

ExpressionValue MultiplyWorldPar(const Arguments& args) {
    const std::string name = args.Text(0);
    World()->MultiplyGameRes(name, args.Number(1));
    return World()->GetGameRes(name);
}

ExpressionValue DivideWorldPar(const Arguments& args) {
    const std::string name = args.Text(0);
    World()->MultiplyGameRes(name, ReciprocalOf(args.Number(1)));
    return World()->GetGameRes(name);
}

ExpressionValue SetWorldPar(const Arguments& args) {
    const std::string name = args.Text(0);
    World()->SetGameRes(name, args.Number(1));
    return World()->GetGameRes(name);
}

ExpressionValue GetDeltaValue(const Arguments&) { return MireExpressionEvaluationScope::context.deltaValue; }

// With no attacker in the scope the value is 0, so a rule that uses it in a sum can still be
// worked out. The name argument is not read in that case.
ExpressionValue AttackerPar(const Arguments& args) {
    const Ref<ICombatEntity> attacker = MireExpressionEvaluationScope::context.combatEntity;
    if (!attacker) return 0;
    return attacker->GetCombatEntityGameRes(args.Text(0));
}

ExpressionValue AddTalentValue(const Arguments& args) {
    const std::string talentId = args.Text(0);
    return Progression::Talents()->AddTalentValue(talentId, args.Integer(1));
}

// The environment preset and the sound may be left out of the rule; OptionalText stands in for
// them. The result is whatever the teleport call answers.
ExpressionValue TeleportTo(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    const std::string environmentPreset = OptionalText(args, 1);
    const std::string sound = OptionalText(args, 2);
    return PlayerController::Teleport(
        New<WgoTeleportData>(wgoId, environmentPreset, sound, false, Callback<void()>{}, false, TELEPORT_FADE_DELAY));
}

// Differs from TeleportTo in its target: the point's data is looked up here and handed over, where
// TeleportTo passes on just the id.
ExpressionValue TeleportToGD(const Arguments& args) {
    const Ref<GDPointData> point = World()->gdPointsData->GetGDPointDataById(args.Text(0));
    const std::string environmentPreset = OptionalText(args, 1);
    const std::string sound = OptionalText(args, 2);
    return PlayerController::Teleport(
        New<GDPointTeleportData>(point, environmentPreset, sound, Callback<void()>{}, false, TELEPORT_FADE_DELAY));
}

// Sets the count outright and does not add to it, so 0 starts it afresh.
ExpressionValue SetTimeWithoutSleep(const Arguments& args) {
    Save()->playerData->energySystem->timeWithoutSleep = args.Number(0);
    return true;
}

}  // namespace

void RegisterValueFunctions(FunctionContext& functions) {
    functions.Register("If2", If2);
    functions.Register("True", [](const Arguments&) -> ExpressionValue { return true; });
    functions.Register("False", [](const Arguments&) -> ExpressionValue { return false; });
    functions.Register("IsHalloweenEvent", IsHalloweenEvent);
    functions.Register("IsNetworkedGame", IsNetworkedGame);
    // Takes two sources, the one that throws without a player and the one that may give null, and
    // then the address of the pointer that RunningPlayerValues refers to. That address is taken
    // once, at registration, so the pointer must stay in the same place for as long as the table
    // is used, though its content may change.
    functions.Register("PPar", PlayerValues, RunningPlayerValues, &MainGame::RunningPlayerValues());
    // A promise that reading PPar does not look at the evaluation scope. It holds because neither
    // source touches it; a source that did would need another flag here. The same goes for
    // WorldPar below.
    functions.SetScopeReads("PPar", MireExpressionEvaluationScope::READS_NOTHING);
    functions.Register("AddPPar", AddPPar<1>);
    functions.Register("DecPPar", AddPPar<-1>);
    functions.Register("SetPPar", SetPPar);
    functions.Register("WorldPar", WorldValues, WorldValuesAtHand);
    functions.SetScopeReads("WorldPar", MireExpressionEvaluationScope::READS_NOTHING);
    functions.Register("AddWorldPar", AddWorldPar<1>);
    functions.Register("DecWorldPar", AddWorldPar<-1>);
    functions.Register("MultiplyWorldPar", MultiplyWorldPar);
    functions.Register("DivideWorldPar", DivideWorldPar);
    functions.Register("SetWorldPar", SetWorldPar);
    functions.Register("GetDeltaValue", GetDeltaValue);
    functions.Register("AttackerPar", AttackerPar);
    functions.Register("AddTalentValue", AddTalentValue);
    functions.Register("TeleportTo", TeleportTo);
    functions.Register("TeleportToGD", TeleportToGD);
    functions.Register("SetTimeWithoutSleep", SetTimeWithoutSleep);
}

// Stands apart from RegisterValueFunctions so that the caller can run it after the other
// registrations.
void RegisterPlayerValueScalingFunctions(FunctionContext& functions) {
    functions.Register("MultiplyPPar", MultiplyPPar);
    functions.Register("DividePPar", DividePPar);
}

}  // namespace hollowmere

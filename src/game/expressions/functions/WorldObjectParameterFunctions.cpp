/*
 * Lets expression rules change a world object's named values, perks, variation and interaction,
 * destroy an object, or run a further rule on one. Calls without a tag or id use the object
 * already in scope. Calls with a tag first put the object they find in scope and then reach it
 * through ScopeWgo(), so the lookup has to succeed before anything is changed. SetResWgo differs:
 * it goes to the world's cache by id and leaves the scope alone.
 */
#include "game/expressions/functions/WorldObjectParameterFunctions.h"

#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// Radius for the tag lookup near a point, so that coordinates in a rule need not equal the
// object's exactly: 10.0 against 10.03 is 0.03 apart and lies within it.
constexpr float SAME_SPOT_RADIUS = 0.05f;

// One body serves both AddWGOPar and DecWGOPar. With SIGN -1 and an argument of 3, the value added
// is -3.
template <int SIGN>
ExpressionValue AddWGOPar(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string name = args.Text(0);
    ScopeWgo()->AddGameRes(name, SIGN * args.Number(1));
    return true;
}

ExpressionValue MultiplyWGOPar(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string name = args.Text(0);
    ScopeWgo()->MultiplyGameRes(name, args.Number(1));
    return true;
}

// Multiplies by the reciprocal, so a divisor of 4 becomes a factor of 0.25. What a divisor of zero
// gives is decided in ReciprocalOf.
ExpressionValue DivideWGOPar(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string name = args.Text(0);
    ScopeWgo()->MultiplyGameRes(name, ReciprocalOf(args.Number(1)));
    return true;
}

ExpressionValue SetWGOPar(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string name = args.Text(0);
    ScopeWgo()->SetGameRes(name, args.Number(1));
    return true;
}

// The one function that says it reads only the world object of the scope.
const GameRes* WorldObjectValues() {
    // Hands out the whole value set by raw pointer instead of a single number, and unlike the
    // setters takes no name argument.
    return MireExpressionEvaluationScope::ValuesOf(MireExpressionEvaluationScope::WorldObject());
}

ExpressionValue SetWGOParByTag(const Arguments& args) {
    const std::string tag = args.Text(0);
    // On success ScopeWgo() returns the found object, and the write below depends on that. The
    // other functions that take a tag follow the same pattern.
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't set par to wgo with tag:[" + tag + "]. There is no such wgo!");
        return false;
    }
    const std::string name = args.Text(1);
    ScopeWgo()->SetGameRes(name, args.Number(2));
    return true;
}

ExpressionValue SetRandomVariation(const Arguments&) {
    // With no object in scope the result is the number 0, as in the three perk functions for the
    // scope's object below.
    if (!ScopeWgo()) return 0;
    ScopeWgo()->ApplyRandomState();
    return true;
}

ExpressionValue AddPerkWgoSelf(const Arguments& args) {
    if (!ScopeWgo()) return 0;
    ScopeWgo()->AddPerk(args.Text(0));
    return true;
}

ExpressionValue RemovePerkWgoSelf(const Arguments& args) {
    if (!ScopeWgo()) return 0;
    ScopeWgo()->RemovePerk(args.Text(0));
    return true;
}

ExpressionValue RemoveAllPerksWgoSelf(const Arguments&) {
    if (!ScopeWgo()) return 0;
    ScopeWgo()->RemoveAllPerks();
    return true;
}

ExpressionValue AddPerkToWgoByTag(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't add perk to wgo with tag:[" + tag + "]. There is no such wgo!");
        return false;
    }
    ScopeWgo()->AddPerk(args.Text(1));
    return true;
}

ExpressionValue RemovePerkFromWgoByTag(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't remove perk from wgo with tag:[" + tag + "]. There is no such wgo!");
        return false;
    }
    ScopeWgo()->RemovePerk(args.Text(1));
    return true;
}

// Both arguments are read before the lookup, so that the error can name the tag and the wanted
// state.
ExpressionValue SetWgoInteractionState(const Arguments& args) {
    const std::string tag = args.Text(0);
    const bool isInteractable = args.Boolean(1);
    if (!ScopeWgoByTag(tag)) {
        Log::Error(Format("Can't set interactableState with tag: [{0}] to: [{1}]. There is no such wgo!", tag,
                          isInteractable));
        return false;
    }
    ScopeWgo()->SetIsInteractable(isInteractable);
    return true;
}

ExpressionValue SetWgoGameResInt(const Arguments& args) {
    const std::string tag = args.Text(0);
    const std::string name = args.Text(1);
    const int value = args.Integer(2);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't set res with tag: [" + tag + "]. There is no such wgo!");
        return false;
    }
    // Named values are floats, so the integer is converted. Whole numbers are exact up to
    // 16777216; 16777217 would be stored as 16777216.
    ScopeWgo()->SetGameRes(name, static_cast<float>(value));
    return true;
}

// The target is the object with the tag, not the one the rule was working on. A tag that matches
// nothing leaves the world as it is.
ExpressionValue DestroyWgoData(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't destroy wgo data with tag: [" + tag + "]. There is no such wgo!");
        return false;
    }
    World()->RemoveWgoDataFromGameScene(ScopeWgo(), true);
    return true;
}

ExpressionValue SetResWgo(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    const std::string name = args.Text(1);
    const float value = args.Number(2);
    if (wgoId.empty()) {
        Log::Error("WGO ID is null or empty");
        return false;
    }
    const auto* records = World()->Cache()->wgoDataByIdsCache.Find(wgoId);
    // Find gives a pointer to the cache's entry, hence the double dereference. An id without an
    // entry and an entry with an empty list both end here, without a log line, because index 0 is
    // read next.
    if (!records || (*records)->IsEmpty()) return false;
    (**records)[0]->SetGameRes(name, value);
    return true;
}

// Takes either (tag, rule) or (tag, rule, x, y, z). The position form needs at least five
// arguments; with three or four, the extra ones are ignored and the tag alone decides.
ExpressionValue MireExpressionOnWgo(const Arguments& args) {
    const std::string tag = args.Text(0);
    const std::string rule = args.Text(1);
    if (args.Count() > 4) {
        Vector3 spot;
        spot.x = args.Number(2);
        spot.y = args.Number(3);
        spot.z = args.Number(4);
        // The result goes straight into the scope, so a miss leaves the scope without an object.
        ScopeWgo() = World()->GetWgoDataByCustomTagNear(tag, spot, SAME_SPOT_RADIUS);
        if (!ScopeWgo()) {
            Log::Error(Format("There is no such wgo with tag [{0}] at [{1}, {2}, {3}]", tag, spot.x, spot.y, spot.z));
            return false;
        }
    } else if (!ScopeWgoByTag(tag)) {
        Log::Error("There is no such wgo with tag [" + tag + "]");
        return false;
    }
    // The nested rule may itself put another object in scope, for example through SetWGOParByTag,
    // so the target is held in a reference of its own while the rule runs.
    const Ref<WgoData> target = ScopeWgo();
    // The rule text is made into a new expression on every call. False can mean that the rule said
    // no as well as that no object was found.
    return New<MireExpression>(rule)->EvaluateBool(target);
}

}  // namespace

void RegisterWorldObjectParameterFunctions(FunctionContext& functions) {
    functions.Register("AddWGOPar", AddWGOPar<1>);
    functions.Register("DecWGOPar", AddWGOPar<-1>);
    functions.Register("MultiplyWGOPar", MultiplyWGOPar);
    functions.Register("DivideWGOPar", DivideWGOPar);
    functions.Register("SetWGOPar", SetWGOPar);
    functions.Register("WGOPar", WorldObjectValues, WorldObjectValues,
                       &MireExpressionEvaluationScope::lentWorldObjectValues);
    // Has to stay in step with WorldObjectValues: if that function came to read anything besides
    // the world object, this declaration would no longer be true.
    functions.SetScopeReads("WGOPar", MireExpressionEvaluationScope::READS_WORLD_OBJECT);
    functions.Register("SetWGOParByTag", SetWGOParByTag);
}

void RegisterWorldObjectPerkFunctions(FunctionContext& functions) {
    functions.Register("SetRandomVariation", SetRandomVariation);
    functions.Register("AddPerkWgoSelf", AddPerkWgoSelf);
    functions.Register("RemovePerkWgoSelf", RemovePerkWgoSelf);
    functions.Register("RemoveAllPerksWgoSelf", RemoveAllPerksWgoSelf);
    functions.Register("AddPerkToWgoByTag", AddPerkToWgoByTag);
    functions.Register("RemovePerkFromWgoByTag", RemovePerkFromWgoByTag);
    functions.Register("SetWgoInteractionState", SetWgoInteractionState);
    functions.Register("SetWgoGameResInt", SetWgoGameResInt);
    functions.Register("DestroyWgoData", DestroyWgoData);
}

void RegisterOtherWorldObjectFunctions(FunctionContext& functions) {
    functions.Register("SetResWgo", SetResWgo);
    functions.Register("MireExpressionOnWgo", MireExpressionOnWgo);
}

}  // namespace hollowmere

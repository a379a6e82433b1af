/*
 * Lets rules act on objects in the world: reward or reset a station's zombie, drop burial rewards,
 * deliver a body, fire events and change interactions. Functions that take a tag first bring the
 * tagged object into the scope and then act through ScopeWgo(), while the others that need a
 * station or object in scope use what the caller put there. A target that cannot be found gives
 * false, and an error in the log except from DropBurialRewards. TryGetZombieOnWgo lies outside the
 * unnamed namespace, so other code can share its way from object to body to zombie.
 */
#include "game/expressions/functions/WorldObjectEventFunctions.h"

#include "game/crafting/CrematoriumCremation.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/MorguePallets.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// Made for the error texts, which are also written when the scope has no object; the brackets are
// then empty.
std::string ScopeWgoId() { return ScopeWgo() ? ScopeWgo()->id : ""; }

ExpressionValue AddZombieTech(const Arguments& args) {
    Ref<ZombieWgoData> zombie;
    if (!TryGetZombieOnWgo(ScopeWgo(), zombie)) {
        Log::Error("AddZombieTech: no zombie on [" + ScopeWgoId() + "]");
        return false;
    }
    // The amounts are whole numbers in the fixed order red, green, blue, read only once a zombie
    // has been found.
    const int red = args.Integer(0);
    const int green = args.Integer(1);
    const int blue = args.Integer(2);
    zombie->DoTechPointsReward(ScopeWgo(), red, green, blue);
    return true;
}

ExpressionValue RespecZombie(const Arguments&) {
    Ref<ZombieWgoData> zombie;
    if (!TryGetZombieOnWgo(ScopeWgo(), zombie)) {
        Log::Error("RespecZombie: no zombie on [" + ScopeWgoId() + "]");
        return false;
    }
    zombie->RespecSpentTalents(ScopeWgo());
    return true;
}

ExpressionValue DropBurialRewards(const Arguments&) {
    // Kept in a local so that the rewards all drop around the same object, whatever becomes of the
    // scope during the loop.
    const Ref<WgoData> station = ScopeWgo();
    Ref<Item> body;
    // A station without a body is an ordinary case for this rule, so it gives false with no error
    // logged.
    if (!CrematoriumCremation::TryGetBody(station, body)) return false;
    // What drops are copies, so the body's own rewards are not handed out here. A place is worked
    // out for each reward in turn, and a body with no rewards drops nothing and still gives true.
    for (const Ref<Item>& reward : CrematoriumCremation::CopyBurialRewards(body)) {
        MainGame::Instance()->dropSystem->DropItem(reward, station->WorldId(), WgoDrops::GetDropPos(*station, reward));
    }
    return true;
}

ExpressionValue GSRun(const Arguments& args) {
    GlobalScriptsManager::RunFlowScript(args.Text(0));
    return true;
}

ExpressionValue GSFireEvent(const Arguments& args) {
    const std::string script = args.Text(0);
    const std::string eventName = args.Text(1);
    GlobalScriptsManager::FireEvent(script, eventName);
    return true;
}

ExpressionValue WGOFireEvent(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't trigger fire event on wgo with tag:[" + tag + "]. There is no such wgo!");
        return false;
    }
    // After the test above this is the tagged object, no longer the one the caller had in scope.
    ScopeWgo()->FireEvent(args.Text(1));
    return true;
}

ExpressionValue FireEventOnWgo(const Arguments& args) {
    if (!ScopeWgo()) {
        Log::Error("Can't trigger fire event on wgo. MireExpressionEvaluationScope.WgoData is not set!");
        return false;
    }
    ScopeWgo()->FireEvent(args.Text(0));
    return true;
}

ExpressionValue AddInteractionEvent(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't add interaction event to wgo with tag:[" + tag + "]. There is no such wgo!");
        return false;
    }
    const std::string eventId = args.Text(1);
    // The third argument may be left out and then counts as false. Has must be asked first, so
    // that an argument that is not there is never read.
    const bool isFake = args.Has(2) && args.Boolean(2);
    WgoEvents::AddInteractionEvent(*ScopeWgo(), eventId, isFake);
    return true;
}

ExpressionValue RemoveInteractionEvent(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (!ScopeWgoByTag(tag)) {
        Log::Error("Can't remove interaction event from wgo with tag:[" + tag + "]. There is no such wgo!");
        return false;
    }
    WgoEvents::RemoveInteractionEvent(*ScopeWgo(), args.Text(1));
    return true;
}

// A body of that kind is brought to the morgue: it waits on a pallet there, or, with every pallet full, lies at the
// foot of the object with that id. Either way the keeper has one more.
ExpressionValue DeliverBody(const Arguments& args) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<BodyDef> kind = GameBalance::Me()->GetDataOrNull<BodyDef>(args.Text(0));
    const Ref<WgoData> place = world->GetWgoData(args.Text(1));
    // Both are tested before a body is made, so a wrong id leaves no stray item and no change in
    // the count. The object is required even when a pallet is free and it ends up not being used.
    if (!kind || !place) {
        Log::Error("DeliverBody: no body [{0}] or no object [{1}]", args.Text(0), args.Text(1));
        return false;
    }
    const Ref<Item> body = kind->GenerateItem();
    if (!MorguePallets::TryLay(*world, body)) {
        MainGame::Instance()->dropSystem->DropItemAsDropView(body, place->WorldId(),
                                                             WgoDrops::GetDeliveryPos(*place, body));
    }
    MainGame::GetPlayerData()->AddRes("cur_bodies_count", 1);
    return true;
}

}  // namespace

// Goes from the object to the body on it, and finds the zombie by the body's unique id. A body
// that belongs to no zombie therefore gives false, just as an object without a body does.
bool TryGetZombieOnWgo(const Ref<WgoData>& wgoData, Ref<ZombieWgoData>& zombie) {
    // Cleared first, so that after a false the caller cannot go on with a zombie from an earlier
    // call.
    zombie = nullptr;
    Ref<Item> body;
    if (!CrematoriumCremation::TryGetBody(wgoData, body)) return false;
    zombie = Save()->zombieSystemData->GetZombie(body->UniqueId());
    return bool(zombie);
}

// Three of these fire events at different targets: GSFireEvent at a script by name, WGOFireEvent
// at an object by tag and FireEventOnWgo at the object in scope. The last has no target argument,
// so its event name comes first and not second.
void RegisterWorldObjectEventFunctions(FunctionContext& functions) {
    functions.Register("AddZombieTech", AddZombieTech);
    functions.Register("RespecZombie", RespecZombie);
    functions.Register("DropBurialRewards", DropBurialRewards);
    functions.Register("DeliverBody", DeliverBody);
    functions.Register("GSRun", GSRun);
    functions.Register("GSFireEvent", GSFireEvent);
    functions.Register("WGOFireEvent", WGOFireEvent);
    functions.Register("FireEventOnWgo", FireEventOnWgo);
    functions.Register("AddInteractionEvent", AddInteractionEvent);
    functions.Register("RemoveInteractionEvent", RemoveInteractionEvent);
}

}  // namespace hollowmere

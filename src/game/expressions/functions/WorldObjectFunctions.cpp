/*
 * Gives expression rules their calls for spawning, replacing, finding, hiding and restyling world
 * objects. A spawning call turns its arguments into a SpawnRequest, Spawn hands that to the world
 * data, and the conveyor variants pass the new record on to HookUpConveyor. Other calls work on
 * the object of the current evaluation scope, or look a record up by id or custom tag. The
 * registration function at the end binds the names written in rules to these functions.
 */
#include "game/expressions/functions/WorldObjectFunctions.h"

#include "game/building/ConveyorBuildPointer.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// An empty id gives null without a lookup, so HasWgo answers false for it and SetWgoHiddenState
// takes its error branch.
Ref<WgoData> RecordById(std::string_view wgoId) { return wgoId.empty() ? nullptr : World()->GetWgoData(wgoId); }

// A conveyor element joins its neighbours when its view stands in a loaded scene, and the conveyor system otherwise.
void HookUpConveyor(const Ref<WgoData>& record) {
    // A record of another kind casts to null and stays as it was spawned, without any connecting.
    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(record);
    if (!conveyor) return;
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(conveyor->UniqueId());
    if (view) {
        ConveyorBuildPointer::TryMakeConnectionsOutsideBuildSystem(view);
    } else {
        MainGame::Instance()->conveyorSystem->AddConveyorObject(conveyor->GetConveyorComponent());
    }
}

// Lets a place written as coordinates and one written as a GD point end in the same Spawn call.
// SpawnConveyorWgoOnThis fills it by member order, so swapping the two last strings would still
// compile and would mix up scene and tag there.
struct SpawnRequest {
    std::string wgoId;
    Vector3 position;
    std::string sceneId;
    std::string customTag;
};

// AddWgoData hands the new record back through its last parameter; it is returned so that callers
// can go on working with it.
Ref<WgoData> Spawn(const SpawnRequest& request) {
    Ref<WgoData> record;
    World()->AddWgoData(request.wgoId, request.position, request.sceneId, request.customTag, record);
    return record;
}

// Argument order is id, x, y, z, scene, tag. For ("crate", 1, 0, 2, "yard", "t1") the position is
// (1, 0, 2), the scene "yard" and the tag "t1".
SpawnRequest ReadSpawnAtPosition(const Arguments& args) {
    SpawnRequest request;
    request.wgoId = args.Text(0);
    request.position.x = args.Number(1);
    request.position.y = args.Number(2);
    request.position.z = args.Number(3);
    request.sceneId = args.Text(4);
    request.customTag = args.Text(5);
    return request;
}

// False for a point that the world does not know, which is logged.
bool ReadSpawnOnGDPoint(const Arguments& args, SpawnRequest& request) {
    request.wgoId = args.Text(0);
    const std::string pointId = args.Text(1);
    const Ref<GDPointData> point = World()->gdPointsData->GetGDPointDataById(pointId);
    // On this path the request holds only the id, so callers must return without spawning when
    // they get false.
    if (!point) {
        Log::Error("No gd point:[" + pointId + "] can't spawn wgo");
        return false;
    }
    // Only the position comes from the point. Scene and tag come from the rule, at 2 and 3 instead
    // of 4 and 5, because the point id takes one argument where coordinates take three.
    request.position = point->Position();
    request.sceneId = args.Text(2);
    request.customTag = args.Text(3);
    return true;
}

// Works on the object in scope; ReplaceWgoByIds makes the same change to an object found by id.
ExpressionValue ChangeWgo(const Arguments& args) {
    if (!ScopeWgo()) return false;
    World()->ChangeWgoData(ScopeWgo(), args.Text(0));
    return true;
}

ExpressionValue HasWgo(const Arguments& args) { return bool(RecordById(args.Text(0))); }

ExpressionValue HasWgoByTag(const Arguments& args) { return bool(World()->GetWgoDataByCustomTag(args.Text(0))); }

// The result says that the call ran; the new record is not looked at.
ExpressionValue SpawnWgo(const Arguments& args) {
    Spawn(ReadSpawnAtPosition(args));
    return true;
}

ExpressionValue SpawnWgoOnGDPoint(const Arguments& args) {
    SpawnRequest request;
    if (!ReadSpawnOnGDPoint(args, request)) return false;
    Spawn(request);
    return true;
}

// Connecting needs the record that Spawn returns, because the view is found by its unique id, so
// it can only come second.
ExpressionValue SpawnConveyorWgoOnGDPoint(const Arguments& args) {
    SpawnRequest request;
    if (!ReadSpawnOnGDPoint(args, request)) return false;
    HookUpConveyor(Spawn(request));
    return true;
}

ExpressionValue SpawnConveyorWgo(const Arguments& args) {
    HookUpConveyor(Spawn(ReadSpawnAtPosition(args)));
    return true;
}

// Puts a conveyor element in the place of the object in scope: the new record takes over position
// and world id, and on request the look, before the old one goes.
ExpressionValue SpawnConveyorWgoOnThis(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    // Held in a local because the old record is read on both sides of the spawn and removed only
    // at the end.
    const Ref<WgoData> old = ScopeWgo();
    if (!old) {
        Log::Error("Current WgoData is null. Can not spawn ConveyorWgo [" + wgoId + "]");
        return false;
    }
    // The second argument may be left out, which counts as false; Has is asked first so that a
    // missing argument is not read.
    const bool keepState = args.Has(1) && args.Boolean(1);
    const Ref<WgoData> record = Spawn({wgoId, old->Position(), old->WorldId(), ""});
    if (keepState) {
        const Ref<WgoPartData> oldPart = old->MainWgoPartData();
        // Done before the connecting step, so the element already has its final variation and
        // rotation when it joins its neighbours.
        record->ApplyWgoPartState(oldPart->variationId, oldPart->rotationIndex);
    }
    HookUpConveyor(record);
    // Removal comes last, after everything needed has been copied from the old record; until then
    // both objects exist at the same spot.
    World()->RemoveWgoDataFromGameScene(old, true);
    return true;
}

ExpressionValue ReplaceWgoByIds(const Arguments& args) {
    const Ref<WgoData> record = RecordById(args.Text(0));
    World()->ChangeWgoData(record, args.Text(1));
    return true;
}

// Finds the record without putting it in scope, so the object the rule works on stays the same.
// SetWgoHiddenStateByTag does likewise for a custom tag.
ExpressionValue SetWgoHiddenState(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    const bool isHidden = args.Boolean(1);
    const Ref<WgoData> record = RecordById(wgoId);
    if (!record) {
        Log::Error(Format("Can not set wgo [{0}] hidden state [{1}]. Wgo is null", wgoId, isHidden));
        return false;
    }
    record->SetIsHidden(isHidden);
    return true;
}

ExpressionValue SetWgoHiddenStateByTag(const Arguments& args) {
    const std::string tag = args.Text(0);
    const bool isHidden = args.Boolean(1);
    const Ref<WgoData> record = World()->GetWgoDataByCustomTag(tag);
    if (!record) {
        Log::Error(Format("Can not set wgo with tag [{0}] hidden state [{1}]. Wgo is null", tag, isHidden));
        return false;
    }
    record->SetIsHidden(isHidden);
    return true;
}

ExpressionValue AddWgoPart(const Arguments& args) {
    if (!ScopeWgo()) return false;
    // Only the part id comes from the rule; the other two values are fixed here.
    ScopeWgo()->AddWgoPart(args.Text(0), "", WgoPartData::ANY_ROTATION);
    return true;
}

ExpressionValue RemoveWgoPart(const Arguments& args) {
    if (!ScopeWgo()) return false;
    ScopeWgo()->RemoveWgoPart(args.Text(0));
    return true;
}

ExpressionValue RemoveAllWgoParts(const Arguments&) {
    if (!ScopeWgo()) return false;
    ScopeWgo()->RemoveAllWgoParts();
    return true;
}

// Applies the variation to all parts of the record, at the written rotation or else the one the main part has.
void ApplyVariation(const Arguments& args, int rotationArgument, const Ref<WgoData>& record) {
    // The variation sits directly before the optional rotation. SetWgoPartStateAll passes 1, so
    // the variation is argument 0 and the rotation argument 1; SetWgoVariation passes 2, because
    // its argument 0 is the object's id.
    const std::string variationId = args.Text(rotationArgument - 1);
    const int rotation =
        args.Has(rotationArgument) ? args.Integer(rotationArgument) : record->MainWgoPartData()->rotationIndex;
    record->ApplyWgoPartState(variationId, rotation);
}

ExpressionValue SetWgoPartStateAll(const Arguments& args) {
    ApplyVariation(args, 1, ScopeWgo());
    return true;
}

ExpressionValue SetWgoVariation(const Arguments& args) {
    const std::string wgoId = args.Text(0);
    // On success the found object is the one that ScopeWgo() returns, which the ApplyVariation
    // call below relies on.
    if (!ScopeWgoById(wgoId)) {
        Log::Error("Can't set variation for wgo with id:[" + wgoId + "]. There is no such wgo!");
        return false;
    }
    ApplyVariation(args, 2, ScopeWgo());
    return true;
}

}  // namespace

// The strings are the names that rules use, so changing one breaks the rules that call it, while
// the C++ functions can be renamed freely.
void RegisterWorldObjectFunctions(FunctionContext& functions) {
    functions.Register("ChangeWgo", ChangeWgo);
    functions.Register("HasWgo", HasWgo);
    functions.Register("HasWgoByTag", HasWgoByTag);
    functions.Register("SpawnWgo", SpawnWgo);
    functions.Register("SpawnWgoOnGDPoint", SpawnWgoOnGDPoint);
    functions.Register("SpawnConveyorWgoOnGDPoint", SpawnConveyorWgoOnGDPoint);
    functions.Register("SpawnConveyorWgo", SpawnConveyorWgo);
    functions.Register("SpawnConveyorWgoOnThis", SpawnConveyorWgoOnThis);
    functions.Register("ReplaceWgoByIds", ReplaceWgoByIds);
    functions.Register("SetWgoHiddenState", SetWgoHiddenState);
    functions.Register("SetWgoHiddenStateByTag", SetWgoHiddenStateByTag);
    functions.Register("AddWgoPart", AddWgoPart);
    functions.Register("RemoveWgoPart", RemoveWgoPart);
    functions.Register("RemoveAllWgoParts", RemoveAllWgoParts);
    functions.Register("SetWgoPartStateAll", SetWgoPartStateAll);
    functions.Register("SetWgoVariation", SetWgoVariation);
}

}  // namespace hollowmere

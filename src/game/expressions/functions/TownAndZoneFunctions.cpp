/*
 * Lets expressions act on town buildings, gardens, world zones, the church and the building
 * knowledge of the player. Many handlers work on the object that ScopeWgo() yields and give false
 * or 0 without one; others find their target by id, tag or the zone in the evaluation context.
 * Zone handlers either adjust the quality of a zone or report it, and the church handler adds up
 * the quality of the zombies placed on an object. Lasting state lives in the world, the save and
 * the knowledge system, not here. Registration is split between two functions, one for town
 * buildings and one for the rest.
 */
#include "game/expressions/functions/TownAndZoneFunctions.h"

#include "game/building/BuildConsts.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/definitions/ConstDef.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/TownUtils.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// Custom tag by which the machine is looked up. The warning in TryFinishPanicReductionMachineCraft
// spells it out again, so change both together.
constexpr const char* PANIC_REDUCTION_MACHINE = "panic_reduction_machine";

ExpressionValue CreateTownBuilding(const Arguments&) {
    if (!ScopeWgo()) return false;
    Save()->townSystem->CreateTownBuildingOnWgo(ScopeWgo());
    return true;
}

ExpressionValue DestroySignboard(const Arguments&) {
    if (!ScopeWgo()) return false;
    // The id is taken first because the removal works by id, and the log line and the removal then
    // name the same object.
    const SGuid signboard = ScopeWgo()->UniqueId();
    Log::Message("Destroying signboard for wgo:[{0}]", signboard);
    World()->RemoveWgoDataFromGameScene(signboard);
    return true;
}

// Repairs the stages of every structure of the list; -1 repairs them all.
bool RepairHouses(const WgoDataCache::ListsByKey<WsoData>& cache, const std::string& key, int stageIndex) {
    // Find gives a pointer to the stored list reference, hence the double dereference in the loop.
    // A missing key and an empty list are treated alike: nothing is repaired and the result is
    // false.
    const auto* houses = cache.Find(key);
    if (!houses || (*houses)->IsEmpty()) return false;
    for (const Ref<WsoData>& house : **houses) TownUtils::RepairHouse(house, stageIndex);
    return true;
}

// The stage is the second argument of both repair functions. Leaving it out gives -1, which means
// all stages, so RepairHousesById with an id alone repairs the structure completely.
int OptionalStageIndex(const Arguments& args) { return args.Has(1) ? args.Integer(1) : -1; }

// Repairs by structure id, while RepairHousesByTag uses the cache keyed by custom tag. Both may
// match several structures, and the same stage index is applied to each of them.
ExpressionValue RepairHousesById(const Arguments& args) {
    const std::string wsoId = args.Text(0);
    if (wsoId.empty()) {
        Log::Error("[RepairHousesById] WSO ID is null or empty");
        return false;
    }
    return RepairHouses(World()->Cache()->wsoDataByIdCache, wsoId, OptionalStageIndex(args));
}

ExpressionValue RepairHousesByTag(const Arguments& args) {
    const std::string tag = args.Text(0);
    if (tag.empty()) {
        Log::Error("[RepairHousesByTag] WSO tag is null or empty");
        return false;
    }
    return RepairHouses(World()->Cache()->wsoDataByCustomTagsCache, tag, OptionalStageIndex(args));
}

// The result is the answer of the garden handler, so false can mean either that no object is in
// scope or that no order was placed.
ExpressionValue TryPlacePlantOrder(const Arguments&) {
    if (!ScopeWgo()) return false;
    return GardenInteractionHandler::TryPlacePlantOrder(ScopeWgo());
}

ExpressionValue TryPlaceGatherOrder(const Arguments&) {
    if (!ScopeWgo()) return false;
    return GardenInteractionHandler::TryPlaceGatherOrder(ScopeWgo());
}

// Independent of the scope: the machine is found by its tag, so the function can be called from an
// expression on another object.
ExpressionValue TryFinishPanicReductionMachineCraft(const Arguments&) {
    const Ref<WgoData> machine = World()->GetWgoDataByCustomTag(PANIC_REDUCTION_MACHINE);
    if (!machine) {
        Log::Warning("Can wgo with tag [panic_reduction_machine] to finish it craft");
        return false;
    }
    const Ref<CraftComponent> crafting = machine->GetCraftComponent();
    // Without a craft in progress there is nothing to finish, and the component is left untouched.
    if (!crafting->CurrentCraftElement()) return false;
    crafting->TryFinishCurCraft();
    // Done after the attempt to finish. The function returns true from here on whatever that
    // attempt achieved.
    crafting->ClearPreFinishUpdate();
    return true;
}

// Gives 1 or 0 as a number, so the result can also be used in arithmetic. The attacker comes from
// the evaluation context, which has to be filled in by whoever evaluates the expression.
ExpressionValue KillerIsPlayer(const Arguments&) {
    const Ref<ICombatEntity> killer = MireExpressionEvaluationScope::context.combatEntityAttacksMe;
    return Is<PlayerPhysicalBody>(killer) ? 1 : 0;
}

// What a zombie adds to the music of the church: the more it has mastered, the more.
int MusicianQuality(const Ref<ZombieWgoData>& zombie) {
    // Checked from the highest perk down, and the first match decides. A zombie with all three
    // perks counts 7, not 7 + 4 + 2; in the reverse order it would count only 2.
    if (zombie->GetGameResInt("zperk_musician_master") >= 1) return 7;
    if (zombie->GetGameResInt("zperk_musician_advanced") >= 1) return 4;
    if (zombie->GetGameResInt("zperk_musician_basic") >= 1) return 2;
    return 1;
}

// The base values come from the game's constants, so they can be tuned without touching this code.
// An object with another id starts from 0 and gets its quality from the zombies alone.
int ChurchPlaceBaseQuality(std::string_view wgoId) {
    if (wgoId == "zmb_choir_place") return ConstDef::Get("church_choir_default_quality")->IntValue();
    if (wgoId == "zmb_organ_place") return ConstDef::Get("church_organ_default_quality")->IntValue();
    return 0;
}

ExpressionValue GetChurchObjectQuality(const Arguments&) {
    const Ref<WgoData> place = ScopeWgo();
    if (!place) return 0;
    int quality = ChurchPlaceBaseQuality(place->id);
    // Bodies are stored as items, and the matching zombie is found by the item's unique id; a body
    // without zombie data adds nothing. With a base of 5, a master and a zombie without perks give
    // 5 + 7 + 1 = 13.
    for (const Ref<Item>& body : place->GetInventory()->GetItemsByGroupId("zombie")) {
        const Ref<ZombieWgoData> zombie = Save()->zombieSystemData->GetZombie(body->UniqueId());
        if (zombie) quality += MusicianQuality(zombie);
    }
    return quality;
}

// A rectangle of build cells whose corner is the world object in scope.
Rect CellsAtScopeWgo(int width, int depth) {
    const Vector3 corner = ScopeWgo()->Position();
    const Vector2 cell = BuildConsts::BUILD_GRID_SIZE_WORLD_UNIT;
    // The rectangle lies on the ground plane, so the world's z takes the place of the rectangle's
    // y, and the y of the cell size scales the depth. With cells of 0.5 by 0.5, a width of 3 and a
    // depth of 2 give an area of 1.5 by 1.
    return Rect(corner.x, corner.z, width * cell.x, depth * cell.y);
}

// Width and depth are counts of build cells, not world units. The scope is checked first because
// CellsAtScopeWgo reads the position of the object without a check of its own.
ExpressionValue AddCustomRectToWZ(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const Ref<WorldZoneData> zone = World()->GetWorldZoneDataById(args.Text(0));
    if (!zone) return false;
    const int width = args.Integer(1);
    const int depth = args.Integer(2);
    zone->AddCustomQualityRect(CellsAtScopeWgo(width, depth));
    return true;
}

ExpressionValue RemoveCustomRectFromWZ(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const Ref<WorldZoneData> zone = World()->GetWorldZoneDataById(args.Text(0));
    if (!zone) return false;
    const int width = args.Integer(1);
    const int depth = args.Integer(2);
    // The rectangle is computed anew and not remembered from AddCustomRectToWZ. It comes out the
    // same only if the object still stands where it stood and the same width and depth are passed.
    return zone->RemoveCustomQualityRect(CellsAtScopeWgo(width, depth));
}

// An unknown zone counts as having no quality, so comparisons in expressions still work.
ExpressionValue WZQual(const Arguments& args) {
    const Ref<WorldZoneData> zone = ZoneById(args.Text(0));
    if (!zone) return 0.0f;
    return zone->GetTotalQuality();
}

ExpressionValue AddTownQuality(const Arguments& args) {
    const Ref<TownSystem> town = Save()->townSystem;
    // A relative change: at a quality of 10, an argument of -3 sets 7.
    town->SetQuality(town->Quality() + args.Integer(0));
    return true;
}

// The zone is the one in the evaluation context, not one named by an argument. The quality type is
// fixed at registration, which lets one body serve both WZQualPowerSource and WZQualConveyorCells.
template <WorldZoneWgoQualityType TYPE>
ExpressionValue ScopeZoneQuality(const Arguments&) {
    const Ref<WorldZoneData> zone = MireExpressionEvaluationScope::context.worldZoneData;
    if (!zone) return 0;
    return zone->GetTotalQuality(TYPE);
}

ExpressionValue WZAddAdditionalQuality(const Arguments& args) {
    const std::string zoneId = args.Text(0);
    const int amount = args.Integer(1);
    const Ref<WorldZoneData> zone = ZoneById(zoneId);
    if (!zone) return 0.0f;
    // Adds to the additional part that is already there: 20 with an amount of 5 becomes 25.
    // Calling it twice therefore counts twice, and a negative amount takes quality away.
    zone->SetAdditionalQuality(zone->AdditionalQuality() + amount);
    return true;
}

// An empty id means that no unlock is required, so the place counts as unlocked.
ExpressionValue IsBuildPlaceUnlocked(const Arguments& args) {
    const std::string buildingId = args.Text(0);
    return buildingId.empty() || Progression::Knowledge()->unlockedBuildings.Contains(buildingId);
}

// Not the opposite of IsBuildPlaceUnlocked: the two look at separate sets, so a building found in
// neither is not unlocked and not locked. An empty id is never locked.
ExpressionValue IsBuildingLocked(const Arguments& args) {
    const std::string buildingId = args.Text(0);
    return !buildingId.empty() && Progression::Knowledge()->lockedBuildings.Contains(buildingId);
}

ExpressionValue UnlockBuilding(const Arguments& args) {
    const std::string buildingId = args.Text(0);
    if (buildingId.empty()) {
        Log::Error("Can't unlock building " + buildingId + ", it's value a null or empty");
        return false;
    }
    Progression::Knowledge()->UnlockBuilding(buildingId);
    return true;
}

// Mirrors UnlockBuilding, including the refusal of an empty id. How the locked and unlocked sets
// are kept in step is left to the knowledge system.
ExpressionValue LockBuilding(const Arguments& args) {
    const std::string buildingId = args.Text(0);
    if (buildingId.empty()) {
        Log::Error("Can't lock building " + buildingId + ", it's value a null or empty");
        return false;
    }
    Progression::Knowledge()->LockBuilding(buildingId);
    return true;
}

// True only when the zone was not known before, so an expression can tie a one-time reaction to
// the first discovery.
ExpressionValue AddToKnownMapZones(const Arguments& args) {
    const std::string mapZoneId = args.Text(0);
    KnowledgeSystem::Ids& known = Progression::Knowledge()->knownMapZones;
    if (mapZoneId.empty() || known.Contains(mapZoneId)) return false;
    known.Add(mapZoneId);
    return true;
}

}  // namespace

void RegisterTownAndZoneFunctions(FunctionContext& functions) {
    functions.Register("CreateTownBuilding", CreateTownBuilding);
    functions.Register("DestroySignboard", DestroySignboard);
    functions.Register("RepairHousesById", RepairHousesById);
    functions.Register("RepairHousesByTag", RepairHousesByTag);
}

// WZQualPowerSource and WZQualConveyorCells are instantiations of one template. A further quality
// type needs only another line here, with its own name and enum value.
void RegisterGardenAndZoneFunctions(FunctionContext& functions) {
    functions.Register("TryPlacePlantOrder", TryPlacePlantOrder);
    functions.Register("TryPlaceGatherOrder", TryPlaceGatherOrder);
    functions.Register("TryFinishPanicReductionMachineCraft", TryFinishPanicReductionMachineCraft);
    functions.Register("KillerIsPlayer", KillerIsPlayer);
    functions.Register("GetChurchObjectQuality", GetChurchObjectQuality);
    functions.Register("AddCustomRectToWZ", AddCustomRectToWZ);
    functions.Register("RemoveCustomRectFromWZ", RemoveCustomRectFromWZ);
    functions.Register("WZQual", WZQual);
    functions.Register("AddTownQuality", AddTownQuality);
    functions.Register("WZQualPowerSource", ScopeZoneQuality<WorldZoneWgoQualityType::ConveyorPowerSource>);
    functions.Register("WZQualConveyorCells", ScopeZoneQuality<WorldZoneWgoQualityType::ConveyorCells>);
    functions.Register("WZAddAdditionalQuality", WZAddAdditionalQuality);
    functions.Register("IsBuildPlaceUnlocked", IsBuildPlaceUnlocked);
    functions.Register("IsBuildingLocked", IsBuildingLocked);
    functions.Register("UnlockBuilding", UnlockBuilding);
    functions.Register("LockBuilding", LockBuilding);
    functions.Register("AddToKnownMapZones", AddToKnownMapZones);
}

}  // namespace hollowmere

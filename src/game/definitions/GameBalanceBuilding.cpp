/*
 * Turns the loaded building rules, world objects, crafts and fighters into lookup tables and
 * answers questions from them: which rule places, moves or removes an object, which workbench
 * takes which extension, which objects form a group. The lookup methods do not fill tables
 * themselves, so the matching Create method has to run before them. CreateBuildCache is the entry
 * for placing and moving; it runs CreateMovePlaceCache last, once its loop has made sure that no
 * two placing rules share an object.
 */
#include "game/definitions/CraftDef.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"

namespace hollowmere {
namespace {

using BuildingMode = BuildingDef::BuildingMode;
using MoveMod = BuildingDef::MoveMod;

constexpr std::string_view PLACE_SUFFIX = "_place";

// The object that a "_place" form stands for; empty for any other id.
std::string PlacedObjectId(std::string_view wgoId) {
    return wgoId.ends_with(PLACE_SUFFIX) ? Strings::RemoveSuffix(wgoId, PLACE_SUFFIX) : "";
}

bool IsMovablePlacing(BuildingMode mode) { return mode == BuildingMode::Place || mode == BuildingMode::ConveyorPlace; }

// The two fight modes count as placing, so they too are held to one rule per object. They stay out
// of movePlaceDefByWgoId, which goes by IsMovablePlacing.
bool IsPlacing(BuildingMode mode) {
    return IsMovablePlacing(mode) || mode == BuildingMode::FightingPlace || mode == BuildingMode::FightBuilding;
}

// Allows one rule per object within the given table. Placing and removing use separate tables, so
// an object may have one rule of each kind. An empty wgoId throws as well, since all such rules
// would meet under one key.
void AddOnlyRule(GameBalance::ById<Ref<BuildingDef>>& rules, const Ref<BuildingDef>& rule) {
    if (rule->wgoId.empty()) throw ArgumentException(Format("Building [{}] names no world object.", rule->id));
    if (rules.TryAdd(rule->wgoId, rule)) return;
    throw ArgumentException(
        Format("Buildings [{}] and [{}] are both for [{}].", rules[rule->wgoId]->id, rule->id, rule->wgoId));
}

}  // namespace

void GameBalance::CreateBuildCache() {
    buildDefsInBuilder.Clear();
    buildableWgos.Clear();
    removableWgos.Clear();
    // Has to be empty before the loop: RegisterMoveModId reads this table while it fills it, and a
    // ForceMove left from an earlier run would keep new rules out.
    moveModByWgoId.Clear();
    forceMoveDefByWgoId.Clear();
    for (const Ref<BuildingDef>& rule : buildingDefs) {
        for (const std::string& builderId : rule->buildsIn) buildDefsInBuilder.GetOrAdd(builderId).Add(rule);
        if (IsPlacing(rule->buildingMode)) AddOnlyRule(buildableWgos, rule);
        if (rule->buildingMode == BuildingMode::Remove) AddOnlyRule(removableWgos, rule);
        RegisterMoveMod(rule);
    }
    CreateMovePlaceCache();
}

// Later passes win. No two placing rules share an object, so the last pass serves both modes.
void GameBalance::CreateMovePlaceCache() {
    movePlaceDefByWgoId.Clear();
    const auto rules = buildingDefs.FindAll([](const auto& rule) { return IsMovablePlacing(rule->buildingMode); });
    const auto enter = [this](const std::string& wgoId, const Ref<BuildingDef>& rule) {
        if (!wgoId.empty()) movePlaceDefByWgoId.Set(wgoId, rule);
    };
    // Say rule A has wgoId "bench_place" and preview "bench_ghost", and rule B has wgoId "bench".
    // The first pass enters bench_ghost for A, the second bench for A, and the third bench_place
    // for A and bench for B, so B replaces A for bench.
    for (const Ref<BuildingDef>& rule : rules) enter(rule->customWgoPlacePreview, rule);
    for (const Ref<BuildingDef>& rule : rules) enter(PlacedObjectId(rule->wgoId), rule);
    for (const Ref<BuildingDef>& rule : rules) enter(rule->wgoId, rule);
}

// One rule gives its mod to up to three ids: its object, its preview and the object that a
// "_place" form stands for. None is not stored, so an entry means that some rule asked for a mod.
void GameBalance::RegisterMoveMod(const Ref<BuildingDef>& rule) {
    if (rule->moveMod == MoveMod::None) return;
    RegisterMoveModId(rule->wgoId, rule);
    RegisterMoveModId(rule->customWgoPlacePreview, rule);
    RegisterMoveModId(PlacedObjectId(rule->wgoId), rule);
}

// ForceMove sticks: once an id has it, later rules for that id are ignored, and the first forcing
// rule stays in forceMoveDefByWgoId. Among other mods the last rule wins. DoNotMove and ForceMove
// on one id thus end as ForceMove in either order.
void GameBalance::RegisterMoveModId(std::string_view wgoId, const Ref<BuildingDef>& rule) {
    if (wgoId.empty() || IsWgoForceMovable(wgoId)) return;
    moveModByWgoId.Set(wgoId, rule->moveMod);
    if (rule->moveMod == MoveMod::ForceMove) forceMoveDefByWgoId.Set(wgoId, rule);
}

// On failure placeDef does not keep its old value; it becomes null.
bool GameBalance::TryGetMovePlaceDef(std::string_view wgoId, Ref<BuildingDef>& placeDef) const {
    placeDef = movePlaceDefByWgoId.GetOrDefault(wgoId);
    return placeDef != nullptr;
}

// The first table that knows the id decides. A fight placing rule is missing from the first table
// for its own object but found in the second; a removing rule is used only when the other three
// have nothing.
bool GameBalance::TryGetMovePlacementDef(std::string_view wgoId, Ref<BuildingDef>& placeDef) const {
    for (const auto* rules : {&movePlaceDefByWgoId, &buildableWgos, &forceMoveDefByWgoId, &removableWgos}) {
        placeDef = rules->GetOrDefault(wgoId);
        if (placeDef) return true;
    }
    return false;
}

bool GameBalance::TryGetRegisteredMoveMod(std::string_view wgoId, MoveMod& moveMod) const {
    moveMod = MoveMod::None;
    return moveModByWgoId.TryGet(wgoId, moveMod);
}

// An id without an entry yields the default value of MoveMod, so that value must not be DoNotMove.
// IsWgoForceMovable needs the same of ForceMove.
bool GameBalance::IsWgoMoveBlocked(std::string_view wgoId) const {
    return moveModByWgoId.GetOrDefault(wgoId) == MoveMod::DoNotMove;
}

bool GameBalance::IsWgoForceMovable(std::string_view wgoId) const {
    return moveModByWgoId.GetOrDefault(wgoId) == MoveMod::ForceMove;
}

void GameBalance::CreateWorkbenchExtensionsCache() {
    workbenchExtensionIdsCache.Clear();
    workbenchesWhichUseExtensions.Clear();
    workbenchParentsByExtensionCache.Clear();
    workbenchExtensionsByParentCache.Clear();
    workbenchCraftsByParentAndExtensionCache.Clear();

    for (const Ref<WGODef>& workbench : wgoDefs) {
        for (const std::string& extensionId : workbench->attachedWorkbenchExtensionIds) {
            workbenchesWhichUseExtensions.Add(workbench);
            workbenchExtensionIdsCache.Add(extensionId);
            // A workbench that names an extension twice is still entered as one parent.
            workbenchParentsByExtensionCache.GetOrAdd(extensionId).AddUnique(workbench);
            workbenchExtensionsByParentCache.GetOrAdd(workbench->id).Add(extensionId);
        }
    }
    // Files crafts by station and then by the extension they need. This goes by the craft's own
    // fields, so a station gets an entry whether or not it lists that extension as attached.
    for (const Ref<CraftDef>& craft : craftDefs) {
        if (craft->extensionNeedId.empty()) continue;
        for (const std::string& stationId : craft->craftsIn) {
            workbenchCraftsByParentAndExtensionCache.GetOrAdd(stationId)
                .GetOrAdd(craft->extensionNeedId)
                .AddUnique(craft);
        }
    }
}

bool GameBalance::IsWorkbenchExtensionId(std::string_view extensionId) const {
    return workbenchExtensionIdsCache.Contains(extensionId);
}

// An object's own definition wins if it takes extensions or is one. Otherwise a "_place" id falls
// back to the object it stands for, if that one has such a role: when "anvil_place" has none and
// "anvil" takes extensions, the result is anvil. Failing that, the own definition comes back,
// which may be null.
Ref<WGODef> GameBalance::GetWorkbenchExtensionLogicDef(std::string_view wgoId) {
    if (wgoId.empty()) return {};
    const auto hasLogic = [this](const Ref<WGODef>& object) {
        return workbenchesWhichUseExtensions.Contains(object) || IsWorkbenchExtensionId(object->id);
    };
    const Ref<WGODef> own = GetData<WGODef>(wgoId);
    if (!own || hasLogic(own) || !wgoId.ends_with(PLACE_SUFFIX)) return own;
    // Some objects only end in "_place" (the choir place): that they stand for no other object is no fault.
    const Ref<WGODef> placed = GetDataOrNull<WGODef>(PlacedObjectId(wgoId));
    return placed && hasLogic(placed) ? placed : own;
}

// An unknown extension empties the caller's list and gives false.
bool GameBalance::TryGetParentWorkbenchDefsForExtension(std::string_view extensionId,
                                                        List<Ref<WGODef>>& parentWorkbenchDefs) const {
    parentWorkbenchDefs = workbenchParentsByExtensionCache.GetOrDefault(extensionId);
    return !parentWorkbenchDefs.IsEmpty();
}

bool GameBalance::IsExtensionAllowedForParentWorkbench(std::string_view parentWorkbenchId,
                                                       std::string_view extensionId) const {
    const OrderedSet<std::string>* allowed = workbenchExtensionsByParentCache.Find(parentWorkbenchId);
    return allowed && allowed->Contains(extensionId);
}

OrderedSet<std::string> GameBalance::GetAllowedExtensionIdsForParentWorkbench(
    std::string_view parentWorkbenchId) const {
    return workbenchExtensionsByParentCache.GetOrDefault(parentWorkbenchId);
}

// A miss at either step, station or extension, gives an empty list.
List<Ref<CraftDef>> GameBalance::GetWorkbenchExtensionCrafts(std::string_view parentWorkbenchId,
                                                             std::string_view extensionId) const {
    const auto* craftsByExtension = workbenchCraftsByParentAndExtensionCache.Find(parentWorkbenchId);
    if (!craftsByExtension) return {};
    return craftsByExtension->GetOrDefault(extensionId);
}

void GameBalance::CreateFightersCache() {
    fighterWgoIdsCache.Clear();
    // Fighter ids serve as world object ids here, so the two have to agree in the data.
    for (const Ref<FighterDef>& fighter : fighterDefs) fighterWgoIdsCache.Add(fighter->id);
}

void GameBalance::CreateCustomBuildAreaIdToWgoIdsCache() {
    customBuildAreaIdToWgoIds.Clear();
    // Rules without an area are left out, so the empty id never becomes a key.
    for (const Ref<BuildingDef>& rule : buildingDefs) {
        if (!rule->customBuildAreaId.empty())
            customBuildAreaIdToWgoIds.GetOrAdd(rule->customBuildAreaId).Add(rule->wgoId);
    }
}

void GameBalance::CreateWgoIdsByGroupCache() {
    for (const Ref<WGODef>& object : wgoDefs) {
        if (!object->wgoGroup.empty()) wgoIdsByGroup.GetOrAdd(object->wgoGroup).Add(object->id);
    }
}

// An unknown group gives false, just like a known group that lacks the id.
bool GameBalance::HasWgoIdByGroup(std::string_view wgoGroup, std::string_view wgoId) const {
    const List<std::string>* members = wgoIdsByGroup.Find(wgoGroup);
    return members && members->Contains(std::string(wgoId));
}

}  // namespace hollowmere

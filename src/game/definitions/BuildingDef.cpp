/*
 * Loads the building rows of the builders' menus and of the town, and works out what a builder can
 * offer. On load, the id of a builder's row supplies its target object and mode. On request,
 * GetBuildingsInBuilder filters the builder's entries by mode, by the player's knowledge and by
 * the running fight, then wraps the rest as BuildData. Knowledge and fight state are read anew on
 * each request, so a list kept by a caller goes stale when either changes.
 */
#include "game/definitions/BuildingDef.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/building/BuildData.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using BuildingMode = BuildingDef::BuildingMode;

// No suffix here is the tail of another: "fence_cp" ends with "_cp" but not with "_p". An id
// therefore matches one entry at most and the order is free. A new suffix must keep to this,
// because ReadRow does not stop at its first match.
constexpr std::pair<std::string_view, BuildingMode> MODES_BY_ID_SUFFIX[] = {
    {"_p", BuildingMode::Place},          {"_s", BuildingMode::Script}, {"_cp", BuildingMode::ConveyorPlace},
    {"_fp", BuildingMode::FightingPlace}, {"_r", BuildingMode::Remove},
};

// Shared by both kinds of building, so that an empty icon id shows the same placeholder in either
// menu.
std::string IconOrPlaceholder(const std::string& iconId) {
    return iconId.empty() ? GameConsts::Icons::PLACEHOLDER_CRAFT_RESULT_ICON : iconId;
}

// The running fight, if this is a builder of fights.
Ref<FightDef> FightServedBy(const WGODef& builder) {
    // The controller is asked only for fight builders, and its level is read only once the state
    // is known not to be Disabled.
    if (builder.interactionType != WGODef::InteractionType::FightBuilder) return {};
    const Ref<FightingGameController> fights = FightingGameController::Instance();
    if (fights->CurrentFightState() == FightState::Disabled) return {};
    return GameBalance::Me()->GetData<FightDef>(fights->CurrentLevel()->id);
}

// Groups are looked up by the object that is placed, not by the building's own id, so a "_p" and a
// "_fp" entry for one object fall under the same ban. The two bans are independent, and either one
// is enough.
bool IsForbiddenIn(const FightDef& fight, const BuildingDef& building) {
    const auto isInGroup = [&](std::string_view group) {
        return GameBalance::Me()->HasWgoIdByGroup(group, building.wgoId);
    };
    return (fight.isBarricadesUnavailable && isInGroup(GameConsts::Groups::BARRICADES_WGO_GROUP)) ||
           (fight.isTowersUnavailable && isInGroup(GameConsts::Groups::TOWERS_WGO_GROUP));
}

// None is what remains when neither the id's suffix nor the row gives a mode, so such a row stays
// out of the menus.
bool IsInMenus(BuildingMode mode) {
    return mode != BuildingMode::None && mode != BuildingMode::Remove && mode != BuildingMode::Move;
}

// A lock beats an unlock: a building found in both lists counts as unknown. One that needs no
// unlock is known until it is locked.
bool IsKnown(const BuildingDef& building) {
    const Ref<KnowledgeSystem> knowledge = MainGame::Instance()->gameSave->knowledgeSystem;
    if (building.isNeedsUnlock && !knowledge->unlockedBuildings.Contains(building.id)) return false;
    return !knowledge->lockedBuildings.Contains(building.id);
}

}  // namespace

REFLECT_ENUM(BuildingDef::BuildingMode);
REFLECT_ENUM(BuildingDef::MoveMod);
REFLECT_ENUM(BuildingDef::BuildAreaChoosingType);

REFLECT(BuildingDef, BalanceBaseObject) {
    FIELD(wgoId);
    FIELD(buildingMode);
    FIELD(deleteInstantly).AUTO_PARSE("instant_destroy");
    FIELD(tab).AUTO_PARSE("tab");
    FIELD(startCraft).AUTO_PARSE("start_craft");
    FIELD(isNeedsUnlock).AUTO_PARSE("is_needs_unlock");
    FIELD(moveMod).AUTO_PARSE("move_mod");
    FIELD(customGridStep).AUTO_PARSE("custom_grid_step");
    FIELD(chooseCustomBuildAreaType);
    FIELD(customBuildAreaId).AUTO_PARSE("custom_build_area_id");
    FIELD(excludeWgoGroups).AUTO_PARSE("exclude_wgo_groups");
    FIELD(customWgoPlacePreview).AUTO_PARSE("custom_wgo_p_preview");
    FIELD(buildsIn).AUTO_PARSE("builds_in");
    FIELD(needItems).AUTO_PARSE("need_item");
    FIELD(outputItems).AUTO_PARSE("out_item");
    FIELD(expressionAfterBuilding).AUTO_PARSE("exec_expressions_after_building");
    FIELD(currentLimitExpression).AUTO_PARSE("current_limit_expression").PURE_VALUE(Float);
    FIELD(limitMax).AUTO_PARSE("limit_max");
    FIELD(alwaysBlockedByWgoGroups).AUTO_PARSE("always_blocked_by_wgo_groups");
    FIELD(fullCoveringCount);
    FIELD(buildResultIcon).AUTO_PARSE("icon_id");
    READ_WITH(ReadRow);
}

// The header only forward-declares OutputItems, so the default object is made here, where the type
// is complete.
BuildingDef::BuildingDef() : outputItems(New<OutputItems>()) {}

// Sets what the id implies, before the row's own fields are read over it.
bool BuildingDef::ReadRow(const Document& row, ReadContext&) {
    const std::string& rowId = row["id"].AsText();
    // For example, "chest_p" gives wgoId "chest" and mode Place. An id without a listed suffix
    // leaves both fields as they were.
    for (const auto& [suffix, mode] : MODES_BY_ID_SUFFIX) {
        if (!rowId.ends_with(suffix)) continue;
        wgoId = Strings::RemoveSuffix(rowId, suffix);
        buildingMode = mode;
    }
    // The member's default is Soft, which suits a row that names an area. A row without that key
    // is set to None here, unless it states the type itself.
    if (!row.Contains("customBuildAreaId")) chooseCustomBuildAreaType = BuildAreaChoosingType::None;
    return false;
}

List<Ref<BuildData>> BuildingDef::GetBuildingsInBuilder(const Ref<Wgo>& builder) {
    if (!builder) return {};
    const Ref<WGODef> builderDef = builder->Data()->Definition();
    const Ref<FightDef> fight = FightServedBy(*builderDef);

    List<Ref<BuildData>> entries;
    // Entries are indexed by the builder's definition id; a builder that has none yields an empty
    // list. The surviving entries keep the order of the index.
    for (const Ref<BuildingDef>& building : GameBalance::Me()->buildDefsInBuilder.GetOrDefault(builderDef->id)) {
        if (!IsInMenus(building->buildingMode) || !IsKnown(*building)) continue;
        // Without a running fight, or at a builder of another kind, fight is null and no ban
        // applies.
        if (fight && IsForbiddenIn(*fight, *building)) continue;
        entries.Add(BuildData::GetDataForBuild(building));
    }
    return entries;
}

std::string BuildingDef::BuildResultIcon() const { return IconOrPlaceholder(buildResultIcon); }

bool BuildingDef::IsAlwaysBlockedByWgoGroup(std::string_view wgoGroup) const {
    return !wgoGroup.empty() && alwaysBlockedByWgoGroups.Contains(std::string(wgoGroup));
}

// A block beats an exclusion: a group named in both lists still stands in the way. An empty group
// name is never ignored, even if the list holds an empty string.
bool BuildingDef::ShouldIgnoreWgoGroupAsObstacle(std::string_view wgoGroup) const {
    if (wgoGroup.empty() || IsAlwaysBlockedByWgoGroup(wgoGroup)) return false;
    return excludeWgoGroups.Contains(std::string(wgoGroup));
}

// The whole id is the text key, mode suffix included, so "chest_p" and "chest_fp" are looked up as
// separate texts.
std::string BuildingDef::GetHeader() const { return MireLocBase::L(id); }

std::string BuildingDef::GetHeaderPrefix() const { return MireLocBase::L("ui_blueprint"); }

// With 2 standing and a limit of 5 this gives "2/5". The count is evaluated on each call. Check
// HasLimits first, since a building without a limit would read as "2/0".
std::string BuildingDef::GetLimitsString() const {
    return Format("{0}/{1}", currentLimitExpression->EvaluateInt(), limitMax);
}

REFLECT_ENUM(TownBuildingType);

// Some columns differ from those of BuildingDef for fields of the same name: isNeedsUnlock comes
// from "is_locked" and needItems from "building_cost".
REFLECT(TownBuildingDef, BalanceBaseObject) {
    FIELD(craftsIn).AUTO_PARSE("crafts_in");
    FIELD(townBuildingType).AUTO_PARSE("building_type");
    FIELD(isNeedsUnlock).AUTO_PARSE("is_locked");
    FIELD(needItems).AUTO_PARSE("building_cost");
    FIELD(onCraftEndExpressions).AUTO_PARSE("execute_on_building_finished");
    FIELD(variationId).AUTO_PARSE("variation_id");
    FIELD(iconId).AUTO_PARSE("icon_id");
    FIELD(vendorId).AUTO_PARSE("vendor_id");
    FIELD(lvlUpId).AUTO_PARSE("lvl_up_building_id");
    FIELD(characterId).AUTO_PARSE("character_id");
    FIELD(expressionOnCharCreate).AUTO_PARSE("expression_on_char");
    FIELD(dontPlaceBuildingOnWgo).AUTO_PARSE("dont_place_building_on_wgo");
    FIELD(upgradeRequirements).AUTO_PARSE("upgrade_requirements");
    FIELD(dropItemsOnBuildingFinished).AUTO_PARSE("drop_items_on_building_finished");
}

TownBuildingDef::TownBuildingDef() : dropItemsOnBuildingFinished(New<OutputItems>()) {}

std::string TownBuildingDef::BuildResultIcon() const { return IconOrPlaceholder(iconId); }

std::string TownBuildingDef::GetHeader() const { return MireLocBase::L(id); }

std::string TownBuildingDef::GetHeaderPrefix() const { return MireLocBase::L("ui_blueprint"); }

}  // namespace hollowmere

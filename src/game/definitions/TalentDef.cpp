/*
 * Maps balance columns onto talents, their experience levels, tree nodes, perks and inspirations,
 * and implements the lookups on them. Callers count levels from 1 while the lists start at 0, so
 * the level lookups shift by one. A talent level beyond the table logs an error and costs 0,
 * whereas a missing inspiration level quietly gives null. Tree nodes must be linked after the
 * balance list is filled, and asking whether their parents are unlocked also needs a running game
 * with a save.
 */
#include "game/definitions/TalentDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TalentExpLevelDef.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/TalentSystemData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {
namespace {

// `index` is the position in the list, while `reportedLevel` serves only the log message, so that
// it shows the number the caller passed in.
int ExpAt(const TalentExpLevelBalanceData& track, int index, int reportedLevel) {
    if (track.expLevels.HasIndex(index)) return track.expLevels[index];
    Log::Error("Talent [{0}]: level [{1}] is out of range", track.id, reportedLevel);
    return 0;
}

}  // namespace

REFLECT(TalentDef, BalanceBaseObject) { FIELD(dbg_color).AUTO_PARSE("dbg_color"); }

REFLECT(TalentExpLevelDef, BalanceBaseObject) {
    FIELD(yellow).AUTO_PARSE("talent_yellow");
    FIELD(green).AUTO_PARSE("talent_green");
    FIELD(red).AUTO_PARSE("talent_red");
    FIELD(orange).AUTO_PARSE("talent_orange");
    FIELD(blue).AUTO_PARSE("talent_blue");
}

// Reads the per-talent table from the cache, not the rows, since a row holds one level of all five
// talents. The cache must be filled before this is called.
Ref<TalentExpLevelBalanceData> TalentExpLevelDef::GetTalentLevelData(std::string_view talentId) {
    return GameBalance::Me()->talentExpLevelsCache.GetOrDefault(talentId);
}

// With three entries, level 3 reads index 2, and level 4 logs an error and gives 0.
int TalentExpLevelBalanceData::GetExpForLevel(int level) const { return ExpAt(*this, level - 1, level); }

// The next level's entry sits at index `curLevel`: from level 2 this reads index 2, which is level
// 3. At the last level there is no such entry, so it logs the current level and gives 0.
int TalentExpLevelBalanceData::GetExpForNextLevel(int curLevel) const { return ExpAt(*this, curLevel, curLevel); }

REFLECT_ENUM(TalentLevelUpDef::LockType);
REFLECT_ENUM(TalentLevelUpDef::State);

REFLECT(TalentLevelUpDef, BalanceBaseObject) {
    FIELD(icon).AUTO_PARSE("icon");
    FIELD(talentId).AUTO_PARSE("talent");
    FIELD(talentValueAdd).AUTO_PARSE("add_level");
    FIELD(talentExpPointsPrice).AUTO_PARSE("talent_exp_points_price");
    FIELD(linkedPerk).AUTO_PARSE("perk");
    FIELD(isZombiePerk).AUTO_PARSE("is_zombie_perk");
    FIELD(isUnknown).AUTO_PARSE("is_unknown");
    FIELD(isHidden).AUTO_PARSE("is_hidden");
    FIELD(availableAtStart).AUTO_PARSE("available_at_start");
    FIELD(isFreeCoordinates).AUTO_PARSE("is_free");
    FIELD(parents).AUTO_PARSE("parents");
    FIELD(techRed).AUTO_PARSE("tech_r");
    FIELD(techGreen).AUTO_PARSE("tech_g");
    FIELD(techBlue).AUTO_PARSE("tech_b");
    FIELD(expressionsOnBuy).AUTO_PARSE("expression_on_buy");
    FIELD(lockType);
    FIELD(posX).AUTO_PARSE("xpos");
    FIELD(posY).AUTO_PARSE("ypos");
}

// Runs over the complete list, so a node can name a parent that stands later in the balance.
void TalentLevelUpDef::Link() {
    for (const Ref<TalentLevelUpDef>& node : GameBalance::Me()->talentLevelUpDefs) node->InitParentsAndChildren();
}

void TalentLevelUpDef::InitParentsAndChildren() { DefinitionQueries::LinkToParents(*this, "TalentLevelUpDef"); }

Ref<Sprite> TalentLevelUpDef::Icon() const { return EasySpritesCollection::Instance()->GetSprite(icon); }

// Only one colour counts, in the order red, blue, green; the amounts are not summed. Red 2 with
// blue 5 gives 2, and a node with no points at all still gives 1.
int TalentLevelUpDef::ZombieTechPoints() const {
    if (techRed > 0) return techRed;
    return techBlue > 0 ? techBlue : std::max(techGreen, 1);
}

// Must test the colours in the same order as `ZombieTechPoints`, or the icon would not match the
// amount. With no colour set the text is empty.
std::string TalentLevelUpDef::ZombieTechPointsIcon() const {
    if (techRed > 0) return UIExtensions::FontIcon(MireConsts::TECH_RED_SPHERE);
    if (techBlue > 0) return UIExtensions::FontIcon(MireConsts::TECH_BLUE_SPHERE);
    return techGreen > 0 ? UIExtensions::FontIcon(MireConsts::TECH_GREEN_SPHERE) : "";
}

bool TalentLevelUpDef::ParentsUnlocked() const {
    // Zombie nodes are turned away before the talent branch is looked up, so the answer for them
    // is false whatever their parents are.
    if (isZombiePerk) {
        Log::Error("Do not request ParentsUnlocked for TalentLevelUpDef with id:[{}], it is for zombie!!!", id);
        return false;
    }
    const Ref<TalentData> branch = MainGame::Instance()->gameSave->talentSystemData->GetTalentBranch(talentId);
    // With `LockType::All` the node needs its parents together; otherwise one is enough. Ownership
    // is read from the level-ups studied in this node's own talent branch.
    return DefinitionQueries::AreParentsOwned(parents, branch->studiedLevelUps, lockType == LockType::All);
}

REFLECT_ENUM(PerkType);
REFLECT_ENUM(PerkAddType);

REFLECT(PerkDef, BalanceBaseObject) {
    FIELD(perkType).AUTO_PARSE("perk_type");
    FIELD(energyAdd).AUTO_PARSE("energy_add");
    FIELD(insanityAdd).AUTO_PARSE("insanity_add");
    FIELD(craftStartTicks).AUTO_PARSE("craft_done_hits");
    FIELD(craftTotalProgressTicksBonus).AUTO_PARSE("craft_add_duration");
    FIELD(craftMasteryBonus).AUTO_PARSE("craft_add_talent");
    FIELD(duration).AUTO_PARSE("duration");
    FIELD(hiddenTimer).AUTO_PARSE("has_hidden_timer");
    FIELD(perkAddType).AUTO_PARSE("perk_add_type");
    FIELD(isHidden).AUTO_PARSE("is_hidden");
    FIELD(setGameResOnAdd).AUTO_PARSE("set_res_on_add");
    FIELD(addGameResOnAdd).AUTO_PARSE("add_res_on_add");
    FIELD(onAddExpressions).AUTO_PARSE("exp_on_add");
    FIELD(setGameResOnRemove).AUTO_PARSE("set_res_on_remove");
    FIELD(addGameResOnRemove).AUTO_PARSE("add_res_on_remove");
    FIELD(onRemoveExpressions).AUTO_PARSE("exp_on_remove");
    FIELD(tickRate).AUTO_PARSE("tick_rate");
    FIELD(addGameResPerTick).AUTO_PARSE("add_res_per_tick");
    FIELD(onPerTickExpressions).AUTO_PARSE("exp_per_tick");
    FIELD(fertilizerItemId).AUTO_PARSE("fertilizer_item");
    FIELD(worldFxTemplateId);
    FIELD(hudFxTemplateId);
    FIELD(customIcon).AUTO_PARSE("icon");
}

Ref<Sprite> PerkDef::Icon() const { return EasySpritesCollection::Instance()->GetSprite(IconId(), "b_sleep"); }

// The id prefix alone marks a fertilizer perk, so renaming such a perk can change how it is
// treated.
bool PerkDef::IsFertilizerPerk() const { return id.starts_with(MireConsts::GARDEN_FERTILIZER_PERK_PREFIX); }

// The perk's id doubles as its localization key.
std::string PerkDef::GetHeader() const { return MireLocBase::L(id); }

std::string PerkDef::GetHeaderPrefix() const { return MireLocBase::L("ui_perk"); }

REFLECT(InspirationDef, BalanceBaseObject) {
    FIELD(idWithoutLvl);
    FIELD(lvl).AUTO_PARSE("level");
    FIELD(lvlFrame).AUTO_PARSE("lvl_frame");
    FIELD(talentId).AUTO_PARSE("talent");
    FIELD(completionPrice).AUTO_PARSE("completion_price");
    FIELD(completionGoalValue).AUTO_PARSE("completion_goal_value");
    FIELD(completionExp).AUTO_PARSE("exp_to_talent");
    FIELD(inpsirationLocks).AUTO_PARSE("unlock_after_inspiration");
    FIELD(techLocks).AUTO_PARSE("unlock_after_tech");
    FIELD(questLocks).AUTO_PARSE("unlock_after_quest");
    FIELD(icon).AUTO_PARSE("icon");
    AFTER_LOAD(FillDerivedFields);
}

// The level is raised to at least 1 first, because the suffix is built from it. An id "herb_1"
// with level 0 becomes level 1 and loses "_1", leaving "herb". A base id that is already set is
// kept.
void InspirationDef::FillDerivedFields() {
    if (lvl < 1) lvl = 1;
    if (idWithoutLvl.empty()) idWithoutLvl = Strings::RemoveSuffix(id, Format("_{}", lvl));
}

// Gives null both for an unknown inspiration and for a level that its group does not have.
Ref<InspirationDef> InspirationDef::GetDataForLevel(std::string_view inspirationId, int level) {
    const Ref<InspirationLevelData> group = GameBalance::Me()->inspirationLevelsCache.GetOrDefault(inspirationId);
    return group ? group->GetDataForLevel(level) : nullptr;
}

Ref<Sprite> InspirationDef::Icon() const {
    return EasySpritesCollection::Instance()->GetSprite(icon, "i_inspiration_anatomy_lvl_01");
}

// Goes by position and never looks at each entry's `lvl`, so the list must be sorted by level,
// start at level 1 and have no gaps.
Ref<InspirationDef> InspirationLevelData::GetDataForLevel(int level) const {
    return levels.HasIndex(level - 1) ? levels[level - 1] : nullptr;
}

}  // namespace hollowmere

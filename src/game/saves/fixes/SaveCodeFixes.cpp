/*
 * Brings an older save up to date by calling repair helpers in gate order. Apply reads the version
 * once and hands the same value to EarlyGates and then LateGates, so no repair can change which
 * later gates open. Large gates have a function of their own, small ones sit inline. Most repairs
 * act through the context and its GameSave, while FireFlowEvent passes some work to a script at
 * set points between them. Later gates meet the data as earlier ones left it, so a new gate
 * belongs at its place in the version order.
 */
#include "game/saves/fixes/SaveCodeFixes.h"

#include "game/items/drops/CrowNest.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/GameSaveVersion.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

using namespace SaveCodeFixes_Helper;

// Shared by the gates 1006 and 1012, which make the same call with 50. A save below 1006 therefore
// goes through that call twice, and a change to this list affects both gates.
constexpr std::string_view KITCHEN_OVENS[] = {"kitchen_oven", "kitchen_oven_t2"};
constexpr std::string_view ACTIVE_PERKS_WITH_SET_RES[] = {
    "buff_beer",     "perk_cook",     "perk_cook_2",   "perk_heat_saver", "perk_fisherman", "perk_fishcutter",
    "buff_combat_1", "buff_combat_2", "buff_combat_3", "buff_farm_1",     "buff_farm_2",    "buff_farm_3",
    "buff_hypno_1",  "buff_hypno_2",  "buff_hypno_3",  "buff_sauna"};

// The views do not own their text, so rows must point at strings that outlive the table, such as
// literals.
struct QuestReward {
    std::string_view questId;
    std::string_view itemId;
    int count;
};

// Each row is tried on its own, so a save that has completed two of these quests is handed both
// items.
constexpr QuestReward QUEST_REWARD_CLOTHES[] = {
    {"24_doctor_zombies_powder", "hero_clothes_9004", 1}, {"10_village_food_samples", "hero_clothes_9002", 1},
    {"12_village_boat_tools", "hero_clothes_9005", 1},    {"19_base_ceremony_sermon", "hero_clothes_9008", 1},
    {"14_guard_faith_bell", "hero_clothes_9006", 1},
};

// Below N.d: an older number, or the same number with a postfix that sorts before ".d".
bool IsBelow(const GameSaveVersion& version, int number, std::string_view postfix = {}) {
    // For the gate 1007 with ".2", a save at 1006 is below whatever its postfix, 1007 with ".1" is
    // below, and 1007 with ".2" or 1008 is not. Without a postfix argument only the number counts,
    // so 1007 with ".1" is not below 1007. Postfixes are compared as text, not as numbers: ".10"
    // sorts before ".2".
    if (version.NumberAsInt() != number) return version.NumberAsInt() < number;
    return !postfix.empty() && version.Postfix() < postfix;
}

// All events go to the one script named by FLOW_SCRIPT, and the event name tells the gates apart.
void FireFlowEvent(std::string eventName) {
    GlobalScriptsManager::FireEvent(std::string(SaveCodeFixes::FLOW_SCRIPT), std::move(eventName));
}

// Without quest data the answer is false for every status, which makes a negated call true.
// FixesBelow961 therefore asks a positive question first, which also establishes that
// questSystemData is set before CompleteQuest is called on it.
bool IsQuest(SaveFixContext& context, std::string_view questId, QuestStatus status) {
    const Ref<QuestSystemData>& quests = context.GameSave()->questSystemData;
    return quests && quests->IsQuestInStatus(questId, status);
}

void FixesBelow961(SaveFixContext& context) {
    // Closes the exit quest when the tell quest is done but the exit is neither completed nor
    // canceled. A canceled exit stays canceled.
    if (IsQuest(context, "92_doctor_cure_tell", QuestStatus::Completed) &&
        !IsQuest(context, "92_doctor_cure_exit", QuestStatus::Completed) &&
        !IsQuest(context, "92_doctor_cure_exit", QuestStatus::Canceled)) {
        context.GameSave()->questSystemData->CompleteQuest("92_doctor_cure_exit", 0);
    }
    CopyUnlockedTutorialsToViewed(context);
    FireFlowEvent("0961");
    // The reset sits between the two events on purpose of order: "0961" fires before it and
    // "0961_life_sim" after it, so the second event meets the simulator already reset.
    ResetNpcLifeSimulator(context.GameSave());
    FireFlowEvent("0961_life_sim");
}

void KnowledgeFixesBelow1000(SaveFixContext& context) {
    // Hiding comes first because the three quest checks below may add insp_aghata_house again.
    // With the order turned round, the hide would act last on an inspiration the player had
    // earned.
    HideInspiration(context, "insp_aghata_house");
    HideInspiration(context, "insp_furniture_craft");
    HideInspiration(context, "insp_zombie_woodcutter");
    UnlockOrHideInspirationByQuest(context, "insp_blockages", "18_base_doctor_encounter");
    UnlockOrHideInspirationByQuest(context, "insp_bridge_cross", "4_intro_base_crossroad");
    AddInspirationIfQuestCompleted(context, "73_crossroad_better_upgraded", "insp_aghata_house", 1);
    AddInspirationIfQuestCompleted(context, "73_crossroad_better_upgraded_t2", "insp_aghata_house", 1);
    AddInspirationIfQuestCompleted(context, "144_crossroad_home_improve", "insp_aghata_house", 1);
    // Runs after the hides and additions above, so it works on the list as they leave it.
    context.GameSave()->knowledgeSystem->TryRevealInspirations();
    // The 960 gate makes this same call, so a save below 960 passes through it twice and the
    // helper has to tolerate a repeat.
    UnlockOrHideTechByQuest(context, "tech_town_building_1", "29_port_linda_meet");
    UnlockTechIfQuestCompleted(context, "40_village_fishing_bring", "fishing_3");
    // Must follow the unlock attempt above: the tech is hidden only if it is still locked after
    // the quest has had its say.
    if (!context.GameSave()->knowledgeSystem->IsTechUnlocked("fishing_3")) HideTech(context, "fishing_3");
    UnlockTechIfQuestCompleted(context, "4_intro_base_waking_up", "wood_basic");
    UnlockBuildingIfTechUnlocked(context, "firewood_shed_2", "firewood_shed_kitchen_2_place_p");
}

void FixesBelow1000(SaveFixContext& context) {
    MigrateDelayedSpawnWgoUniqueIds(context);
    for (const QuestReward& reward : QUEST_REWARD_CLOTHES) {
        GiveItemIfQuestCompleted(context, reward.questId, reward.itemId, reward.count);
    }
    // Either status leads to a single grant of two of each item. A quest that has not been started
    // gives nothing.
    if (IsQuest(context, "71_doctor_sister_corpse", QuestStatus::InProgress) ||
        IsQuest(context, "71_doctor_sister_corpse", QuestStatus::Completed)) {
        GiveItem(context, "resurrection_liquid", 2);
        GiveItem(context, "collar_gold", 2);
    }
    KnowledgeFixesBelow1000(context);
    CatchUpVendorTiers(context, "npc_head_of_the_village",
                       {"90_village_elections_leave_yes", "124_village_money_money"});
    CatchUpVendorTiers(context, "npc_herm", {"39_village_frill_bring"});
    context.GameSave()->questSystemData->ChangeQuestHiddenState("151_base_90yes_god", true);
    ForceHideTalentLevelUp(context, "talent_telling_tales");
    ForceHideTalentLevelUp(context, "talent_marauder");
    ApplyActivePerkSetResOnAdd(context, ACTIVE_PERKS_WITH_SET_RES);
}

void FixesBelow1002(SaveFixContext& context) {
    // Only a fight quest still in progress gets stage 2 applied. Saves before or past that point
    // keep the stage they have.
    if (IsQuest(context, "120_pre_B2_2_fights_win", QuestStatus::InProgress)) {
        context.GameSave()
            ->worldData->GetGameSceneDataById("RuinedTemple")
            ->ApplyStageForFightingLevel("fight_B2_1", 2);
    }
    Ref<KnowledgeSystem> knowledge = context.GameSave()->knowledgeSystem;
    if (IsQuest(context, "36_port_trademaster_lenses", QuestStatus::Completed)) {
        knowledge->UnlockPhrase("trade_warehouse_manager");
    }
    // The two phrases take over the ban on get_new_people_lock_10. Where that one is not
    // blacklisted, they are left alone.
    if (knowledge->blackListPhrases.Contains("get_new_people_lock_10")) {
        knowledge->AddPhraseToBlackList("get_new_people_lock_10_1");
        knowledge->AddPhraseToBlackList("get_new_people_lock_10_2");
    }
    // ingot_gold is taken back only while resurrection_advanced is locked, whereas prayer_likes is
    // taken back in any case.
    if (!knowledge->IsTechUnlocked("resurrection_advanced")) RevokeUnlockedCraft(context, "ingot_gold");
    RevokeUnlockedCraft(context, "prayer_likes");
    ResyncQuestVisualisation(context, "61_after_clearing_A_complete");
    CompleteVisualQuestIfQuestCompleted(context, "61_after_clearing_A_complete", "61_after_clearing_A_complete_visual");
}

// Where the event fires differs by gate: 1003 and 1005 fire first, 1008 last, while 1010 and 1012
// have repairs on both sides. Moving the call changes what state the script meets.
void FixesBelow1003(SaveFixContext& context) {
    FireFlowEvent("1003");
    UnlockTechIfQuestCompleted(context, "40_village_fishing_bring", "fishing_4");
    UnlockTechIfQuestCompleted(context, "41_forest_bonfire_food", "cooking_soldier");
    AddMissingVendorOrders(context, "npc_workshop_foreman");
    CatchUpVendorTiers(context, "npc_workshop_foreman", {"58_port_supplies_order"});
    CatchUpDarkFinalBattleApproach(context);
}

void FixesBelow1005(SaveFixContext& context) {
    FireFlowEvent("1005");
    RevealTechIfQuestInProgress(context, "74_crossroad_chore_build", "church_music_chore");
    RevealTechIfQuestInProgress(context, "96_crossroad_organ_build", "church_music_organ");
    RestartCrematoriumCraftsWithBody(context);
    DropForeignItemsFromSurveyTables(context);
    RecoverInterruptedCraftFinishes(context);
}

void FixesBelow1008(SaveFixContext& context) {
    TryFixWrongPanicReductionMachineCraftPlayerRes(context);
    SplitZombieHandIntoToolAndWeapon(context);
    RefreshExcessiveZombieDebuffIfQuestCompleted(context, "76_astrologer_press_hypno");
    DropBrokenZombieHPActivities(context);
    FireFlowEvent("1008");
}

void FixesBelow1010(SaveFixContext& context) {
    RemoveEmptyPlayerOverheadItems(context);
    SyncVendorOrderSlots(context);
    RestoreBrokenDecorSeparableChunks(context);
    FireFlowEvent("1010");
    // The test keeps a world that already has its nest from trying to spawn another.
    if (!CrowNest::AlreadySpawned(context.GameSave()->worldData)) CrowNest::TrySpawn(context.GameSave()->worldData);
    CatchUpBodyColorsAndHair(context);
    DropOrphanedCarouselZombies(context);
}

void FixesBelow1011(SaveFixContext& context) {
    RemoveStackedRegularMushrooms(context);
    // For a save below 1010 the search for orphaned zombies has already run by now, so this repair
    // must empty the docks itself before it takes a carousel away.
    RemoveZombieCarouselsInsideEachOther(context);
    TopUpVendorCurrentTierProducts(context);
    RestoreMissingPlagueDoctor(context);
    RestoreSurveyTable(context);
    MigrateCraftersFromOrderWorkbenchesAndQuarries(context);
    MoveGardenItemsFromBodiesToGardenerCargo(context);
    RemapPrayerWriterPurchasedGoalSum(context);
    RefreshUnstartedConveyorCraftRequirements(context);
    UnlockMapDayIconsFromPassedQuests(context);
    RefreshExcessiveZombieDebuffAfterSisterCorpse(context);
}

void FixesBelow1012(SaveFixContext& context) {
    CatchUpCrematoriumTwoAfterBodyPlacesTech(context);
    MigratePanicReductionMachine(context);
    FireFlowEvent("1012");
    ExpandCraftInventory(context, 50, KITCHEN_OVENS);
}

// What the content renamed or took away that an older save still names.
void FixesBelow1012_3(SaveFixContext& context) {
    RenameWorldZone(context, "old_graveyard", "zezovivez");
    TagUntaggedPanicReductionMachines(context);
    ForgetRemovedMercenaryContracts(context);
    RenameZombieSiteCrafts(context);
}

void EarlyGates(SaveFixContext& context, const GameSaveVersion& version) {
    if (IsBelow(version, 960)) UnlockOrHideTechByQuest(context, "tech_town_building_1", "29_port_linda_meet");
    if (IsBelow(version, 961)) FixesBelow961(context);
    if (IsBelow(version, 1000)) FixesBelow1000(context);
    // The one gate that compares a whole parsed version through CompareTo instead of using IsBelow
    // with a number and postfix.
    if (version.CompareTo(GameSaveVersion::Parse("1.000.1a")) < 0) RemoveDuplicateFloraAtSameCoordinates(context);
    // A save at 1000 with the postfix ".3" skips FixesBelow1000 but still enters here. Techs from
    // quests are revealed first, so the parent check that follows can see parents revealed a
    // moment ago.
    if (IsBelow(version, 1000, ".5")) {
        RevealTechsFromCompletedQuests(context);
        RevealHiddenTechsIfParentRevealed(context);
        RevealHiddenTechsFromWorldObjects(context);
    }
    if (IsBelow(version, 1001)) FireFlowEvent("1001_life_sim");
    if (IsBelow(version, 1001, ".1")) DespawnSewrenaFightingLevelsForCompletedQuests(context);
    if (IsBelow(version, 1002)) FixesBelow1002(context);
    if (IsBelow(version, 1003)) FixesBelow1003(context);
    if (IsBelow(version, 1004)) {
        RecalculateCorpseCount(context);
        UnlockBuildingIfTechUnlocked(context, "wood_basic", "wood_container_p");
    }
    if (IsBelow(version, 1005)) FixesBelow1005(context);
}

void LateGates(SaveFixContext& context, const GameSaveVersion& version) {
    if (IsBelow(version, 1006)) {
        FireFlowEvent("1006");
        ExpandCraftInventory(context, 50, KITCHEN_OVENS);
        DropForeignItemsFromGardenWells(context);
        RemoveStuckGardenBeds(context);
    }
    if (IsBelow(version, 1007)) {
        ClearStalePanicReductionMachinePreFinish(context);
        // The survey tables were also handled at 1005 and the garden wells at 1006. A save at 1004
        // runs each of them twice, one at 1006 only here, so both must cope with a second run.
        DropForeignItemsFromSurveyTables(context);
        DropForeignItemsFromGardenWells(context);
        RollBackEarlyFightA4Start(context);
    }
    // A save below 1007 reaches this right after RollBackEarlyFightA4Start, so the two must stay
    // in this order. One at 1007 with the postfix ".1" skips both and starts with the ".2" gate.
    if (IsBelow(version, 1007, ".1")) RestoreWonFightA4Stage(context);
    if (IsBelow(version, 1007, ".2")) DropOrphanedConveyorTransporters(context);
    if (IsBelow(version, 1008)) FixesBelow1008(context);
    if (IsBelow(version, 1009)) {
        ResetNegativeFoodEnergyBuff(context);
        HideRevealedKitchenOvenUpgradeUntilRepair(context);
        FireFlowEvent("1009");
    }
    if (IsBelow(version, 1010)) FixesBelow1010(context);
    if (IsBelow(version, 1011)) FixesBelow1011(context);
    if (IsBelow(version, 1011, ".1")) ClearFirstGraveModuleRemovalLockIfQuestCompleted(context);
    if (IsBelow(version, 1012)) FixesBelow1012(context);
    if (IsBelow(version, 1012, ".2")) RestoreChainedFightPreBattleStage(context);
    // Comes after MigratePanicReductionMachine in the 1012 gate, so the tagging step here sees the
    // machines as that migration left them.
    if (IsBelow(version, 1012, ".3")) FixesBelow1012_3(context);
    if (IsBelow(version, 1012, ".4")) PutTreadwheelWalkersBackIntoTheirWheels(context);
}

}  // namespace

void SaveCodeFixes::Apply(SaveFixContext& context) {
    // The gates use GameSave() without testing it again, so a context with no save has to be
    // turned away here.
    if (!context.GameSave()) return;
    const GameSaveVersion version = context.GameSave()->SaveVersion();
    EarlyGates(context, version);
    LateGates(context, version);
}

}  // namespace hollowmere

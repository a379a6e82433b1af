/*
 * Checks that the functions the balance calls are registered in the shared expression context,
 * then runs some of them against a player, a save and a world. The first test needs no game at all
 * and only looks names up. The others use a fixture that begins the progression and puts a new,
 * empty world in the save, then evaluate rules with no world object in scope. They compare the
 * returned text and also the state left on the player, the vendor system or a zone, because a rule
 * can return True and still change nothing.
 */
#include <gtest/gtest.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/expressions/MireExpression.h"
#include "game/expressions/evaluator/FunctionContext.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

// The names under which the balance calls the game, in the order they are registered.
constexpr const char* GAME_FUNCTIONS[] = {
    "If2",
    "True",
    "False",
    "IsHalloweenEvent",
    "IsNetworkedGame",
    "PPar",
    "AddPPar",
    "DecPPar",
    "SetPPar",
    "WorldPar",
    "AddWorldPar",
    "DecWorldPar",
    "MultiplyWorldPar",
    "DivideWorldPar",
    "SetWorldPar",
    "GetDeltaValue",
    "AttackerPar",
    "AddInspiration",
    "AddTalentValue",
    "TeleportTo",
    "TeleportToGD",
    "AddPerk",
    "RemovePerk",
    "AddZombieTech",
    "RespecZombie",
    "RespecPlayer",
    "DropBurialRewards",
    "GSRun",
    "GSFireEvent",
    "WGOFireEvent",
    "FireEventOnWgo",
    "AddInteractionEvent",
    "RemoveInteractionEvent",
    "SetTimeWithoutSleep",
    "HasPlayerOvrhdItemByGrp",
    "PlayerOvrhdItemIsZombie",
    "HasPlayerOvrhdItem",
    "PlayerHasOvrhdAndCanInsert",
    "AddItemToWgoInv",
    "AddItemToCrowNest",
    "NoOvhdItem",
    "HasOverheadWithSkulls",
    "PlayerHasIntrctSeed",
    "CanPlayerFertilize",
    "HasPlayerItemInInv",
    "HasPlayerItemEquip",
    "GetEquippedShovelIcon",
    "IsPlayerControlsEnabled",
    "SetPlayerDamageImmunity",
    "UnlockPhrase",
    "UnlockHudDaySprite",
    "UnlockCustomizationPart",
    "UnlockCustomizationColor",
    "SuperUnlockBodyCustomization",
    "BlackListPhrase",
    "RemovePhraseFromBlackList",
    "IncreasePlayerInventory",
    "IncreaseOverheadStackLimit",
    "SetOverheadStackLimit",
    "ReducePlayerInventory",
    "AddPlayerHP",
    "InsertOvrhdItem",
    "InsertOvrhdItemWithSkulls",
    "TakeOvrhdItem",
    "TakeOvrhdItemByGroup",
    "HasItemInInvByGroup",
    "RemoveItemByGroup",
    "HasItemInInv",
    "DropItem",
    "DropItemByGroup",
    "DropHappiness",
    "UseItem",
    "RemoveItem",
    "ChangeWgo",
    "HasWgo",
    "HasWgoByTag",
    "SpawnWgo",
    "SpawnWgoOnGDPoint",
    "SpawnConveyorWgoOnGDPoint",
    "SpawnConveyorWgo",
    "SpawnConveyorWgoOnThis",
    "ReplaceWgoByIds",
    "SetWgoHiddenState",
    "SetWgoHiddenStateByTag",
    "CanAddItemToWgo",
    "AddWgoPart",
    "RemoveWgoPart",
    "RemoveAllWgoParts",
    "SetWgoPartStateAll",
    "SetWgoVariation",
    "GetItemByGrp",
    "GetItemById",
    "OpenAutopsyWindow",
    "OpenAutopsyWindow_CB",
    "OpenResurrectionWindow",
    "OpenCustomizationWindow",
    "OpenNotesWindow",
    "UnlockTechTab",
    "LockTechTab",
    "RevealTech",
    "AddTech",
    "RemoveTech",
    "IsTechUnlocked",
    "UnlockCraft",
    "UnlockOrgan",
    "UnlockTownBuilding",
    "LockTownBuilding",
    "UnlockMapFightIcon",
    "LockMapFightIcon",
    "UnlockMapDayIcon",
    "LockMapDayIcon",
    "IsMapDayIconUnlocked",
    "RevealTalentLevelUp",
    "IsNotCraftingNow",
    "AddMoneyToVendor",
    "LvlUpVendor",
    "ChangeCharTabLockedState",
    "AddRepWGO",
    "SetRepWGO",
    "AddRep",
    "SetRep",
    "HasCraft",
    "StartCraft",
    "StartCraftOnWgo",
    "CrIn_SummQualGrd10",
    "CrIn_SummQualGrd",
    "OpenGardenWindow",
    "OpenSurveyResultWindow",
    "TryOpenTechTree",
    "TryOpenQuestTree",
    "ShowTechUnlock",
    "AddWGOPar",
    "DecWGOPar",
    "MultiplyWGOPar",
    "DivideWGOPar",
    "SetWGOPar",
    "WGOPar",
    "SetWGOParByTag",
    "Spawning",
    "SetRandomSpawnWgoStages",
    "SetRandomVariation",
    "AddPerkWgoSelf",
    "RemovePerkWgoSelf",
    "RemoveAllPerksWgoSelf",
    "AddPerkToWgoByTag",
    "RemovePerkFromWgoByTag",
    "SetWgoInteractionState",
    "SetWgoGameResInt",
    "DestroyWgoData",
    "CreateTownBuilding",
    "DestroySignboard",
    "RepairHousesById",
    "RepairHousesByTag",
    "SetResWgo",
    "MireExpressionOnWgo",
    "TryPlacePlantOrder",
    "TryPlaceGatherOrder",
    "TryFinishPanicReductionMachineCraft",
    "KillerIsPlayer",
    "GetChurchObjectQuality",
    "AddCustomRectToWZ",
    "RemoveCustomRectFromWZ",
    "WZQual",
    "AddTownQuality",
    "WZQualPowerSource",
    "WZQualConveyorCells",
    "WZAddAdditionalQuality",
    "IsBuildPlaceUnlocked",
    "IsBuildingLocked",
    "UnlockBuilding",
    "LockBuilding",
    "AddToKnownMapZones",
    "StartQuest",
    "StartQuestDemoDependent",
    "AwaitQuest",
    "AwaitQuestDemoDependent",
    "CompleteQuest",
    "CompleteQuestDemoDependent",
    "CancelQuest",
    "ChangeQuestHiddenState",
    "ChangeQuestUnknownState",
    "IsQuestCompleted",
    "ShowTutorialWindow",
    "ShowTutorialWindowWithCallback",
    "AttachArrowTutorial",
    "UnAttachArrowTutorial",
    "EnableTutorialMode",
    "DisableTutorialMode",
    "TutorialModeRemoveFromExclude",
    "TutorialModeAddToExclude",
    "TrySetOrRemoveResurrectionDebuff",
    "UpgradePRMachineZombieCap",
    "UpdatePrMachineLogic",
    "SetWeatherState",
    "ResetWeatherState",
    "SetWeatherComponent",
    "SetPostProcessProfile",
    "ResetPostProcessProfile",
    "SetLightEnvironmentOverride",
    "ResetLightEnvironmentOverride",
    "CloseUIWindow",
    "IsShownUIWindow",
    "ShowTextNotification",
    "ResetVendors",
    "ClearTownPalettes",
    "AddOrderSlot",
    "RepairTownCluster",
    "EnableGDPointById",
    "EnableGDPointByTag",
    "DisableGDPointById",
    "DisableGDPointByTag",
    "GetWeapon",
    "GetArmor",
    "Item_Dmg",
    "Item_Range",
    "Item_AtkPause",
    "Item_Armor",
    "Item_KnForce",
    "Item_DPTag",
    "CollectedCount",
    "Spawn_FightingLvl",
    "Despawn_FightingLvl",
    "SetStage_FightingLvl",
    "Replace_To_Broken_Barricade",
    "SetMercenariesPaymentId",
    "IsFightActive",
    "AddWorkerPar",
    "DecWorkerPar",
    "MultiplyWorkerPar",
    "DivideWorkerPar",
    "SetWorkerPar",
    "WorkerPar",
    "WorkerIsPlayer",
    "NPCSim_AddWgoToGroupFromBalance",
    "NPCSim_AddWgoToGroup",
    "NPCSim_RemoveWgoFromGroup",
    "NPCSim_UnlockPointOfInterest",
    "NPCSim_LockPointOfInterest",
    "NPCSim_SendGroupHome",
    "NPCSim_SendAllGroupsHome",
    "NPCSim_RollActivityForGroup",
    "NPCSim_RollActivityForAllGroups",
    "NPCSim_ForceAllGroupsTeleportHome",
    "NPCSim_ForceGroupTeleportHome",
    "GoTo",
    "GoToPlayer",
    "GoToWgo",
    "ScanGraph",
    "Debug_ScanGraphWithDelay",
    "SpawnFxOnGDPoint",
    "AchUnlock",
    "AchTriggerCountable",
    "MultiplyPPar",
    "DividePPar",
};

TEST(GameFunctions, AllAreFoundByName) {
    const FunctionContext& shared = MireExpression::SharedContext();
    // Find gives null for an unknown name. EXPECT rather than ASSERT lets the loop go on, so one
    // run names each function that is not found.
    for (const char* name : GAME_FUNCTIONS) EXPECT_NE(shared.Find(name), nullptr) << name;
    // Tests may add functions of their own to the shared context.
    EXPECT_GE(shared.Count(), FunctionContext().Count() + std::size(GAME_FUNCTIONS));
}

class QuestAndTutorialFunctions : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Begin follows the base set-up and precedes the new world, so the world assigned next is
        // the one the rules see, whatever the save held until then.
        Begin();
        game->gameSave->worldData = New<WorldData>();
    }

    // Evaluate gets no object, so functions that need one find none in scope. The expression is
    // dropped after the call; what carries over from one rule to the next lives in the player and
    // the save.
    static std::string Run(std::string_view rule) { return New<MireExpression>(rule)->Evaluate(); }
};

TEST_F(QuestAndTutorialFunctions, TutorialModeExcludesOnlyObjectsThatExist) {
    EXPECT_EQ(Run("TutorialModeAddToExclude('gate')"), "True");
    // Adding an exclusion does not switch the mode on; that takes EnableTutorialMode.
    EXPECT_FALSE(player->isInTutorialMode);
    EXPECT_EQ(Run("EnableTutorialMode('nobody', '')"), "True");
    EXPECT_TRUE(player->isInTutorialMode);
    // The new world has no object for 'gate' or 'nobody', so the list stays empty although both
    // rules returned True. The result of these rules therefore does not tell whether an object was
    // excluded.
    EXPECT_TRUE(player->tutorialModeExcludedList.IsEmpty());
    EXPECT_EQ(Run("DisableTutorialMode()"), "True");
    EXPECT_FALSE(player->isInTutorialMode);
}

TEST_F(QuestAndTutorialFunctions, OrderSlotsStopAtFive) {
    // Four default ids make four slots, since it is the number of entries that counts here, not
    // whether they hold an order.
    game->gameSave->vendorSystem->currentOrders = {SGuid(), SGuid(), SGuid(), SGuid()};
    EXPECT_EQ(Run("AddOrderSlot()"), "True");
    EXPECT_EQ(game->gameSave->vendorSystem->currentOrders.Count(), 5);
    // The first call took the slots from 4 to 5, so this one meets the limit and is refused. The
    // two calls cannot be swapped or run apart.
    EXPECT_EQ(Run("AddOrderSlot()"), "False");
}

TEST_F(QuestAndTutorialFunctions, TheMachineNeedsItsZone) {
    // The world is empty, so the search for the zone fails with an error and the rule gives 0.
    // With the zone in place the same rule gives True, as the last test shows.
    log.ExpectError("WorldZone by id [resurrection] not found");
    EXPECT_EQ(Run("UpdatePrMachineLogic()"), "0");
    // An empty id is refused with a message of its own, distinct from that of an id that is not
    // found.
    log.ExpectError("WorldZone id is null or empty");
    EXPECT_EQ(Run("UpgradePRMachineZombieCap('', 2)"), "0");
    // An "or" is False only if both sides are, so this one rule checks both functions called
    // without arguments.
    EXPECT_EQ(Run("SetPostProcessProfile() or SetLightEnvironmentOverride()"), "False");
    // An unknown quest counts as not completed, and no error is announced for it.
    EXPECT_EQ(Run("IsQuestCompleted('no_such_quest')"), "False");
}

TEST_F(QuestAndTutorialFunctions, TheMachinesLastDayTakesItsRaiseOnceWithoutTheInterface) {
    // One scene holding one zone is all the machine needs. It has to be added before the zone is
    // looked up, because the world finds zones by id through its scenes.
    game->gameSave->worldData->AddGameSceneData(
        Read<Ref<GameSceneData>>(ParseYaml("{id: Home, worldZones: [{id: resurrection}]}")));
    const Ref<WorldZoneData> zone = game->gameSave->worldData->GetWorldZoneDataById("resurrection");
    // ASSERT ends the test here if the zone is missing, since the lines below go through the
    // reference.
    ASSERT_TRUE(zone);
    zone->SetAdditionalQuality(5);
    // One day is left and the raise is 3, so the first update is the one that ends the raise: the
    // days go from 1 to 0 and the zone's quality from 5 to 5 - 3 = 2.
    player->SetRes("pr_machine_left_active_days", 1);
    player->SetRes("pr_machine_zombie_cap_raise", 3);

    // The second pass starts with no days left and must change nothing. Taking the raise again
    // would give 2 - 3 = -1, and counting on would take the days below 0. The rule still returns
    // True both times.
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(Run("UpdatePrMachineLogic()"), "True") << day;
        EXPECT_EQ(zone->AdditionalQuality(), 2) << day;
        EXPECT_EQ(player->GetResInt("pr_machine_left_active_days"), 0) << day;
    }
    // The entries of both passes are counted, so this has to come after the loop. A warning
    // repeated by the second update would make the count 2. Only a part of the message is matched,
    // so the rest of its wording may change.
    const int warnings =
        log.Entries().CountIf([](const LogEntry& entry) { return entry.text.find("no pool of") != std::string::npos; });
    EXPECT_EQ(warnings, 1) << "the missing pool is told of once";
}

}  // namespace
}  // namespace hollowmere

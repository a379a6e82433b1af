/*
 * Drives the running game through the continuation of saves from older releases. Most tests start
 * a new game, bend the live save into the shape an older release left, stamp it with that
 * release's version and call SaveAndContinue, then read the repaired world, player data and log.
 * The current GameSave is the state that helpers and tests share. The stamp has to be set before
 * SaveAndContinue, because the repairs are chosen by it. The last test continues nothing and
 * raises the failure dialog directly.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/definitions/MireConsts.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/FadeFlag.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// A game saved by release 1.010: continuing it runs every repair from that release on over the real world, and the
// save it then writes is of this release and needs nothing more.
class SaveUpgradePlayTest : public GamePlayTest {
protected:
    // Read from MainGame at each call, so the same expression gives the save being shaped before
    // SaveAndContinue and the continued one after it. The helpers below all go through it for that
    // reason.
    static Ref<GameSave> Save() { return MainGame::Instance()->gameSave; }
    static Ref<GameSceneData> Temple() { return Save()->worldData->GetGameSceneDataById("RuinedTemple"); }

    // What release 1.010 left as it was: the study table lost, an oven with the craft slots of its time.
    static SGuid ShapeAsRelease1010() {
        // Walks the list that FindAll hands back, since the body takes entries out of wgoDataList
        // itself.
        for (const Ref<WgoData>& table : Temple()->wgoDataList.FindAll(IsStudyTable))
            Save()->worldData->RemoveWgoDataFromGameScene(table);
        // Filled by AddWgoData as an out parameter. Only its unique id is returned, so that the
        // test can find this same oven again in the continued save.
        Ref<WgoData> oven;
        Save()->worldData->AddWgoData("kitchen_oven", {-90, 0, -150}, "RuinedTemple", {}, oven);
        Save()->SetGameSaveVer("1.010");
        return oven->UniqueId();
    }

    static bool IsStudyTable(const Ref<WgoData>& wgo) { return wgo->id == "survey_wgo"; }

    // Queues the craft at the station under the id that release 1.012.2 wrote for it.
    static void QueueUnderOldId(std::string_view stationId, const std::string& craftId, const std::string& oldId) {
        // An ASSERT needs a function that returns void, and a failed one ends this helper only,
        // not the test that called it.
        const Ref<WgoData> station = Save()->worldData->GetWgoData(std::string(stationId));
        ASSERT_TRUE(station);
        const auto params = New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
        const Ref<CraftElementBase> element = New<CraftElement>(craftId, 1, params);
        // The craft is queued under its present id and renamed afterwards. Getting the same
        // element back shows that the queue holds this very object, so the rename below reaches
        // what will be saved.
        ASSERT_EQ(station->GetCraftComponent()->AddToQueue(element), element);
        element->RenameCraft(oldId);
    }

    // An idle station gives an empty string, so a craft lost in the upgrade shows as a plain
    // mismatch with the expected id. The station itself must exist.
    static std::string QueuedAt(std::string_view stationId) {
        const Ref<CraftComponent> crafts = Save()->worldData->GetWgoData(std::string(stationId))->GetCraftComponent();
        const Ref<CraftElementBase> current = crafts->CurrentCraftElement();
        return current ? current->CraftId() : std::string();
    }

    // Builds the version part of the fixer's log line, which has to match to the character, arrow
    // included. With the game at 1.012.6, "1.010" gives "[1.010] → [1.012.6]".
    static std::string ToThisRelease(std::string_view saveVersion) {
        return Format("[{0}] → [{1}]", saveVersion, GameInfo::Instance()->Version());
    }

    // What release 1.012.2 wrote: the graveyard zone under its old name, for its record, its members, the zones walked
    // and the player's copy of its quality.
    static void NameTheGraveyardAsRelease1012_2() {
        // Held in a local because Graveyard() looks the zone up by its present id, which the
        // record no longer carries once SetId has run.
        const Ref<WorldZoneData> graveyard = Temple()->GetWorldZoneDataById("zezovivez");
        for (const Ref<WgoData>& member : graveyard->FindMembers()) member->worldZoneDataId = "old_graveyard";
        graveyard->SetId("old_graveyard");
        KnowledgeSystem::Ids& visited = Save()->knowledgeSystem->visitedWorldZones;
        // Replaces the entry in place, so the zone must already have been visited; the test makes
        // sure of that before it calls this.
        visited[visited.IndexOf("zezovivez")] = "old_graveyard";
        MainGame::GetPlayerData()->SetResWithoutSystemsCheck("wz_old_graveyard", graveyard->GetTotalQuality());
        Save()->SetGameSaveVer("1.012.2");
    }

    static Ref<WorldZoneData> Graveyard() { return Temple()->GetWorldZoneDataById("zezovivez"); }
    // Asks the loaded scene's WorldZone components rather than the saved records, so a zone whose
    // data was repaired but which has no view is still noticed.
    static bool HasZoneView(std::string_view zoneId) {
        return Scenes::FindComponents<WorldZone>().Any(
            [&](const Ref<WorldZone>& zone) { return zone->Id() == zoneId; });
    }
};

TEST_F(SaveUpgradePlayTest, ASaveOfRelease1010IsRepairedWhenContinuedAndOnceStampedNeedsNothingMore) {
    StartNewGame();
    const SGuid ovenId = ShapeAsRelease1010();
    ASSERT_TRUE(SaveAndContinue());

    EXPECT_EQ(Save()->GameSaveVer(), GameInfo::Instance()->Version());
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying code fixes to save " + ToThisRelease("1.010")));
    // The count is exact: another fix asset that applies to a 1.010 save changes this number.
    EXPECT_TRUE(log.Contains("[SaveFixer] Applying 4 fix asset(s) to save " + ToThisRelease("1.010")));
    EXPECT_FALSE(log.Contains("[SaveFixer] Code fixes failed"));
    // The shaping removed every study table, so one means it was restored, and restored a single
    // time.
    EXPECT_EQ(Temple()->wgoDataList.CountIf(IsStudyTable), 1);
    const Ref<WgoData> oven = Save()->worldData->GetWgoData(ovenId);
    ASSERT_TRUE(oven);
    EXPECT_EQ(oven->CraftInventory()->Data()->InventorySize(), 50);
    EXPECT_EQ(MainGame::GetPlayerData()->GetResInt("pr_machine_zombie_cap_raise"),
              SaveCodeFixes_Helper::GetMigratedPanicMachineZombieCapRaise("pr_machine_1"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Panic machine [pr_machine_1] migrated"));

    // The second round starts from the save stamped with this release, so both versions in the
    // expected line are the same. A table added again would raise the count below to 2.
    ASSERT_TRUE(SaveAndContinue());
    const std::string version = GameInfo::Instance()->Version();
    EXPECT_TRUE(log.Contains(Format("[SaveFixer] No fixes to apply. Save version [{0}] client [{0}]", version)));
    EXPECT_EQ(Temple()->wgoDataList.CountIf(IsStudyTable), 1);
}

TEST_F(SaveUpgradePlayTest, TheGraveyardOfASaveFromBeforeItsRenameKeepsItsGravesQualityAndRecordsUnderItsNewName) {
    StartNewGame();
    // Standing in the middle of the zone for half a second gets it recorded as visited, which the
    // renaming helper relies on.
    PlacePlayer("RuinedTemple", Graveyard()->Center(), "outdoor");
    RunFor(0.5f);
    ASSERT_TRUE(Save()->knowledgeSystem->visitedWorldZones.Contains("zezovivez"));
    // A value other than zero, so that losing it in the rename shows. It is set before the total
    // is read, and the figures below are all taken before the zone gets its old name.
    Graveyard()->SetAdditionalQuality(3);
    const float quality = Graveyard()->GetTotalQuality();
    const int members = Graveyard()->FindMembers().Count();
    const int bestQuality = Graveyard()->maxReachedQuality;
    // With no members, the All check further down would pass without having looked at anything.
    ASSERT_GT(members, 0);
    NameTheGraveyardAsRelease1012_2();
    ASSERT_TRUE(SaveAndContinue());

    EXPECT_TRUE(log.Contains(Format(
        "[SaveFixer] World zone [old_graveyard] renamed to [zezovivez] on scene [RuinedTemple] with {0} member(s)",
        members)));
    EXPECT_FALSE(Temple()->GetWorldZoneDataById("old_graveyard"));
    ASSERT_TRUE(Graveyard());
    EXPECT_TRUE(HasZoneView("zezovivez"));
    EXPECT_EQ(Graveyard()->FindMembers().Count(), members);
    // Checks the link both ways: the id written in each member and the record that it resolves to.
    EXPECT_TRUE(Graveyard()->FindMembers().All([](const Ref<WgoData>& grave) {
        return grave->GetWorldZoneData() == Graveyard() && grave->worldZoneDataId == "zezovivez";
    }));
    EXPECT_EQ(Graveyard()->AdditionalQuality(), 3);
    EXPECT_EQ(Graveyard()->maxReachedQuality, bestQuality);
    EXPECT_EQ(Graveyard()->GetTotalQuality(), quality);
    EXPECT_EQ(MainGame::GetPlayerData()->GetRes("wz_zezovivez"), quality);  // what sermons and the machine read
    EXPECT_FALSE(MainGame::GetPlayerData()->AllRes().Has("wz_old_graveyard"));
    EXPECT_THAT(Save()->knowledgeSystem->visitedWorldZones.Snapshot(),
                testing::AllOf(testing::Contains("zezovivez"), testing::Not(testing::Contains("old_graveyard"))));
}

TEST_F(SaveUpgradePlayTest, ASaveLaidOutWithoutTheDugGravesAndTheOrganPlaceGetsThemOnce) {
    StartNewGame();
    const auto isNew = [](const Ref<WgoData>& wgo) { return wgo->id == "grave_empty" || wgo->id == "zmb_organ_place"; };
    // Remembers id and place before removal, as the repair must bring back the same objects and
    // not just others of their kind.
    List<std::pair<SGuid, Vector3>> placed;
    for (const Ref<WgoData>& wgo : Temple()->wgoDataList.FindAll(isNew)) {
        placed.Add({wgo->UniqueId(), wgo->Position()});
        Save()->worldData->RemoveWgoDataFromGameScene(wgo);
    }
    ASSERT_EQ(placed.Count(), 3);
    Save()->SetGameSaveVer("1.012.2");
    ASSERT_TRUE(SaveAndContinue());

    for (const auto& [uniqueId, position] : placed) {
        const Ref<WgoData> wgo = Save()->worldData->GetWgoData(uniqueId);
        ASSERT_TRUE(wgo) << uniqueId.ToString();
        EXPECT_EQ(wgo->Position(), position) << wgo->id;
        if (wgo->id == "grave_empty") EXPECT_EQ(wgo->GetWorldZoneData(), Graveyard());
    }
    ASSERT_TRUE(SaveAndContinue());
    // Still 3 after another continuation: the additions are not repeated on a save that already
    // has them.
    EXPECT_EQ(Temple()->wgoDataList.CountIf(isNew), 3);
}

// The older releases' layouts stood the alarm bell and the improved well a little farther north, the tool rack
// farther east, the woodpile farther south, the chapel's donation box beside the door and its organ and choir's place
// nearer the east wall: continued, a save of one has them where the yard now puts them, and a bell or a rack that the
// keeper moved stays where he put it.
TEST_F(SaveUpgradePlayTest, AStationWhereTheLastReleasePutItGoesToItsNewPlaceAndOneTheKeeperMovedStays) {
    struct Placed {
        const char* wgoId;
        const char* savedBy;
        // Where the station stands when saved, and where it must stand once continued. Equal
        // values mean a spot the keeper chose: the bell at z -11.5 goes to -11.75, while the one
        // at (15, 0, -12.5) stays.
        Vector3 saved;
        Vector3 continued;
    };
    StartNewGame();
    for (const Placed& placed : {Placed{"fight_alarm_bell", "1.012.4", {13.5f, 0, -11.5f}, {13.5f, 0, -11.75f}},
                                 Placed{"well_upgrade", "1.012.4", {2, 0, -8.4f}, {2, 0, -9.3f}},
                                 Placed{"fight_alarm_bell", "1.012.4", {15, 0, -12.5f}, {15, 0, -12.5f}},
                                 Placed{"tool_rack", "1.012.5", {2.82f, 0, 1.8f}, {2.38f, 0, 1.8f}},
                                 Placed{"tool_rack", "1.012.5", {-1.5f, 0, 1.6f}, {-1.5f, 0, 1.6f}},
                                 Placed{"woodpile", "1.012.5", {4.4f, 0, 2.4f}, {4.4f, 0, 2.8f}},
                                 Placed{"donation_box", "1.012.5", {-83, 0, -76.2f}, {-82, 0, -76.2f}},
                                 Placed{"zmb_organ_place", "1.012.5", {-76.3f, 0, -76.5f}, {-76.38f, 0, -76.5f}},
                                 Placed{"zmb_choir_place", "1.012.5", {-77.4f, 0, -76.4f}, {-77.48f, 0, -76.4f}}}) {
        SCOPED_TRACE(Format("{} saved by {} at {}", placed.wgoId, placed.savedBy, placed.saved));
        const SGuid uniqueId = Save()->worldData->GetWgoData(placed.wgoId)->UniqueId();
        Save()->worldData->GetWgoData(uniqueId)->SetPosition(placed.saved);
        // Stamped afresh for each row, since all rows share one game and the continuation before
        // left the save at this release's version.
        Save()->SetGameSaveVer(placed.savedBy);
        ASSERT_TRUE(SaveAndContinue());
        EXPECT_EQ(Save()->worldData->GetWgoData(uniqueId)->Position(), placed.continued);
    }
}

TEST_F(SaveUpgradePlayTest, ThePanicMachineOfASaveFromBeforeItsTagIsFoundByItAgain) {
    StartNewGame();
    const Ref<WgoData> machine =
        Save()->worldData->GetWgoDataByCustomTag(MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG);
    ASSERT_TRUE(machine);
    const SGuid machineId = machine->UniqueId();
    // With the tag gone the lookup by tag has nothing to find. The id kept above then proves that
    // the old machine was tagged again, not another put in its place.
    machine->SetCustomTag({});
    Save()->SetGameSaveVer("1.012.2");
    ASSERT_TRUE(SaveAndContinue());

    const Ref<WgoData> found =
        Save()->worldData->GetWgoDataByCustomTag(MireConsts::WgoCustomTags::PANIC_REDUCTION_MACHINE_TAG);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->UniqueId(), machineId);
    EXPECT_TRUE(log.Contains(
        Format("[SaveFixer] Panic machine [pr_machine_1] [{0}] tagged [panic_reduction_machine]", machineId)));
}

TEST_F(SaveUpgradePlayTest, TheTownGuardOfASaveUnderAContractThatIsGoneAsksForOneThatShips) {
    StartNewGame();
    Save()->militaryBaseData->mercenariesPaymentId = "fight_outskirts";
    Save()->SetGameSaveVer("1.012.2");
    ASSERT_TRUE(SaveAndContinue());

    const std::string contract = Save()->militaryBaseData->MercenariesPaymentId();
    // Any contract that has a definition will do, so the test does not depend on which one the
    // repair picks.
    EXPECT_TRUE(GameBalance::Me()->GetDataOrNull<MercenariesDef>(contract)) << contract;
    EXPECT_TRUE(log.Contains("[SaveFixer] Mercenary contract [fight_outskirts] is gone"));
}

// Release 1.012.2 knew the work sites' zombie crafts by other ids, which no craft of this release has.
TEST_F(SaveUpgradePlayTest, ASaveOfRelease10122FindsItsWorkSiteCraftsUnderTheirNewIds) {
    StartNewGame();
    QueueUnderOldId("zombie_quarry", "carrier_stone_zombie_craft", "zombie_quarry_stone");
    QueueUnderOldId("sawmill_wood_crafter", "sawmill_wood_zombie_craft", "zombie_sawmill_wood");
    // An unlocked craft is stored apart from the station queues, so its old id needs a check of
    // its own.
    Save()->knowledgeSystem->UnlockCraft("zombie_clay_digging");
    Save()->SetGameSaveVer("1.012.2");
    ASSERT_TRUE(SaveAndContinue());

    EXPECT_TRUE(log.Contains("[SaveFixer] Applying code fixes to save " + ToThisRelease("1.012.2")));
    EXPECT_EQ(QueuedAt("zombie_quarry"), "carrier_stone_zombie_craft");
    EXPECT_EQ(QueuedAt("sawmill_wood_crafter"), "sawmill_wood_zombie_craft");
    EXPECT_TRUE(Save()->knowledgeSystem->unlockedCrafts.Contains("clay_zombie_craft"));
    EXPECT_FALSE(Save()->knowledgeSystem->unlockedCrafts.Contains("zombie_clay_digging"));
    // Gives the stations time to work on their queues, so that a lookup under a leftover old id
    // would reach the log.
    RunFor(1);
    EXPECT_FALSE(log.Contains("No data for object [CraftDef]")) << "no craft is looked up under an old id";
}

TEST_F(SaveUpgradePlayTest, AnUpgradeThatFailedTellsThePlayerThatItIsTriedAgain) {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    SaveSystem::ShowSaveFixFailedDialog();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 2);
    // Exactly one button, so First() below can only be the one that closes the dialog.
    ASSERT_EQ(dialog->ActiveButtons().Count(), 1);
    Screenshot("save_fix_failed_dialog");

    dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
    RunUntil([&] { return !MireWindowsStackController::IsWindowOpened(dialog); }, 2);
}

}  // namespace
}  // namespace hollowmere

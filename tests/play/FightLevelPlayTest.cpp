/*
 * Runs fights on the meadow and checks their waves, capture points, spawn zones and pauses, and
 * what the end of a fight leaves behind. StartTheFight is the common way in; after it the tests
 * steer the fight controller's shared state directly, by setting capture progress, taking targets
 * out or finishing the fight, and let time run so that the fight reacts. The static helpers look
 * their objects up anew at each call, so they also follow the game that is loaded after a save.
 */
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/Localized.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

using TeamType = MireConsts::Fighting::TeamType;

constexpr const char* MEADOW = "fight_A1_1";

// A fight on the meadow east of the village, as it runs: its waves, its points and its spawn zones.
class FightLevelPlayTest : public YardPlayTest {
protected:
    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
    static Ref<FightingLevel> Meadow() { return MainGame::GetFightingLevel(MEADOW); }
    static Ref<FightingLine> Line() { return Meadow()->GetFightingLine(0); }
    static Ref<FightingCapturePoint> PointOf(int sector) { return Line()->sectors[sector]->point; }
    // Goes from the combat entity to its view, the view's main part and the agent on that part. A
    // missing link gives null instead of a crash, so the caller needs just one check on the
    // result.
    static Ref<engine::Animator> WalkersAnimator(const Ref<ICombatEntity>& walker) {
        const Ref<Wgo> view = As<Wgo>(walker);
        const Ref<WgoPart> part = view ? view->MainWgoPart() : nullptr;
        const Ref<FightingAgent> agent = part ? part->GetComponent<FightingAgent>() : nullptr;
        return agent ? agent->CombatAnimator() : nullptr;
    }

    // Counts the registered targets of the enemy team, not bodies in the scene, which is why a
    // test can make room on the line by unregistering some.
    static int Enemies() { return Fights()->TargetsDatabase()->GetTargetCountByTeam(TeamType::WildZombie); }
    static Ref<EnemySpawnZone> Zone(std::string_view id) {
        // The zones are held weakly, so one that no longer exists is passed over. An id that
        // matches none gives null.
        for (const Weak<EnemySpawnZone>& zone : Line()->spawnZones)
            if (zone && zone->id == id) return zone;
        return nullptr;
    }
    // Reads the stage from the world's scene data and not from the level object that displays it,
    // so the two can be checked against each other.
    static int SavedStage() {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        return scene->FindFightingLevelData(MEADOW)->CurStageId();
    }
    Vector3 KeeperAt() const { return MainGame::GetPlayerData()->Position(); }

    // The keeper armed and on the meadow in its pre-fight, then the fight begun.
    void WinAndLeaveTheVictoryWithBack(bool withPad) {
        // Wins through FinishAsWon instead of fighting the waves out, then leaves the victory
        // window with the back control of the chosen device. The closing wait for the pre-fight
        // window proves that back carried the game on and did not merely close the window.
        StartTheFight();
        RunFor(3);
        Fights()->FinishAsWon(-1);
        RunFor(1);
        const Ref<FightWinWindow> victory = MireUI::GetWindow<FightWinWindow>();
        ASSERT_TRUE(victory->IsShown());
        // The pad is connected while the victory is already open, and the foot is read a moment
        // later.
        if (withPad) ConnectPad();
        RunFor(0.3f);
        const std::string foot = victory->ButtonTips()->GetComponent<TextLabel>()->Text();
        // The wording is checked for the keyboard only; with a pad it is enough that the foot is
        // visible.
        if (!withPad) EXPECT_NE(foot.find("[Esc] " + Localized("tip_back")), std::string::npos) << foot;
        EXPECT_TRUE(victory->ButtonTips()->GetSceneObject()->IsActiveInHierarchy()) << foot;
        if (withPad) {
            PressButton(PadButton::East);
        } else {
            PressKey(KeyCode::Escape);
        }
        RunFor(0.5f);
        EXPECT_FALSE(victory->IsShown());
        // The won meadow leads on to the old road, whose pre-fight window opens.
        RunUntil([] { return MireUI::GetWindow<UIPrefightWindow>()->IsShown(); });
    }

    void StartTheFight() {
        const Ref<Inventory> belt = MainGame::GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
        ASSERT_TRUE(Meadow());
        Fights()->TeleportToLevel(Meadow(), Meadow()->levelGdPointId, false);
        Fights()->StartPreFight(MEADOW);
        // Play has to wait until the keeper has arrived. An x above 150 tells the meadow from the
        // village, where he is below 50 again after a fight.
        RunUntil([&] { return KeeperAt().x > 150; });
        Fights()->Play();
    }

    // A biter of the fight's enemies standing where it is put, without a mind of its own.
    static Ref<Wgo> EnemyAt(Vector3 position) {
        const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
        // The record comes first, since the view is looked up by the record's id. The view is then
        // registered as a target, which lets it count as an enemy on a capture point, and the
        // record is handed to the fight as temporary data.
        const Ref<WgoData> record = scene->AddWgoData("zmb_biter", position);
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId());
        view->SetIsActiveCombatant(true);
        Fights()->RegisterTargetNonPersistent(view, 0, 2, true);
        Fights()->AddTemporaryWgoData(record);
        return view;
    }
};

// Going to a fight without sword or bow is logged as an error, and the keeper still fights with the default sword.
TEST_F(FightLevelPlayTest, AnUnarmedKeeperGoesIntoThePreFightWithTheDefaultSword) {
    log.ExpectError("Player did not equipped sword or bow");
    ASSERT_TRUE(Meadow());
    // The same way in as StartTheFight, but without the belt items and without Play, so the keeper
    // stays in the pre-fight.
    Fights()->TeleportToLevel(Meadow(), Meadow()->levelGdPointId, false);
    Fights()->StartPreFight(MEADOW);
    RunUntil([&] { return KeeperAt().x > 150; });

    const Ref<AttackComponent> attack = MainGame::GetPlayerController()->GetAttackComponent();
    ASSERT_TRUE(attack && attack->HasEquippedWeapon());
    EXPECT_FALSE(attack->IsRangedWeapon());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player did not equipped sword or bow"));
}

TEST_F(FightLevelPlayTest, WavesComePhaseByPhaseAndStandStillWhileTheFightIsPaused) {
    StartTheFight();
    const Ref<FightingLevelPresetProcessor> waves = Fights()->PresetProcessor();
    ASSERT_TRUE(waves);
    const auto requested = [&] { return waves->SpawnedEnemiesCountByLine().GetOrDefault(0); };
    RunFor(5);
    EXPECT_TRUE(waves->IsPlaying());
    EXPECT_TRUE(PointOf(0)->GetSceneObject()->IsActiveInHierarchy()) << "the line's points are shown";
    EXPECT_EQ(requested(), 0) << "the meadow opens with a quiet six seconds";
    EXPECT_NEAR(PointOf(0)->Radius(), 1.3f, 0.001f) << "taken from the point's area once it is shown";
    // Seven seconds in, one past the quiet six. The ten single seconds below lead to 17, past the
    // second burst at 16 and short of the third at 26.
    RunFor(2);
    EXPECT_EQ(requested(), 2) << "the first burst of two biters";
    EXPECT_GT(Enemies(), 0) << "they come onto the meadow";
    const int cap = Meadow()->GetFightingLevelPreset()->lines[0]->maxSpawnedCountAtOnce;
    for (int second = 0; second < 10; ++second) {
        RunFor(1);
        EXPECT_LE(Enemies(), cap) << "never more on the line at once than its cap";
    }
    EXPECT_EQ(requested(), 4) << "the second, ten seconds on";

    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    ASSERT_TRUE(MainGame::IsGamePaused()) << "the pause menu is open";
    // These values are taken half a second after the menu opened, once the pause has taken hold.
    // The wait that follows is twenty seconds, twice the gap between bursts, so waves that ran on
    // would show in the count.
    const float progress = waves->CurrentProgress();
    const int enemies = Enemies();
    const Ref<ICombatEntity> walker = Fights()->TargetsDatabase()->GetTargetsByTeam(TeamType::WildZombie)[0];
    const Vector3 standing = walker->CombatEntityPosition();
    const Ref<engine::Animator> walkersLooks = WalkersAnimator(walker);
    ASSERT_TRUE(walkersLooks);
    const float walkersPose = walkersLooks->GetCurrentStateInfo().normalizedTime;
    RunFor(20);
    EXPECT_EQ(walker->CombatEntityPosition(), standing) << "the enemies stand still";
    EXPECT_EQ(walkersLooks->GetCurrentStateInfo().normalizedTime, walkersPose) << "frozen in their step, too";
    EXPECT_EQ(waves->CurrentProgress(), progress);
    EXPECT_EQ(requested(), 4);
    EXPECT_EQ(Enemies(), enemies) << "and nobody new comes in";
    PressKey(KeyCode::Escape);
    RunFor(0.5f);
    ASSERT_FALSE(MainGame::IsGamePaused());
    EXPECT_GT(walkersLooks->Speed(), 0) << "and they move on once the menu closes";

    // This pause belongs to the fight and not to the menu, so the game itself is not paused; what
    // is checked is that the waves' progress holds.
    Fights()->SetPauseState(true);
    const float heldAt = waves->CurrentProgress();
    RunFor(5);
    EXPECT_EQ(waves->CurrentProgress(), heldAt) << "the fight's own pause holds its waves";
    Fights()->SetPauseState(false);
    // Neither pause counts as fight time, which therefore stands at about 18 seconds. Ten more
    // bring it to 28, past the burst due at 26.
    RunFor(10);
    EXPECT_GT(waves->CurrentProgress(), heldAt);
    EXPECT_EQ(requested(), 6) << "the last burst of the wave, when its twenty seconds are up";
    SetDrawing(Drawing::On);
    Screenshot("fight_meadow_waves");
}

// More biters asked for at once than the line holds wait in the queue until the line has room for them.
TEST_F(FightLevelPlayTest, ALineHoldsNoMoreEnemiesAtOnceThanItsCapWhileMoreWait) {
    StartTheFight();
    const Ref<FightingLineData> lineData = Meadow()->GetFightingLevelPreset()->lines[0];
    const int cap = lineData->maxSpawnedCountAtOnce;
    ASSERT_GT(cap, 0);
    // Asks for three more than fit. With a cap of 5, for example, eight are requested, five come
    // in and three wait, as many as are taken off the line further down.
    Fights()->HandleEnemiesSpawn("zmb_biter", cap + 3, lineData);
    int most = 0;
    // Looks after each frame, because a short peak above the cap could slip by between longer
    // steps.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        most = std::max(most, Enemies());
    }
    EXPECT_EQ(most, cap) << "the line fills up to its cap and no further";

    const List<Ref<ICombatEntity>> onTheLine = Fights()->TargetsDatabase()->GetTargetsByTeam(TeamType::WildZombie);
    // Walks a list fetched beforehand, so the database can shrink meanwhile. Taking out three
    // presumes a cap of at least three.
    for (int gone = 0; gone < 3; ++gone) Fights()->UnregisterTarget(onTheLine[gone]);
    RunFor(2);
    EXPECT_EQ(Enemies(), cap) << "the three that waited come in as others leave the line";
}

TEST_F(FightLevelPlayTest, TheKeeperTakesTheLineOutwardsAndTheFarPointTakenBackClosesTheNorthernPath) {
    // Done within the quiet start, before the first biters reach the far point.
    StartTheFight();
    RunFor(1);
    // Writes one character for each sector, from the keeper's way in outwards: 'o' can be
    // captured, '-' is locked. So "oo-" means that the first two are open and the far one is not.
    const auto openPoints = [&] {
        std::string open;
        for (int sector = 0; sector < 3; ++sector) open += PointOf(sector)->LockedForCapture() ? '-' : 'o';
        return open;
    };
    const auto enemiesGoFor = [&] { return Line()->FindNearestEnemySectorIdxBy(TeamType::WildZombie); };
    EXPECT_EQ(openPoints(), "o--") << "the line starts as the enemies': only the keeper's way in is open";
    EXPECT_EQ(enemiesGoFor(), -1) << "with nothing of the line to take back, the enemies go for his base";
    EXPECT_FALSE(Zone("north")->GetSceneObject()->IsActiveSelf());

    Fights()->SpawnDebugDummyAgent();
    // The newest target is the last in the list, so the dummy has to be fetched right after it is
    // spawned, before anything else registers. It captures points for the keeper's team wherever
    // it is put.
    const Ref<TargetInfo> dummy = Fights()->TargetsDatabase()->AllTargets().Last();
    const auto takeForTheKeeper = [&](int sector) {
        As<Behaviour>(dummy->Entity())->GetTransform()->SetPosition(PointOf(sector)->GetTransform()->Position());
        // Leaves the old owner just a sliver of hold. The dummy wears that down within the running
        // game, so the point changes hands through its own logic and without a long wait.
        PointOf(sector)->SetProgress(0.005f);
        RunUntil([&] { return PointOf(sector)->OwnedByTeam() == TeamType::Player; });
        RunFor(0.6f);  // the banner's rise, which fills the hold
    };
    // After sector 0 is taken, the first two are open and the enemies head for 0. After sector 1,
    // only the far point is open and they head for 1. After sector 2, the far point stays open,
    // now for them to take back, and they head for 2.
    const struct {
        std::string open;
        int enemiesNext;
    } afterTaking[] = {{"oo-", 0}, {"--o", 1}, {"--o", 2}};
    for (int sector = 0; sector < 3; ++sector) {
        takeForTheKeeper(sector);
        EXPECT_EQ(openPoints(), afterTaking[sector].open) << "after taking sector " << sector;
        EXPECT_EQ(enemiesGoFor(), afterTaking[sector].enemiesNext) << "the enemies make for his frontmost point";
    }
    EXPECT_FALSE(Zone("north")->GetSceneObject()->IsActiveSelf());

    // The dummy goes back to the middle point, so that the biter stands on the far one without an
    // opponent.
    As<Behaviour>(dummy->Entity())->GetTransform()->SetPosition(PointOf(1)->GetTransform()->Position());
    const Ref<FightingCapturePoint> far = PointOf(2);
    const Ref<Wgo> biter = EnemyAt(far->GetTransform()->Position());
    far->SetProgress(0.01f);
    RunUntil([&] { return far->OwnedByTeam() == TeamType::WildZombie; });
    RunFor(0.6f);
    EXPECT_TRUE(Zone("north")->GetSceneObject()->IsActiveSelf()) << "the far point's loss opens the northern path";
    EXPECT_EQ(openPoints(), "--o") << "it stays open to be taken back";
    MainGame::GetPlayerController()->SetPosition(far->GetTransform()->Position() + Vector3{-2, 0, -1.5f}, true, true);
    RunFor(1);
    SetDrawing(Drawing::On);
    Screenshot("fight_meadow_far_point_lost");
    SetDrawing(Drawing::Skipped);

    // With the biter no longer a target, nothing contests the point when the dummy returns to it.
    Fights()->UnregisterTarget(biter);
    takeForTheKeeper(2);
    EXPECT_FALSE(Zone("north")->GetSceneObject()->IsActiveSelf()) << "taken back, the northern path closes";
}

// Whoever stands on the field when a fight ends leaves its sectors as they close, and is no target any more.
TEST_F(FightLevelPlayTest, TheKeeperOnAPointWhenTheFightEndsLeavesItsSectorWithoutAWarning) {
    StartTheFight();
    RunFor(1);
    MainGame::GetPlayerController()->SetPosition(PointOf(0)->GetTransform()->Position(), true, true);
    RunFor(1);
    Fights()->Stop(false, true);
    RunFor(2);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "non-registered target"));
}

TEST_F(FightLevelPlayTest, APathThatAFightOpenedIsClosedAgainWhenTheNextFightBegins) {
    StartTheFight();
    RunFor(1);
    // As the far point's loss does it.
    Meadow()->SetSpawnerActive(0, "north", true);
    ASSERT_TRUE(Zone("north")->GetSceneObject()->IsActiveSelf());
    Fights()->FinishAsLost();
    RunFor(1);
    Click("Frame/Ok/MouseFace");
    // Both conditions are needed before the next fight. StartTheFight waits for an x above 150,
    // and with the keeper still on the meadow that wait would be over at once.
    RunUntil([&] { return Fights()->CurrentFightState() == FightState::Disabled && KeeperAt().x < 50; });

    StartTheFight();
    RunFor(1);
    EXPECT_FALSE(Zone("north")->GetSceneObject()->IsActiveSelf()) << "the northern path starts closed, as made";
    EXPECT_TRUE(Zone("east")->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(PointOf(2)->OwnedByTeam(), TeamType::WildZombie);
}

TEST_F(FightLevelPlayTest, EnemiesTakeBackTheKeepersFirstPointBreakThroughTheLineAndTakeHisBase) {
    StartTheFight();
    RunFor(1);
    Fights()->SpawnDebugDummyAgent();
    const Ref<TargetInfo> dummy = Fights()->TargetsDatabase()->AllTargets().Last();
    As<Behaviour>(dummy->Entity())->GetTransform()->SetPosition(PointOf(0)->GetTransform()->Position());
    PointOf(0)->SetProgress(0.02f);
    RunUntil([&] { return PointOf(0)->OwnedByTeam() == TeamType::Player; });
    // The dummy has done its work by taking the point; left there, it would go on holding it
    // against the enemies.
    Fights()->DestroyAllDebugDummyAgents();
    // The keeper keeps out of their way, so that nothing holds them up.
    MainGame::GetPlayerController()->SetPosition(KeeperAt() + Vector3{0, 0, -6}, true, true);

    // No progress is set for the enemies this time. Real waves have to spawn, walk to the point
    // and capture it, hence the longer limit of 60.
    RunUntil([&] { return PointOf(0)->OwnedByTeam() == TeamType::WildZombie; }, 60);
    EXPECT_TRUE(Line()->isLineBreached) << "with his first point lost, the line is broken through";
    EXPECT_TRUE(Fights()->BreachedLines().Contains(Line()));
    // A broken line is not yet a lost fight: the base is still the keeper's here, and the loss
    // comes only when it falls too.
    EXPECT_EQ(Meadow()->baseCapturePoint->OwnedByTeam(), TeamType::Player);
    RunUntil([&] { return Fights()->WasFinishedOnce(); }, 60);
    EXPECT_TRUE(Fights()->WereWeLost()) << "the enemies took his base";
    RunFor(1);
    SetDrawing(Drawing::On);
    Screenshot("fight_meadow_base_lost");
}

// Holding his base until the last wave has come wins the keeper the fight.
TEST_F(FightLevelPlayTest, TheWavesEndWonWhileTheKeeperHoldsHisBase) {
    StartTheFight();
    // Two seconds lie within the quiet six at the start, so no wave has come to contest the base.
    RunFor(2);
    ASSERT_EQ(Meadow()->baseCapturePoint->OwnedByTeam(), TeamType::Player);
    // As the waves' run does when its last phase is over.
    Fights()->OnPresetFinished();
    RunFor(1);
    EXPECT_TRUE(Fights()->WasFinishedOnce());
    EXPECT_FALSE(Fights()->WereWeLost());
    EXPECT_TRUE(MireUI::GetWindow<FightWinWindow>()->IsShown());
    EXPECT_FALSE(MireUI::GetWindow<FightLoseWindow>()->IsShown());
}

// The victory's foot names Escape, as a pad's names its Back, and either carries the game on as the OK button does.
TEST_F(FightLevelPlayTest, EscapeOnTheVictoryThatItsFootNamesCarriesTheGameOnAsOk) {
    WinAndLeaveTheVictoryWithBack(false);
}

TEST_F(FightLevelPlayTest, ThePadsBackOnTheVictoryCarriesTheGameOnAsOk) { WinAndLeaveTheVictoryWithBack(true); }

TEST_F(FightLevelPlayTest, AWonMeadowEndsItsQuestAndStillShowsItsStandardAfterSaveAndContinue) {
    const auto meadowQuestIn = [](QuestStatus status) {
        return Progression::Quests()->IsQuestInStatus("hold_the_meadow", status);
    };
    ASSERT_TRUE(meadowQuestIn(QuestStatus::InProgress)) << "a new game sends the keeper to the meadow";
    StartTheFight();
    RunFor(3);
    Fights()->FinishAsWon(-1);
    RunFor(1);
    Screenshot("fight_meadow_won");
    Click("Frame/Ok/MouseFace");
    RunUntil([] { return MireUI::GetWindow<UIPrefightWindow>()->IsShown(); });
    MireUI::GetWindow<UIPrefightWindow>()->OnStartButtonPressed();
    // The stage is read only after the controller has switched to the next level, which shows that
    // the win has been carried through.
    RunUntil([] { return Fights()->CurrentLevelId() == "fight_C1_1"; });
    RunFor(1);
    ASSERT_EQ(SavedStage(), 5) << "won, the meadow leads on to the old road";
    EXPECT_TRUE(meadowQuestIn(QuestStatus::Completed));
    const auto shown = [](std::string_view stage) {
        // Asks for the stage object's own switch and not whether it is visible in the hierarchy,
        // so the answer does not depend on its parents being active.
        return Meadow()->GetTransform()->Find("Field/Stages/" + std::string(stage))->GetSceneObject()->IsActiveSelf();
    };
    EXPECT_TRUE(shown("Won"));
    // The old road is fought to its end too, since a chain left in the middle starts again from the meadow.
    Fights()->Play();
    RunFor(3);
    Fights()->FinishAsWon(-1);
    RunFor(1);
    Click("Frame/Ok/MouseFace");
    // The save is made only when the fight is fully over and the keeper is back in the village.
    RunUntil([&] { return Fights()->CurrentFightState() == FightState::Disabled && KeeperAt().x < 50; });

    // After this the level is found anew in the continued game, so the stage it shows has to come
    // from the saved data and not from what the fight left switched on.
    ASSERT_TRUE(SaveAndContinue());
    EXPECT_EQ(SavedStage(), 5);
    EXPECT_TRUE(shown("Won")) << "the level shows the stage it was saved at";
    EXPECT_FALSE(shown("Battle"));
    EXPECT_FALSE(shown("Calm"));
}

}  // namespace
}  // namespace hollowmere

/*
 * Plays the chain of two fights, the meadow and then the old road, and checks what each way out of
 * it leaves behind: a win, a loss, a death, a cancelled pre-fight, a save, or a return to the
 * menu. Each test arms the keeper, gets onto a level by the alarm bell, a script or direct
 * controller calls, and lets game time run until the controller, a window or the keeper's position
 * shows the step is done. Stages and drops are read from the home scene's data, even while the
 * keeper stands on a level. Tests that count rewards must start counting before the first fight
 * ends.
 */
#include "engine/graphs/FlowGraph.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/FightDef.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/fights/UIPrefightSquadWidget.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* MEADOW = "fight_A1_1";
constexpr const char* OLD_ROAD = "fight_C1_1";

// The fights east of the village, from the yard of a new game and back.
class FightRoadPlayTest : public YardPlayTest {
protected:
    static Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }
    // The stage data of both levels and the rewards' drops belong to this one scene. It is looked
    // up at each call, so after a load or a new game it gives the current world's data.
    static Ref<GameSceneData> Home() { return MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple"); }
    // Stage numbers as the tests meet them: 0 in a new world, 3 in the pre-fight, 4 in the fight,
    // 5 once won, and 2 after a loss, a cancelled pre-fight or a load in mid-chain.
    static int Stage(std::string_view levelId) { return Home()->FindFightingLevelData(levelId)->CurStageId(); }
    static Ref<UIPrefightWindow> Prefight() { return MireUI::GetWindow<UIPrefightWindow>(); }
    // The tests tell places apart by x: above 150 the keeper is on a fighting level, below 50 he
    // is home.
    Vector3 KeeperAt() const { return player->GetPlayerData()->Position(); }

    // Both items go to the tool belt, and this has to come before the bell is rung: the first test
    // shows that the bell opens no window without them.
    void ArmKeeper() const {
        const Ref<Inventory> belt = player->GetPlayerData()->toolBeltInventory;
        belt->AddItemToInventory(New<Item>("militia_armor_0"));
        belt->AddItemToInventory(New<Item>("iron_sword"));
    }

    // What has dropped at home since the test began, though the keeper may have picked it up since.
    int DroppedAtHome(const std::string& itemId) const { return dropped.GetOrDefault(itemId); }

    // Call it once in a test and before anything can drop: earlier drops are missed, and a second
    // call would count each drop twice. It listens on the scene data that is current at the time
    // of the call.
    void CountDrops() {
        Home()->OnDropAdd.Add({Unowned, [this](Ref<DropData> drop) {
                                   const std::string id = drop->GetItem()->id;
                                   // Adds up item counts, not drops: a drop of 5 and then one of 3
                                   // with the same id give 0 + 5 = 5, then 5 + 3 = 8.
                                   dropped.Set(id, dropped.GetOrDefault(id) + drop->GetItem()->Count());
                               }});
    }

    // From the pre-fight window's start button to the keeper standing on the level.
    void StartFromTheWindow(std::string_view levelId) {
        // A failed ASSERT leaves only this helper, and the calling test carries on after it.
        ASSERT_TRUE(Prefight()->IsShown());
        ASSERT_TRUE(Prefight()->Data()->FightDefinition);
        ASSERT_EQ(Prefight()->Data()->FightDefinition->id, levelId);
        Prefight()->OnStartButtonPressed();
        // Position alone is not enough: a keeper coming from the meadow already stands beyond x
        // 150, so the level's id shows that he has moved on to the old road.
        RunUntil([&] { return Fights()->CurrentLevelId() == levelId && KeeperAt().x > 150; });
        RunFor(1);
    }

    // As a fight node enters a fight, without its window.
    void EnterTheMeadow() {
        const Ref<FightingLevel> meadow = MainGame::GetFightingLevel(MEADOW);
        ASSERT_TRUE(meadow);
        // The teleport does not put the keeper on the level at once, so the wait below is needed
        // before a test may go on. He comes from home here, so his x is enough to tell.
        Fights()->TeleportToLevel(meadow, meadow->levelGdPointId, false);
        Fights()->StartPreFight(MEADOW);
        RunUntil([&] { return KeeperAt().x > 150; });
    }

    // Expects a pre-fight to be open. The win is forced after a short stretch of fighting, so the
    // result does not hang on how the fight goes. What follows the click depends on the level: the
    // meadow opens the old road's window, the old road sends the keeper home.
    void FightAndWin() {
        Fights()->Play();
        RunFor(3);
        Fights()->FinishAsWon(-1);
        // Gives the win window time to come up before its button is clicked.
        RunFor(1);
        Click("Frame/Ok/MouseFace");
    }

    // Filled only by the handler from CountDrops. In a test that does not call it, each count
    // reads 0, and a check that nothing dropped would prove nothing.
    OrderedMap<std::string, int> dropped;
};

// The same key is pressed at the same bell twice, with only the keeper's gear changed in between,
// so the gear alone decides whether the window opens.
TEST_F(FightRoadPlayTest, TheAlarmBellSendsOnlyAnArmedKeeperToTheMeadowWhereTheClockStops) {
    // By the road at the yard's south-east corner, out of sight from where the keeper stands.
    player->SetPosition({12, 0, -10}, true, true);
    RunFor(0.5f);
    const Ref<Wgo> bell = ViewOf("fight_alarm_bell");
    ASSERT_TRUE(bell);
    WalkUpTo(bell);
    SetDrawing(Drawing::On);
    Screenshot("fight_alarm_bell");
    SetDrawing(Drawing::Skipped);
    PressKey(KeyCode::E);
    RunFor(0.5f);
    EXPECT_FALSE(Prefight()->IsShown()) << "no fight without armour and a sword";
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);

    ArmKeeper();
    PressKey(KeyCode::E);
    RunFor(0.5f);
    SetDrawing(Drawing::On);
    Screenshot("fight_prefight_window");
    StartFromTheWindow(MEADOW);

    // The pre-fight already counts as part of the fight: the environment is paused and the stage
    // is 3 before Play moves it to 4.
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::InPreFight);
    EXPECT_EQ(Stage(MEADOW), 3);
    EXPECT_TRUE(EnvironmentEngine::Existing()->IsPaused());
    EXPECT_TRUE(Fights()->CurrentLevel()->IsValid());
    EXPECT_TRUE(Fights()->CurrentLevel()->graphWasInitialized) << "its paths are built once the keeper is there";
    Screenshot("fight_meadow_prefight");

    Fights()->Play();
    RunFor(10);
    EXPECT_EQ(Stage(MEADOW), 4);
    Screenshot("fight_meadow");
}

TEST_F(FightRoadPlayTest, AWonMeadowLeadsOnToTheOldRoadAndBothRewardsComeHomeAfterTheSecondWin) {
    ArmKeeper();
    CountDrops();
    EnterTheMeadow();

    FightAndWin();
    // Nothing is rung or pressed here beyond the win window's button: the next fight's window
    // opens by itself.
    RunUntil([] { return Prefight()->IsShown(); });
    EXPECT_FALSE(Prefight()->Data()->AllowClose) << "the follow-up cannot be refused";
    SetDrawing(Drawing::On);
    Screenshot("fight_chained_prefight_window");
    SetDrawing(Drawing::Skipped);
    StartFromTheWindow(OLD_ROAD);
    EXPECT_EQ(Stage(MEADOW), 5);
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::InPreFight);
    EXPECT_EQ(DroppedAtHome("old_coin"), 0) << "the meadow's rewards wait for the end of the chain";

    FightAndWin();
    // Waits for the controller and the keeper both, then a little longer, so the drops have fallen
    // before they are counted.
    RunUntil([&] { return Fights()->CurrentFightState() == FightState::Disabled && KeeperAt().x < 50; });
    RunFor(1);
    EXPECT_EQ(Stage(OLD_ROAD), 5);
    // The coins of both fights together; a reward paid twice or left out would change the sum.
    EXPECT_EQ(DroppedAtHome("old_coin"), 16);
    // Only a lower bound: the handler sees a drop when it is added, and what joins that drop later
    // is not counted.
    EXPECT_GT(DroppedAtHome("nails"), 0) << "small things fall together into one drop, which grows";
    // The sword from ArmKeeper went straight into the belt and never dropped, so this one is a
    // reward.
    EXPECT_EQ(DroppedAtHome("iron_sword"), 1);

    ASSERT_TRUE(SaveAndContinue());
    EXPECT_EQ(Stage(MEADOW), 5);
    EXPECT_EQ(Stage(OLD_ROAD), 5);
    // Looked up after the load, so it is the loaded level's own field that must match stage 5.
    const Ref<Transform> stages = MainGame::GetFightingLevel(OLD_ROAD)->GetTransform()->Find("Field/Stages");
    EXPECT_TRUE(stages->Find("Won")->GetSceneObject()->IsActiveSelf()) << "the road shows the keeper's standard";
    EXPECT_FALSE(stages->Find("Calm")->GetSceneObject()->IsActiveSelf());
}

// The seconds that the fight's clock in the corner shows, from its "mm:ss".
int SecondsOnTheFightsClock() {
    const Ref<Transform> clock = MireUI::Get<HUD>()->GetTransform()->Find("Fight/Timeline/Right/Time");
    const std::string text = clock->GetComponent<TextLabel>()->Text();
    // The last colon is taken, so text in front of the minutes does no harm.
    const size_t colon = text.rfind(':');
    // Two characters are needed before the colon, or the unsigned subtraction below would wrap
    // around. A text such as "5:30" has its colon at 1 and gives -1.
    if (colon == std::string::npos || colon < 2) return -1;
    // For "02:35" the colon is at 2, so this gives 2 * 60 + 35 = 155. Only two digits of minutes
    // are read.
    return std::stoi(text.substr(colon - 2, 2)) * 60 + std::stoi(text.substr(colon + 1, 2));
}

// Waiting for its start after the won meadow, the old road's clock shows the whole of the road's time, as it does
// once the fight begins, and not what was left of the meadow's.
TEST_F(FightRoadPlayTest, BeforeItsStartTheOldRoadsClockShowsTheWholeFight) {
    ArmKeeper();
    EnterTheMeadow();
    Fights()->Play();
    // The meadow is fought out here instead of being won by a call, so its clock has really run
    // down and a leftover time would differ from the road's full time. The wait needs a longer
    // limit than the default.
    RunUntil([] { return Fights()->WasFinishedOnce(); }, 90);
    ASSERT_FALSE(Fights()->WereWeLost()) << "the meadow held to the end of its waves";
    RunFor(1);
    Click("Frame/Ok/MouseFace");
    RunUntil([] { return Prefight()->IsShown(); });
    StartFromTheWindow(OLD_ROAD);
    ASSERT_EQ(Fights()->CurrentFightState(), FightState::InPreFight);
    // Must be read before Play, which sets the road's clock going.
    const int beforeTheStart = SecondsOnTheFightsClock();
    SetDrawing(Drawing::On);
    Screenshot("fight_old_road_before_its_start");
    Fights()->Play();
    Step();
    // Also rules out the parser's -1: two unreadable clocks would agree with each other and pass
    // the next check.
    EXPECT_GT(SecondsOnTheFightsClock(), 60) << "the road is a fight of minutes";
    // One frame may already have taken the shown time down by a whole second, hence the tolerance
    // of 1.
    EXPECT_NEAR(beforeTheStart, SecondsOnTheFightsClock(), 1) << "a frame into the fight, its clock has just begun";
}

// The paid guard who held the meadow goes on to the old road: its window shows his card at the power he fought with,
// though he is still out on the meadow while it is open, and the road's defence counts him.
TEST_F(FightRoadPlayTest, TheGuardWhoHeldTheMeadowShowsHisPowerInTheOldRoadsWindow) {
    ArmKeeper();
    // Has to be set before the bell is rung, so that the window is filled with the guard among its
    // squads.
    MainGame::Instance()->GetGameSave()->militaryBaseData->SetIsMercenaryPayed(true);
    player->SetPosition({12, 0, -10}, true, true);
    RunFor(0.5f);
    WalkUpTo(ViewOf("fight_alarm_bell"));
    PressKey(KeyCode::E);
    RunFor(0.5f);
    // Reads the window's data anew at each call, so it finds the meadow's card first and the old
    // road's later. With no mercenary card it returns an empty reference, which the ASSERTs catch.
    const auto guardCard = [] {
        for (const Ref<UIPrefightSquadWidgetData>& card : Prefight()->Data()->SquadWidgetDatas)
            if (card->IsMercenary) return card;
        return Ref<UIPrefightSquadWidgetData>();
    };
    ASSERT_TRUE(guardCard()) << "the paid guard is offered for the meadow";
    const int guardPower = guardCard()->SquadPower;
    // Without this, a power of 0 in both windows would pass as equal.
    ASSERT_GT(guardPower, 0);
    StartFromTheWindow(MEADOW);

    FightAndWin();
    RunUntil([] { return Prefight()->IsShown(); });
    ASSERT_EQ(Prefight()->Data()->FightDefinition->id, OLD_ROAD);
    ASSERT_TRUE(guardCard()) << "he goes on to the road";
    EXPECT_EQ(guardCard()->SquadPower, guardPower);
    EXPECT_EQ(guardCard()->FightersWeapons.Count(), 4) << "his four pikes are drawn on the card";
    // The defence equals his power alone, so no other squad is counted in it.
    EXPECT_EQ(Prefight()->Data()->CurrentDefencePower, guardPower);
    SetDrawing(Drawing::On);
    Screenshot("fight_old_road_prefight_with_the_guard");
}

// Leaving the old road before it is fought sends the chain back to the meadow; what the meadow won is not kept for
// later, so the chain fought again pays the meadow once.
TEST_F(FightRoadPlayTest, LeavingTheOldRoadUnfoughtStartsTheChainAgainAndItPaysTheMeadowOnce) {
    ArmKeeper();
    CountDrops();
    EnterTheMeadow();
    FightAndWin();
    RunUntil([] { return Prefight()->IsShown(); });
    StartFromTheWindow(OLD_ROAD);

    Fights()->CancelPreFight();
    RunUntil([&] { return KeeperAt().x < 50; });
    RunFor(1);
    // Cancelling takes the road from 3 to 2 and the meadow from 5 to 2, so a won level does not
    // stay won while its chain is unfinished.
    EXPECT_EQ(Stage(OLD_ROAD), 2);
    EXPECT_EQ(Stage(MEADOW), 2) << "the chain starts again from the meadow";
    EXPECT_TRUE(Fights()->PendingChainedFightRewards().IsEmpty());
    EXPECT_EQ(DroppedAtHome("old_coin"), 0);

    // The drop handler from the start of the test still listens, so its count covers both runs
    // through the chain.
    EnterTheMeadow();
    FightAndWin();
    RunUntil([] { return Prefight()->IsShown(); });
    StartFromTheWindow(OLD_ROAD);
    FightAndWin();
    RunUntil([&] { return Fights()->CurrentFightState() == FightState::Disabled && KeeperAt().x < 50; });
    RunFor(1);
    // Had the first win on the meadow been kept, its coins would come on top of the 16.
    EXPECT_EQ(DroppedAtHome("old_coin"), 16) << "the meadow's and the road's, each once";
}

// The rewards the meadow held back are not saved, so a game saved before the old road is fought starts the chain again.
TEST_F(FightRoadPlayTest, AGameSavedInTheOldRoadsPreFightLoadsWithTheChainBackAtTheMeadowAndTheKeeperHome) {
    ArmKeeper();
    EnterTheMeadow();
    FightAndWin();
    RunUntil([] { return Prefight()->IsShown(); });
    StartFromTheWindow(OLD_ROAD);
    ASSERT_EQ(Stage(OLD_ROAD), 3);

    ASSERT_TRUE(SaveAndContinue());
    EXPECT_EQ(Stage(OLD_ROAD), 2);
    // A meadow won in a finished chain still reads 5 after a load; here it falls back because the
    // road was not fought.
    EXPECT_EQ(Stage(MEADOW), 2);
    EXPECT_LT(KeeperAt().x, 50) << "home from the old road";
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no active game scene found"))
        << "the squad flags that go with the unloaded meadow ask for no scene";
}

TEST_F(FightRoadPlayTest, QuittingToTheMenuMidFightLeavesNothingOfItAndANewGameWorks) {
    ArmKeeper();
    EnterTheMeadow();
    Fights()->Play();
    RunFor(12);

    ReturnToMenu();
    // The controller is still reached through Instance() in the menu, so whatever it kept of the
    // fight would be carried into the next game.
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);
    EXPECT_FALSE(Fights()->CurrentLevel());
    EXPECT_EQ(Fights()->SpawnQueueLength(), 0);
    EXPECT_TRUE(Fights()->PendingChainedFightRewards().IsEmpty());

    StartNewGame();
    PlacePlayerInTheYard();
    RunFor(1);
    // A 0 and not a 2 shows that the level's data is new, and not the old fight's merely set back.
    EXPECT_EQ(Stage(MEADOW), 0) << "a new world with its levels as made";
    EXPECT_TRUE(MainGame::GetFightingLevel(MEADOW));
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::Disabled);
}

TEST_F(FightRoadPlayTest, ALostFightPaysNothingAndTheMeadowCanBeFoughtAgain) {
    ArmKeeper();
    CountDrops();
    EnterTheMeadow();
    Fights()->Play();
    RunFor(2);
    Fights()->FinishAsLost();
    RunFor(1);
    SetDrawing(Drawing::On);
    Screenshot("fight_lost_on_the_meadow");
    Click("Frame/Ok/MouseFace");
    RunUntil([&] { return Fights()->CurrentFightState() == FightState::Disabled && KeeperAt().x < 50; });
    RunFor(1);

    EXPECT_EQ(Stage(MEADOW), 2);
    EXPECT_EQ(DroppedAtHome("old_coin"), 0);
    EXPECT_TRUE(Fights()->PendingChainedFightRewards().IsEmpty());

    // Called without a teleport, since only the controller's state and the stage are checked, and
    // both change within the call.
    Fights()->StartPreFight(MEADOW);
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::InPreFight);
    EXPECT_EQ(Stage(MEADOW), 3);
}

TEST_F(FightRoadPlayTest, HoldingTheBaseToTheEndOfTheWavesWinsTheMeadow) {
    ArmKeeper();
    EnterTheMeadow();
    Fights()->Play();
    // WasFinishedOnce says only that the fight ended, so the check below is needed to tell a win
    // from a loss.
    RunUntil([] { return Fights()->WasFinishedOnce(); }, 90);
    EXPECT_FALSE(Fights()->WereWeLost()) << "the enemies never took the keeper's base";
    RunFor(1);
    EXPECT_TRUE(MireUI::GetWindow<FightWinWindow>()->IsShown());
    SetDrawing(Drawing::On);
    Screenshot("fight_meadow_held_to_the_end");
}

TEST_F(FightRoadPlayTest, DyingOnTheMeadowOpensItsOwnWindowAndPaysNothing) {
    ArmKeeper();
    CountDrops();
    EnterTheMeadow();
    Fights()->Play();
    RunFor(2);
    const Ref<HPComponent> hp = MainGame::GetPlayerData()->hpComponent;
    // Damage equal to the current points is enough whatever the keeper's health, so the test needs
    // no fixed number.
    hp->ApplyDamage(hp->Hp());  // a last blow
    RunUntil([] { return MireUI::GetWindow<FightDeadWindow>()->IsShown(); });
    RunFor(1);
    SetDrawing(Drawing::On);
    Screenshot("fight_died_on_the_meadow");
    SetDrawing(Drawing::Skipped);
    Click("Frame/Ok/MouseFace");
    RunUntil([&] { return Fights()->CurrentFightState() == FightState::Disabled && KeeperAt().x < 50; });
    RunFor(1);

    EXPECT_EQ(Stage(MEADOW), 2);
    EXPECT_EQ(DroppedAtHome("old_coin"), 0);
    EXPECT_TRUE(Fights()->PendingChainedFightRewards().IsEmpty());
}

// The levels are offered by their objects' names, which are not their ids; the one picked is the one offered.
TEST_F(FightRoadPlayTest, AScriptOffersTheLevelsByNameAndThePickedOneOpensItsPreFight) {
    ArmKeeper();
    // Has to be announced before the script runs, since the script logs this error on its way to
    // the offer.
    log.ExpectError("HMCustomFlowNode: Not found WgoData");  // a global script has no world object to talk with
    GlobalScriptsManager::RunFlowScript(
        Read<Ref<FlowGraph>>(ParseYaml("name: choosing\nflows:\n  - [OnStart, Flow_ChooseFightLevel]", "choose.yaml")));
    // The answers can be on show before they take a press, so both are awaited.
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 5);
    List<std::string> offered;
    for (const Ref<UIMultiAnswerOption>& option : UIMultiAnswer::Shown().First()->AnswerOptions())
        offered.Add(option->AnswerId());
    EXPECT_EQ(offered, (List<std::string>{"fight_A1_1Data", "fight_C1_1Data", "Exit"}));

    // Index 1 is the second of the three answers checked above, "fight_C1_1Data". The old road
    // opens here although the meadow has not been won.
    UIMultiAnswer::Shown().First()->AnswerOptions()[1]->OnItemPress();
    RunUntil([] { return Prefight()->IsShown(); }, 3);
    EXPECT_EQ(Prefight()->Data()->FightDefinition->id, OLD_ROAD);
    StartFromTheWindow(OLD_ROAD);
    EXPECT_EQ(Fights()->CurrentFightState(), FightState::InPreFight);
}

}  // namespace
}  // namespace hollowmere

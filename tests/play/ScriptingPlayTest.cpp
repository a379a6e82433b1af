/*
 * Runs flow scripts inside a started game and checks what they do to the keeper, the screen, the
 * sound, the camera and the world's records. A test writes its script as YAML, has it read into a
 * graph and hands that to the global scripts manager. Chains under OnStart go off by themselves,
 * while those under OnEvent wait until the test fires their event on the running script. Runner
 * variables carry values into a script and results out of it. Time moves on through the fixture's
 * stepping calls, and drawing is switched on for the screenshots.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/math/Vector3.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/audio/PlaylistController.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerView.h"
#include "game/player/WispController.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class ScriptingPlayTest : public GamePlayTest {
protected:
    static Ref<UIFade> Fade() { return MireUI::Get<UIFade>(); }
    // Also passed by name to RunUntil as its condition, so it has to stay callable without
    // arguments.
    static bool HasControl() { return MainGame::GetPlayerController()->IsControlsEnabled(); }

    // Each inner list under flows is one chain, run from its event onwards, and a node's "then"
    // names the output on which the chain goes on. The graph's name is what HasFlowScript is asked
    // for later, so a test's two spellings of it must agree.
    static Ref<FlowGraph> Graph(const std::string& yaml) {
        return Read<Ref<FlowGraph>>(ParseYaml(yaml, "scene_script.yaml"));
    }
};

TEST_F(ScriptingPlayTest, TheOpeningLiftsTheBlackScreenAndHandsOverControl) {
    StartNewGame();
    // No frame is stepped since the start: the opening has to be running and the screen black from
    // the very beginning, or the player would glimpse the yard.
    EXPECT_TRUE(GlobalScriptsManager::HasFlowScript("opening"));
    EXPECT_TRUE(Fade()->IsFadeShowing());

    RunUntil([] { return !Fade()->IsFadeShowing(); }, 3);
    // Control and the script's end are looked at one step after the fade has gone, not in the same
    // frame.
    Step();
    EXPECT_TRUE(HasControl());
    EXPECT_FALSE(GlobalScriptsManager::HasFlowScript("opening"));
    SetDrawing(Drawing::On);
    Screenshot("opening_handed_over");
}

// A scripted scene may hide what the keeper carries over his head; it shows again afterwards, and he still carries it.
TEST_F(ScriptingPlayTest, AScriptHidesWhatTheKeeperCarriesOverHisHeadAndShowsItAgain) {
    StartNewGame();
    // The opening keeps the screen black and runs its own script, so it is let finish before the
    // test's script is started.
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Within this test the name hides the fixture's message log, which can't be reached here
    // without this->.
    const Ref<Item> log = New<Item>("wood", 1);
    player->GetPlayerData()->AddOverheadItem(log);
    Step();
    ASSERT_TRUE(player->IsOverheadActive());
    // The carrying pose is read from the weight of animation layer 3. Only a nearly full weight
    // counts as holding up: 0.995 passes, while 0.5, halfway through a blend, already counts as
    // arms down.
    const auto armsHoldItUp = [&player] { return player->View()->GetPlayerAnimation()->GetLayerWeight(3) > 0.99f; };
    ASSERT_TRUE(armsHoldItUp());

    // Without settings the node hides; showing again needs hide: false, as in the second graph.
    GlobalScriptsManager::RunFlowScript(Graph("name: hide\nflows: [[OnStart, Flow_SetOverheadVisibility]]"));
    Step();
    EXPECT_FALSE(armsHoldItUp()) << "the log still shows over the head";
    // The data still holds the very same item, so the script changed what is seen and not what is
    // carried.
    EXPECT_EQ(player->GetPlayerData()->OverheadItem(), log);

    GlobalScriptsManager::RunFlowScript(
        Graph("name: show\nflows: [[OnStart, Flow_SetOverheadVisibility: {hide: false}]]"));
    Step();
    EXPECT_TRUE(armsHoldItUp()) << "the log did not come back";
}

TEST_F(ScriptingPlayTest, AFadeRefusedDuringABlockingOneDoesNotLeaveItsScriptWaiting) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    // This fade takes 3 seconds and is still under way when the script asks for its own.
    Fade()->FadeIn(3, {}, FadeFlag::Common, true);
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: refused_fade
flows: [[OnStart, {Flow_Fade: {fadeType: InOut}, then: OnFinished}, Flow_EndScript]]
)"));
    // Two frames are far too few for the first fade to end. Flow_EndScript stands behind
    // OnFinished, so the script can be gone by now only if the refused fade reported itself
    // finished at once.
    Step(2);
    EXPECT_FALSE(GlobalScriptsManager::HasFlowScript("refused_fade"));
}

TEST_F(ScriptingPlayTest, QuittingToTheMenuLeavesNoScriptRunning) {
    StartNewGame();
    // The delay far outlasts the test, so the script can't end by itself before the quit. The
    // opening isn't waited for either, so the quit has to clear away both.
    GlobalScriptsManager::RunFlowScript(Graph("name: idle\nflows: [[OnStart, Delay: 100]]"));
    ReturnToMenu();
    EXPECT_TRUE(GlobalScriptsManager::Instance()->RunningScripts().IsEmpty());
    // A second game must start and hand over control as the first does, with nothing left from the
    // one that was quit.
    StartNewGame();
    RunUntil(HasControl, 5);
}

TEST_F(ScriptingPlayTest, WalkingIntoAZonePlaysItsSceneOnceAndGivesControlBack) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Vector3 stones(-15.5f, 0, -5.5f);

    // Being set down at (-14, 0, -4) is enough to enter the zone; no key is pressed in this test.
    player->SetPosition(stones + Vector3(1.5f, 0, 1.5f));
    RunUntil([] { return GlobalScriptsManager::HasFlowScript("fallen_stones"); }, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "[GDZone] [FallenStones]: the player entered")) << log.ToString();
    RunUntil([] { return !HasControl(); }, 1);
    // Taken once control is gone but before the walk, so that the later comparison shows the scene
    // moving the camera.
    const Vector3 cameraBefore = CameraSystem::Instance()->WorldCamera()->GetTransform()->Position();
    // The controls are off by now, so it is the scene that walks the keeper.
    RunUntil([] { return MainGame::GetPlayerController()->GetMovementComponent()->IsMoving(); }, 3);
    EXPECT_NE(CameraSystem::Instance()->WorldCamera()->GetTransform()->Position(), cameraBefore);
    RunUntil([] { return !MainGame::GetPlayerController()->GetMovementComponent()->IsMoving(); }, 6);
    // He may stop a little short: at (-17.1, 0, -6.1) he would be about 0.28 away and pass. Height
    // counts in the distance too.
    EXPECT_LT(Vector3::Distance(player->GetTransform()->Position(), Vector3(-17.3f, 0, -6.3f)), 0.3f)
        << Format("{0}", player->GetTransform()->Position());
    RunFor(0.5f);
    // He has been standing in the zone for a while now; a scene started a second time would make
    // the count 2.
    EXPECT_EQ(GlobalScriptsManager::Instance()->RunningScripts().Count(), 1);
    SetDrawing(Drawing::On);
    Screenshot("zone_scene_thought");
    SetDrawing(Drawing::Skipped);

    RunUntil(HasControl, 15);
    EXPECT_FALSE(GlobalScriptsManager::HasFlowScript("fallen_stones"));
    EXPECT_FALSE(Fade()->IsFadeShowing());
}

TEST_F(ScriptingPlayTest, DestroyingAListOfRecordsRemovesEachOfThemOnce) {
    StartNewGame();
    const Ref<WorldData> world = MainGame::GetWorldData();
    const List<Ref<WgoData>> records = world->GetGameSceneDataById("RuinedTemple")->wgoDataList.GetRange(0, 2);
    int removals = 0;
    // Both records add to one counter, so two records removed once each give 2, and a record
    // removed twice along with the other gives 3.
    for (const Ref<WgoData>& record : records) record->OnRemoveFromData.Add({Unowned, [&removals] { ++removals; }});

    // The chain waits for an event instead of OnStart, because the list it destroys can be put
    // into its variable only once the script is running.
    GlobalScriptsManager::RunFlowScript(
        Graph("name: clearing\nflows: [[OnEvent: go, Flow_DestroyWgoData: {destroyList: true, wgoDataList: {variable: "
              "doomed}}]]"));
    // The opening is still running beside it, so the test takes the script added last. Fetch it
    // right after RunFlowScript, before another script can start.
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    host->Runner()->Variables()->Set("doomed", FlowValue::Of(records));
    host->FireEvent("go");

    EXPECT_EQ(removals, 2);
    // The counter alone would also read 2 if one record were removed twice and the other not at
    // all, so each is looked up by its id as well.
    for (const Ref<WgoData>& record : records) EXPECT_FALSE(world->GetWgoData(record->UniqueId())) << record->id;
}

TEST_F(ScriptingPlayTest, AnAudioOverrideReachesTheMixerButNeverTheStoredSettings) {
    StartNewGame();
    Ref<AudioMixer> mixer;
    ASSERT_TRUE(MireAudio::TryGetAudioMixer(mixer));
    const auto music = [mixer] {
        float value = 0;
        mixer->GetFloat("music", value);
        return value;
    };
    const float own = music();
    const Ref<GameSettings> settings = GameSettings::Instance();
    const float storedMusic = settings->musicVolume;

    // Two overrides follow each other before a single restore. The restore has to bring back the
    // player's own volume, not the 10 that the first override had set when the second came.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: hush
flows:
  - [OnEvent: hush, Flow_OverrideAudioSettings: {MusicVolume: 10, SfxVolume: 20},
     Flow_OverrideAudioSettings: {MusicVolume: 30, SfxVolume: 40}]
  - [OnEvent: back, Flow_OverrideAudioSettings: {restore: true}]
)"));
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    host->FireEvent("hush");
    EXPECT_NE(music(), own);
    EXPECT_EQ(settings->musicVolume, storedMusic);
    // Read afresh through the save system, since an override could leave the settings in memory
    // alone and still have been written out.
    EXPECT_EQ(SaveSystem::LoadGameSettings()->musicVolume, storedMusic);

    host->FireEvent("back");
    // Exact equality is meant: the earlier value itself has to come back, not one near it.
    EXPECT_EQ(music(), own);
}

TEST_F(ScriptingPlayTest, APointsPositionFollowsTheIdItIsAskedFor) {
    StartNewGame();
    // The node's id comes from the variable "which", and its output "pos" is stored in "at" each
    // time the event is sent.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: pointing
flows:
  - - OnEvent: look
    - SetVariable: {name: at, Value: {from: {Flow_FindGdPoint: {id: {variable: which}}}, port: pos}}
)"));
    const Ref<FlowRunner> runner = GlobalScriptsManager::Instance()->RunningScripts().Last()->Runner();
    const Ref<GdPointsData> points = MainGame::GetWorldData()->gdPointsData;
    // Two ids are asked of the same running script, since a node that kept its first answer would
    // pass with one.
    for (const std::string id : {"shrine_rocks", "gd_temple_altar"}) {
        runner->Variables()->Set("which", FlowValue::Of(id));
        runner->SendEvent("look");
        EXPECT_EQ(runner->Variable("at").As<Vector3>(), points->GetGDPointDataById(id)->Position()) << id;
    }
}

TEST_F(ScriptingPlayTest, AConversationSaysItsLinesInTurnAndThenGoesOn) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    // Flow_EndScript is reached only after both lines of the first node and the timed line of the
    // second have finished, so the script's disappearance proves that the whole chain went
    // through.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: musing
flows:
  - - OnStart
    - Flow_MultiTalk:
        Elements: [{wgoId: "[Player]", text: fallen_stones_thought}, {wgoId: "[Player]", text: fishing_no_rod}]
      then: On Finished
    - Flow_Talk: {isPlayer: true, text: sermon_not_ready_thought, fixedShowTime: true, fixedShowTimeValue: 1}
      then: On Finished
    - Flow_EndScript
)"));
    RunFor(1);
    SetDrawing(Drawing::On);
    Screenshot("conversation_first_line");
    SetDrawing(Drawing::Skipped);
    // No key is pressed to skip anything; the lines have to pass by themselves within the limit.
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("musing"); }, 20);
}

TEST_F(ScriptingPlayTest, AChoiceOfAnswersIsOfferedAboveThePlayer) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    // Nobody is asked: a global script has no object of its own to stand for the other speaker.
    log.ExpectError("HMCustomFlowNode: Not found WgoData");
    // The third answer is locked from the start, beside two that are not.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: asking
flows:
  - - OnStart
    - Flow_MultiAnswer:
        answerOptions: [{id: pedlar_offer_chat}, {id: pedlar_offer_buy}, {id: pedlar_offer_secret, isLockedByDefault: true}]
)"));
    RunFor(1);
    SetDrawing(Drawing::On);
    Screenshot("answers_offered");
}

TEST_F(ScriptingPlayTest, ATextOnTheDarkenedScreenPassesAndTheScriptGoesOn) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    // The three times are set short here, so the text and its fades can pass well within the limit
    // below.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: remembering
flows:
  - - OnStart
    - Flow_TextScreenFade: {text: arrival, ScreenFadeTime: 0.3, PauseTime: 0.2, TextHoldTime: 1}
      then: OnFinished
    - Flow_EndScript
)"));
    RunFor(1.5f);
    SetDrawing(Drawing::On);
    Screenshot("text_on_black");
    SetDrawing(Drawing::Skipped);
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("remembering"); }, 6);
}

// A playlist started over another pauses it until it stops, and a track played for a scene gives way again.
TEST_F(ScriptingPlayTest, AScenesMusicPausesTheOtherPlaylistAndGivesItBack) {
    StartNewGame();
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: score
flows:
  - [OnEvent: calm, Flow_PlaylistControl: {PlaylistId: gameplay}]
  - [OnEvent: scene, Flow_PlaylistControl: {PlaylistId: main_menu}]
  - [OnEvent: sting, Flow_PlaylistControl: {controlType: PlayTrack, PlaylistId: main_menu, trackId: {variable: other}}]
  - [OnEvent: end, Flow_PlaylistControl: {controlType: Stop, PlaylistId: main_menu, restorePreviousTrack: true}]
)"));
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    // Callers use the result at once, so the id must belong to a playlist that has a controller.
    const auto controller = [](std::string_view id) {
        return MireAudio::GetPlaylistControllers().Find(
            [&](const Ref<PlaylistController>& c) { return c->Id() == id; });
    };
    // Both events come without a frame between them, so the scene's playlist takes over from one
    // that has only just been started.
    host->FireEvent("calm");
    host->FireEvent("scene");
    RunFor(0.2f);
    EXPECT_TRUE(controller("gameplay")->IsPaused());
    const std::string sceneTrack = controller("main_menu")->LastTrack()->id;
    // The scene may have begun with either track, so the test picks the one not playing: after
    // "main_menu" it asks for "main_menu_evening", and otherwise for "main_menu". Asking for the
    // track already playing would prove nothing.
    const std::string otherTrack = sceneTrack == "main_menu" ? "main_menu_evening" : "main_menu";
    host->Runner()->Variables()->Set("other", FlowValue::Of(otherTrack));

    host->FireEvent("sting");
    RunFor(0.2f);
    EXPECT_EQ(controller("main_menu")->LastTrack()->id, otherTrack);
    // The first stop only takes back the track played over the scene's own, so the scene's
    // playlist goes on and the other stays paused. The second stop finds no earlier track to
    // return to and lets the paused playlist go on.
    host->FireEvent("end");
    RunFor(0.2f);
    EXPECT_TRUE(controller("main_menu")->IsActive());
    EXPECT_EQ(controller("main_menu")->LastTrack()->id, sceneTrack);
    EXPECT_TRUE(controller("gameplay")->IsPaused());

    host->FireEvent("end");
    RunFor(0.2f);
    EXPECT_FALSE(controller("gameplay")->IsPaused());
}

TEST_F(ScriptingPlayTest, TheWispBecomesAFairyInASecondAndCanBeSentAway) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    // The variable "asked" is set by the chain itself and "changed" by the branch that runs when
    // the animation ends, which tells going on at once from finishing later.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: wisp
flows:
  - [OnEvent: fairy, {Flow_ChangeWispType: {WispType: Fairy, OnAnimFinish: [SetVariable: {name: changed, Value: 1}]}},
     SetVariable: {name: asked, Value: 1}]
  - [OnEvent: away, Flow_ChangeWispState: {IsEnable: false}]
)"));
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    const auto variable = [host](std::string_view name) { return host->Runner()->Variables()->Get(name).As<int>(); };
    host->FireEvent("fairy");
    EXPECT_EQ(variable("asked"), 1);
    // A variable that no node has set yet reads as 0.
    EXPECT_EQ(variable("changed"), 0);
    // The two waits enclose the change: not yet after 0.8 seconds, done after 1.2.
    RunFor(0.8f);
    EXPECT_EQ(variable("changed"), 0);
    RunFor(0.4f);
    EXPECT_EQ(variable("changed"), 1);

    host->FireEvent("away");
    // The player's data and the wisp in the scene are separate states, and both must have followed
    // the event without a frame between.
    EXPECT_FALSE(MainGame::GetPlayerData()->isWispEnabled);
    EXPECT_FALSE(MainGame::GetPlayerController()->GetWispController()->GetActiveState());
}

TEST_F(ScriptingPlayTest, AnInstantFlightLandsBeforeOutAndANewShakeEndsTheOldOne) {
    StartNewGame();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    // Nothing sets "step", so it reads as 0 and landing stores 0 + 1 = 1. The chain then stores
    // landed + 1, which is 2 only if the landing came first; the other way round it would be 1.
    GlobalScriptsManager::RunFlowScript(Graph(R"(
name: camera
flows:
  - [OnEvent: fly, {Flow_CameraFly: {returnToPlayer: true, duration: 0, OnFlyComplete: [SetVariable: {name: landed, Value: {from: {Calculate: {A: {variable: step}, B: 1}}}}]}},
     SetVariable: {name: out, Value: {from: {Calculate: {A: {variable: landed}, B: 1}}}}]
  - [OnEvent: shake, {Flow_PlayCameraNoise: {Duration: 5, OnFinished: [SetVariable: {name: shaken, Value: {from: {Calculate: {A: {variable: shaken}, B: 1}}}}]}}]
)"));
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    const auto variable = [host](std::string_view name) { return host->Runner()->Variables()->Get(name).As<int>(); };
    host->FireEvent("fly");
    EXPECT_EQ(variable("landed"), 1);
    EXPECT_EQ(variable("out"), 2);

    host->FireEvent("shake");
    RunFor(0.5f);
    EXPECT_EQ(variable("shaken"), 0);
    // The first shake has 4.5 of its 5 seconds left, so the count can rise now only because the
    // new shake ended it. The new one is still going, hence 1 and not 2.
    host->FireEvent("shake");
    EXPECT_EQ(variable("shaken"), 1);
}

// The first day's pedlar: spoken to, he asks; the planks for his cart are an answer only while his quest asks for
// them, below the answers that are always there. Once he has thanked the keeper for them, he shares his supper.
TEST_F(ScriptingPlayTest, ThePedlarTakesThePlanksForHisCartWhileHisQuestAsksForThem) {
    StartNewGame();
    PlacePlayerInTheYard();
    RunUntil([] { return !GlobalScriptsManager::HasFlowScript("opening"); }, 5);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<WgoData> pedlar = MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar");
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    pockets->AddItemToInventory(New<Item>("plank", 5));
    // The ids are listed in the order shown, so comparing them checks the places of the answers
    // too. An answer window must be up when this is called.
    const auto options = [] {
        List<std::string> ids;
        for (const Ref<UIMultiAnswerOption>& option : UIMultiAnswer::Shown().First()->AnswerOptions()) {
            ids.Add(option->AnswerId());
        }
        return ids;
    };
    const auto askThePedlar = [&] {
        // He is set down 1.2 to the south of the pedlar, and the held key brings him on until
        // something comes under interaction. The wait takes any object, so nothing else usable may
        // be nearer.
        player->SetPosition(pedlar->Position() + Vector3(0, 0, -1.2f), true, true);
        HoldKey(KeyCode::W);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(KeyCode::W);
        PressKey(KeyCode::E);
        // The window can be up before it takes an answer, so both are waited for; the limit leaves
        // room for what is said first.
        RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
    };

    askThePedlar();
    EXPECT_EQ(options(), (List<std::string>{"pedlar_offer_chat", "pedlar_offer_trade"}));
    PressKey(KeyCode::Space);
    RunFor(0.3f);
    EXPECT_TRUE(UIMultiAnswer::IsShowing()) << "the key that skips a line answers nothing";
    UIMultiAnswer::Shown().First()->AnswerOptions().First()->OnItemPress();
    RunUntil([] { return !UIMultiAnswer::IsShowing(); }, 2);
    // Leaves time for the chat that was chosen to run out before the pedlar is spoken to again.
    RunFor(6);

    // The keeper has had the planks from the beginning, so the started quest is the one thing that
    // can bring the third answer.
    New<MireExpression>("StartQuest(\"mend_the_cart\")")->Evaluate();
    askThePedlar();
    // Stops the test on a mismatch, because the key 3 below chooses by place and would pick
    // something else.
    ASSERT_EQ(options(), (List<std::string>{"pedlar_offer_chat", "pedlar_offer_trade", "pedlar_here_are_planks"}));
    SetDrawing(Drawing::On);
    Screenshot("pedlar_answers");
    SetDrawing(Drawing::Skipped);
    PressKey(KeyCode::Alpha3);
    // Four of the five planks are taken. The one left over shows later that the answer goes away
    // although he still has a plank.
    EXPECT_EQ(pockets->Data()->GetTotalCountInInventory("plank"), 1);
    const Ref<QuestSystemData> quests = MainGame::Instance()->GetGameSave()->questSystemData;
    RunUntil([quests] { return quests->IsQuestInStatus("mend_the_cart", QuestStatus::Completed); }, 3);
    const Ref<PerkSystemData> perks = MainGame::Instance()->GetGameSave()->perkSystemData;
    // The quest is completed before the supper is shared, so the perk must not be there yet.
    EXPECT_FALSE(perks->HasPerk("well_fed"));
    RunUntil([perks] { return perks->HasPerk("well_fed"); }, 15);
    // The pedlar is asked again only once the window and the speech bubbles are gone, so that the
    // next talk doesn't run into this one.
    RunUntil([] { return !UIMultiAnswer::IsShowing() && UISpeechBubble::ActiveBubbles().IsEmpty(); }, 15);

    askThePedlar();
    EXPECT_EQ(options(), (List<std::string>{"pedlar_offer_chat", "pedlar_offer_trade"})) << "the planks are given once";
}

}  // namespace
}  // namespace hollowmere

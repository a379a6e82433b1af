/*
 * Plays nights in the hut's bed, from the interaction key to the moment the controls come back,
 * and checks what they do to energy, clock, perks, quests, crafts, the day wheel and the save on
 * disk. SetUp starts a new game and walks the keeper up until the bed is his interaction target,
 * since the key acts on that target. Most tests then set the energy, press the key, wait for the
 * sleep to begin, and wait again for it to end. Waking moves the keeper, so a test with several
 * nights puts him back and walks him up before the next. A test that continues a save must fetch
 * the player again, as the old one belongs to the game that ended.
 */
#include <filesystem>

#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "engine/scene/Scene.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundController.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/environment/WeatherSystem.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerResSystems.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/scripting/GlobalFlowScript.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UISaveOverlay.h"
#include "game/ui/hud/UISleepFade.h"
#include "game/ui/hud/notifications/UIQuestNotifications.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/saves/UISaveSlot.h"
#include "game/ui/windows/menus/saves/UISaveSlotsWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/interactions/ScriptInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/Localized.h"
#include "support/game/PictureSpan.h"

namespace hollowmere {
namespace {

// The day ends in the bed of the hut: the interaction key there puts the keeper to sleep.
class SleepPlayTest : public GamePlayTest {
protected:
    // Low enough for the bed to take the keeper even by day: the evening called "worn out by day"
    // sleeps on it with the clock at 0.4 and no time awake.
    static constexpr float TIRED_ENERGY = 10;

    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        // He starts 1.2 short of the bed along z, at -78.575 - 1.2 = -79.775, so that walking with
        // W brings him to its foot.
        PlacePlayer("RuinedTemple", BED_POSITION + Vector3(0, 0, -1.2f), "indoor");
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        // Taken only once the new game is running, because the controller belongs to that game.
        player = MainGame::GetPlayerController();
        RunUntil([this] { return player->IsControlsEnabled(); }, 5);
        WalkUpToTheBed();
    }

    // As a player would: a few steps north from the rug, which turns the keeper to the bed's foot.
    void WalkUpToTheBed() {
        // The key is let go as soon as the bed becomes the target, or after 2 seconds at the
        // latest; the short run afterwards lets the keeper come to rest before a test presses
        // anything.
        HoldKey(KeyCode::W);
        RunUntil([this] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == Bed(); }, 2);
        ReleaseKey(KeyCode::W);
        RunFor(0.3f);
    }

    // Searches the scene afresh on each call, so it still finds the right view after a save has
    // been continued. Views without data are passed over, and the result is null if no bed is in
    // the scene, which is why tests assert it before using it.
    static Ref<Wgo> Bed() {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == "bed") return view;
        }
        return nullptr;
    }

    static float PlayerEnergy() { return MainGame::GetPlayerData()->GetRes(PlayerEnergyGameResSystem::RES_ID); }
    // Looked up on each call, so that lambdas without captures can use it and a continued game
    // answers with its own system.
    static Ref<EnergySystem> Energy() { return MainGame::GetPlayerData()->energySystem; }
    static Ref<UISleepFade> SleepFade() { return MireUI::Get<UISleepFade>(); }
    static float TimeMultiplier() { return MainGame::GetUpdateManager()->TimeMultiplier(); }

    // Holds the key for two steps, then lets go. The sleep does not begin within this call: a test
    // has to wait for IsSleeping to turn true before it waits for it to turn false, or the second
    // wait would be over at once.
    void PressInteraction() {
        HoldKey(KeyCode::E);
        Step(2);
        ReleaseKey(KeyCode::E);
    }

    // The parts are joined without a separator, so the folder has to end in one.
    static std::string BodyFileOf(const Ref<SaveSlotData>& slot) {
        return SaveSystem::GetFolderForSlotData(slot) + slot->slotName + SaveSystem::DATA_FILE_EXTENSION;
    }

    // The other places are offsets from this one: lower z is the foot, from where W leads to the
    // bed, and higher z is behind it, from where S does.
    static inline const Vector3 BED_POSITION{-95.62f, 0, -78.575f};
    Ref<PlayerController> player;
};

TEST_F(SleepPlayTest, TheBedInTheHutIsAScriptedObjectInReach) {
    const Ref<Wgo> bed = Bed();
    ASSERT_TRUE(bed);
    EXPECT_TRUE(Is<ScriptInteractionHandler>(bed->InteractionHandler()));
    // Holds through SetUp's walk alone; if this fails, the key presses in the other tests have
    // nothing to act on.
    EXPECT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), bed);
    EXPECT_TRUE(WgoDataScriptsManager::HasScript(bed->Data()));
    SetDrawing(Drawing::On);
    Screenshot("bed_hint");
}

TEST_F(SleepPlayTest, SleepingFillsTheEnergyOverAFastNightAndSavesOnWaking) {
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    // The slot and the evening's hour are noted before the night, the one to load the save from
    // afterwards, the other to show that the clock has moved.
    const Ref<SaveSlotData> slot = MainGame::Instance()->GetSaveSlotData();
    const float eveningTime = MainGame::Instance()->GetGameSave()->environmentData->TimeOfDay();

    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    EXPECT_FALSE(player->IsControlsEnabled());
    EXPECT_TRUE(SleepFade()->IsFadeShowing());
    EXPECT_EQ(SleepFade()->GetSleepAnimType(), SleepAnimType::StrawBed);
    // The night goes by because the game's time runs faster, not because the clock jumps. The
    // multiplier has to be back at 1 after waking, or the day would go on at the night's pace.
    EXPECT_EQ(TimeMultiplier(), EnergySystem::GetSleepTimeMultiplier());
    SetDrawing(Drawing::On);
    Screenshot("bed_asleep");
    // Drawing is on just for the picture and skipped again for the long wait that follows.
    SetDrawing(Drawing::Skipped);

    RunUntil([] { return !Energy()->IsSleeping(); }, 60);
    EXPECT_TRUE(PlayerEnergyGameResSystem::GetSystem()->HasMax());
    EXPECT_EQ(TimeMultiplier(), 1);
    EXPECT_NE(MainGame::Instance()->GetGameSave()->environmentData->TimeOfDay(), eveningTime);

    // The sleep ends before the keeper can move again, so the fade and the save are looked at only
    // once the controls are back.
    RunUntil([this] { return player->IsControlsEnabled(); }, 5);
    EXPECT_FALSE(SleepFade()->IsFadeShowing());
    Ref<GameSave> saved;
    // The loaded game comes through the callback, and the next line already reads it, so the
    // callback has to run before Load returns. Should it bring nothing, the pointer stays null and
    // the assertion ends the test before it is used.
    SaveSystem::Load(slot, {Unowned, [&saved](Ref<GameSave> save) { saved = save; }});
    ASSERT_TRUE(saved);
    // An exact comparison of floats: the energy on disk must be the very number the keeper still
    // has.
    EXPECT_EQ(saved->playerData->GetRes(PlayerEnergyGameResSystem::RES_ID), PlayerEnergy());
    SetDrawing(Drawing::On);
    Screenshot("bed_woken");
}

// Three nights in the bed, the clock set back an hour before the third, as at the end of summer time: Continue
// brings back the morning after the third night, and the Load window lists it first.
TEST_F(SleepPlayTest, AfterTheClockGoesBackContinueBringsBackTheLastMorning) {
    ApplyScreenSize(1280, 720);
    const std::string slotName = MainGame::Instance()->GetSaveSlotData()->slotName;
    // By the clock alone, 2:50 is the latest of the three, although the night begun at 2:10 came
    // after it. A list ordered by that hour would therefore put the second night's save above the
    // third's.
    for (const DateTime bedTime :
         {DateTime(2031, 10, 26, 2, 40), DateTime(2031, 10, 26, 2, 50), DateTime(2031, 10, 26, 2, 10)}) {
        DateTime::SetNow(bedTime);
        // Waking leaves the keeper in another spot, so each round starts from the same place as
        // SetUp; in the first round this merely repeats it.
        PlacePlayer("RuinedTemple", BED_POSITION + Vector3(0, 0, -1.2f), "indoor");
        RunUntil([this] { return player->IsControlsEnabled(); }, 5);
        WalkUpToTheBed();
        PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
        PressInteraction();
        RunUntil([] { return Energy()->IsSleeping(); }, 3);
        RunUntil([] { return !Energy()->IsSleeping(); }, 60);
        RunUntil([this] { return player->IsControlsEnabled(); }, 5);
    }
    DateTime::SetNow({});
    // Read while the game still runs, because it is the running game's save that holds the day.
    const int lastMorning = MainGame::Instance()->GetGameSave()->environmentData->Day();
    ReturnToMenu();
    RunFor(1);

    SetDrawing(Drawing::On);
    Click("Column/Load");
    RunFor(0.5f);
    const List<Ref<UISaveSlot>>& shown = MireUI::GetWindow<UISaveSlotsWindow>()->ShowingSlotsElements();
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_EQ(shown.First()->LinkedSaveSlot()->slotName, slotName);
    Screenshot("save_load_window_after_three_nights_and_the_clock_set_back");
    PressKey(KeyCode::Escape);
    RunUntil(IsMainMenuShown, 3);
    RunFor(1);
    Click("Column/Continue");
    // Both halves are needed: the menu can be gone while no game is there yet, and the lines below
    // use the save without checking it.
    RunUntil([] { return !IsMainMenuShown() && MainGame::Instance()->GetGameSave(); }, 15);
    RunFor(1);

    EXPECT_EQ(MainGame::Instance()->GetSaveSlotData()->slotName, slotName);
    EXPECT_EQ(MainGame::Instance()->GetGameSave()->environmentData->Day(), lastMorning);
}

// What the player sees of a night: the bed on the dark screen, the saving sign on waking, and a new day on the wheel,
// rung in by its bell.
TEST_F(SleepPlayTest, ANightShowsTheBedOnBlackTheSavingSignAndTurnsTheDayWheelOneStepWithABell) {
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    EnvironmentEngine::Instance()->SetTimeOfDay(0.95f);  // late enough that the night passes midnight
    const Ref<UIHUDWheel> wheel = MireUI::Get<HUD>()->Wheel();
    // The wheel's day and the places of its elements are copied now, to be compared with the same
    // wheel once the night is over.
    const int evening = wheel->LastAppliedWheelDay();
    const List<int> eveningSlots = wheel->ElementSlotIndices();

    bool sawTheBedOnBlack = false;
    bool sawTheSavingSign = false;
    List<std::string> sounds;
    // Whatever already sounds in the evening is listed here, so that it is not counted as a sound
    // of the night.
    List<Ref<SoundController>> playing = MireAudio::Instance()->ActiveSources();
    // Has to run on every frame of both waits, as the saving sign and the bell may come and go
    // between two checks made further apart. Once a flag is true it stays so, whatever later
    // frames show.
    const auto watchTheNight = [&] {
        sawTheBedOnBlack |= SleepFade()->IsFadeShowing() && SleepFade()->GetSleepAnimType() == SleepAnimType::StrawBed;
        sawTheSavingSign |= MireUI::Get<UISaveOverlay>()->IsShown();
        for (const Ref<SoundController>& sound : MireAudio::Instance()->ActiveSources()) {
            // The comparison is with the frame before, not with the evening, so a source that fell
            // silent and plays again is heard a second time.
            if (!playing.Contains(sound)) sounds.Add(sound->id);
        }
        playing = MireAudio::Instance()->ActiveSources();
    };
    PressInteraction();
    RunUntil(
        [&] {
            watchTheNight();
            return Energy()->IsSleeping();
        },
        3);
    RunUntil(
        [&] {
            watchTheNight();
            // The controls alone are not enough: the saving sign may still be up and the wheel
            // still turning, and the places read below count only when it has stopped.
            return player->IsControlsEnabled() && !MireUI::Get<UISaveOverlay>()->IsShown() &&
                   !wheel->IsDayWheelAnimating();
        },
        70);

    EXPECT_TRUE(sawTheBedOnBlack);
    EXPECT_TRUE(sawTheSavingSign);
    EXPECT_TRUE(sounds.Contains(UIHUDWheel::NEW_DAY_BELL_SOUND_ID)) << "heard: " << Strings::Join(", ", sounds);
    EXPECT_EQ(wheel->LastAppliedWheelDay(), evening + 1);
    // Adding 5 and taking the rest by 6 is one step back around six places: an element in place 3
    // goes to 2, and one in place 0 wraps round to 5.
    for (int i = 0; i < eveningSlots.Count(); ++i)
        EXPECT_EQ(wheel->ElementSlotIndices()[i], (eveningSlots[i] + 5) % 6) << i;
    SetDrawing(Drawing::On);
    Screenshot("bed_next_morning_wheel");
}

// Only a little tired, the keeper is rested long before dawn; he sleeps on until the morning all the same, while a
// nap by day ends as soon as he is rested.
TEST_F(SleepPlayTest, ASleepThatBeginsAtNightEndsInTheMorningAndANapByDayWhenRested) {
    // Both numbers are parts of a day, so 0.5 is halfway through it.
    struct Case {
        float bedTime;
        float latestWaking;
    };
    // The sleep begun at 0.8 must run past midnight and end before 0.3; waking rested at 0.85,
    // say, would break that limit. The nap begun at 0.3 has to be over before 0.7.
    for (const Case& sleep : {Case{0.8f, 0.3f}, Case{0.3f, 0.7f}}) {
        SCOPED_TRACE(sleep.bedTime);
        const float max = PlayerEnergyGameResSystem::GetSystem()->Max();
        // Only 2 short of full, the keeper would soon be up if energy alone decided, which is what
        // tells the night from the nap.
        PlayerEnergyGameResSystem::GetSystem()->Set(max - 2);
        EnvironmentEngine::Instance()->SetTimeOfDay(sleep.bedTime);
        PressInteraction();
        RunUntil([] { return Energy()->IsSleeping(); }, 3);
        RunUntil([] { return !Energy()->IsSleeping(); }, 60);
        const float waking = MainGame::Instance()->GetGameSave()->environmentData->TimeOfDay();
        // The kind of hour and the limit work together: the first rules out waking in the dark,
        // the second a sleep that drags on too long into the day.
        EXPECT_EQ(EnvironmentEngine::Instance()->GetTimeOfDayType(), TimeOfDayType::Day) << "woke at " << waking;
        EXPECT_LT(waking, sleep.latestWaking);
        RunUntil([this] { return player->IsControlsEnabled(); }, 5);
        // The second case needs the bed as its target again, and waking has moved the keeper.
        player->SetPosition(BED_POSITION + Vector3(0, 0, -1.2f), true, true);
        WalkUpToTheBed();
    }
}

TEST_F(SleepPlayTest, TwoDaysAwakeGiveLackOfSleepAndTheNextSleepTakesItAway) {
    // A moment before the second day is over, so that the clock itself brings it round.
    Energy()->timeWithoutSleep = 1.999f;
    EXPECT_FALSE(Energy()->HasLackOfSleep());
    // Time awake is counted in days and the lack begins at 2, so the running clock has only 0.001
    // of a day left to cover.
    RunUntil([] { return Energy()->HasLackOfSleep(); }, 30);
    EXPECT_GE(Energy()->timeWithoutSleep, 2);
    EXPECT_TRUE(MainGame::Instance()->GetGameSave()->perkSystemData->HasPerk("lack_of_sleep_debuff"));
    EXPECT_TRUE(PlayerEnergyGameResSystem::GetSystem()->HasMax()) << "tiredness alone lets the keeper sleep";

    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    // The lack may lift while the keeper is still asleep, so it is waited for by itself, and the
    // end of the sleep after it.
    RunUntil([] { return !Energy()->HasLackOfSleep(); }, 60);
    EXPECT_LT(Energy()->timeWithoutSleep, 0.01f);
    RunUntil([] { return !Energy()->IsSleeping(); }, 60);
}

// However rested, the keeper can always end his day in bed: at dusk, deep in the night, or in the morning after a
// night spent awake. Only by day, and up since that day's dawn, does he stay up, and he says why.
TEST_F(SleepPlayTest, ARestedKeeperSleepsAtNightOrAfterANightAwakeAndByDaySaysWhyHeStaysUp) {
    struct Case {
        const char* when;
        float timeOfDay;
        float daysAwake;
        bool sleeps;
    };
    // Taking the time awake from the hour tells when he got up. In the afternoon case that is 0.6
    // - 0.3 = 0.3, the morning of the same day, so he is refused. In the morning case it is 0.3 -
    // 1.0 = -0.7, which lies in the day before, so he may sleep although it is day.
    const Case cases[] = {
        {"at dusk on the first day", 0.76f, 0.5f, true},
        {"after midnight", 0.1f, 0.6f, true},
        {"in the morning after a night awake", 0.3f, 1.0f, true},
        {"in the afternoon of a day begun in bed", 0.6f, 0.3f, false},
    };
    for (const Case& bedtime : cases) {
        SCOPED_TRACE(bedtime.when);
        // Filled up anew for each case, so that tiredness never decides and only the hour and the
        // time awake are left.
        PlayerEnergyGameResSystem::GetSystem()->Set(PlayerEnergyGameResSystem::GetSystem()->Max());
        EnvironmentEngine::Instance()->SetTimeOfDay(bedtime.timeOfDay);
        Energy()->timeWithoutSleep = bedtime.daysAwake;
        const int day = MainGame::Instance()->GetGameSave()->environmentData->Day();
        PressInteraction();
        if (!bedtime.sleeps) {
            // The refusal shows as a spoken thought. By the time it has been typed out a sleep
            // would have begun, so the checks after it can tell that none did, not even the
            // passage into one.
            RunUntil([] { return !SpokenThought().empty(); }, 2);
            EXPECT_EQ(SpokenThought(), Localized("player_not_tired")) << "he says why he stays up";
            RunUntil([] { return !IsThoughtBeingTyped(); }, 5);
            EXPECT_FALSE(Energy()->IsSleeping());
            EXPECT_FALSE(Energy()->IsInTransitionBetweenSleep());
            EXPECT_TRUE(player->IsControlsEnabled());
            SetDrawing(Drawing::On);
            Screenshot("bed_not_tired");
            SetDrawing(Drawing::Skipped);
            // He has not left the bed's foot, so there is no need to walk him back.
            continue;
        }
        RunUntil([] { return Energy()->IsSleeping(); }, 3);
        RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
        EXPECT_EQ(EnvironmentEngine::Instance()->GetTimeOfDayType(), TimeOfDayType::Day) << "up in the morning";
        EXPECT_LT(Energy()->timeWithoutSleep, 0.01f);
        // One midnight at most may pass: from 0.76 the morning belongs to the next day, while from
        // 0.1 it is still the same one. Two days on would mean he slept through a whole day.
        EXPECT_LE(MainGame::Instance()->GetGameSave()->environmentData->Day(), day + 1);
        player->SetPosition(BED_POSITION + Vector3(0, 0, -1.2f), true, true);
        WalkUpToTheBed();
    }
}

TEST_F(SleepPlayTest, AnUpgradedBedShowsTheRegularBedOnTheDarkScreen) {
    // Written on the bed before the key is pressed, since the picture is checked as soon as he
    // sleeps. Without this value the same bed shows the straw one, as the first night's test
    // expects.
    Bed()->Data()->SetGameRes("bed_upgrade", 2);
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    EXPECT_EQ(SleepFade()->GetSleepAnimType(), SleepAnimType::RegularBed);
}

// The morning's save is a game that goes on: continued, it has the rested keeper and a bed to sleep in again.
TEST_F(SleepPlayTest, TheSaveMadeOnWakingContinuesWithTheBedInPlace) {
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
    // Kept before leaving for the menu, because the slot is asked of the running game and is
    // needed again to load and continue.
    const Ref<SaveSlotData> slot = MainGame::Instance()->GetSaveSlotData();
    ReturnToMenu();

    Ref<GameSave> loaded;
    SaveSystem::Load(slot, {Unowned, [&loaded](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    ContinueGame(slot, loaded);
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    // The controller SetUp took belongs to the game that was left, and the waits below would watch
    // the wrong one.
    player = MainGame::GetPlayerController();
    // Nothing has touched the energy since the load, so a full measure can only come from the
    // save.
    EXPECT_TRUE(PlayerEnergyGameResSystem::GetSystem()->HasMax());
    PlacePlayer("RuinedTemple", BED_POSITION + Vector3(0, 0, -1.2f), "indoor");
    RunUntil([this] { return player->IsControlsEnabled(); }, 5);
    WalkUpToTheBed();
    ASSERT_TRUE(Bed());
    EXPECT_TRUE(WgoDataScriptsManager::HasScript(Bed()->Data()));

    // He is made tired again because he woke rested, and by day a rested keeper would be refused.
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
}

// The last quest of the first day waits for the night to pass. The morning's save has it done, so that a continued
// game, which begins as a waking up, neither finishes nor announces it again.
TEST_F(SleepPlayTest, AQuestThatWaitsForTheNightIsDoneInTheMorningsSaveAndNotAnnouncedAgainAfterContinuing) {
    // Asks the current progression on each call, so the same check serves before the menu and
    // after continuing.
    const auto firstNightDone = [] {
        return Progression::Quests()->IsQuestInStatus("first_night", QuestStatus::Completed);
    };
    // Sees just the notices on screen at that moment, so it has to be asked while the panel is
    // still up, right after the controls come back.
    const auto announced = [] {
        return UINotificator::Instance()->DisplayingItems().Any(
            [](const Ref<UIBaseNotification>& panel) { return Is<UIQuestCompleteNotification>(panel); });
    };
    Progression::Quests()->StartQuest("first_night");
    Step();
    // Makes sure that the quest is open before the night; had it been finished at once, the checks
    // in the morning would prove nothing about sleeping.
    ASSERT_TRUE(Progression::Quests()->IsQuestInStatus("first_night", QuestStatus::InProgress));
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
    EXPECT_TRUE(firstNightDone());
    EXPECT_TRUE(announced()) << "in the morning";
    const Ref<SaveSlotData> slot = MainGame::Instance()->GetSaveSlotData();
    ReturnToMenu();

    Ref<GameSave> loaded;
    SaveSystem::Load(slot, {Unowned, [&loaded](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    ContinueGame(slot, loaded);
    EXPECT_TRUE(firstNightDone());
    bool announcedAgain = false;
    // A second announcement could come some frames after the start, so sixty frames are watched
    // and one sighting in any of them is enough to fail.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        announcedAgain |= announced();
    }
    EXPECT_FALSE(announcedAgain);
}

// The morning's save is the game as it was left: continued from the menu, it has the same day, the keeper's
// pockets, and the planks half done at the workbench, with the second run still waiting.
TEST_F(SleepPlayTest, ACraftLeftHalfDoneOverNightIsAsItWasAfterQuittingAndContinuing) {
    // The comparison made by the compiler covers every field, so one check at the end tells
    // whether anything differs, and a field added here is compared without further work.
    struct Left {
        int day = 0;
        int wood = 0;
        int berries = 0;
        int progressTicks = 0;
        int queued = 0;

        bool operator==(const Left&) const = default;
    };
    // Takes the bench's id rather than the bench, because a continued game has world data of its
    // own and the object from before is no longer part of it.
    const auto now = [](const SGuid& benchId) {
        const Ref<Inventory> pockets = MainGame::GetPlayerData()->inventory;
        const Ref<CraftComponent> craft = MainGame::GetWorldData()->GetWgoData(benchId)->GetCraftComponent();
        const Ref<CraftElementBase> running = craft->CurrentCraftElement();
        // With no craft under way the ticks are -1, so a craft lost in the save is not mistaken
        // for one that has just begun at 0.
        return Left{MainGame::Instance()->GetGameSave()->environmentData->Day(),
                    pockets->Data()->GetTotalCountInInventory("wood"),
                    pockets->Data()->GetTotalCountInInventory("berries"), running ? running->ProgressTicks() : -1,
                    craft->CraftElementsQueue().Count()};
    };

    const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
    ASSERT_TRUE(bench);
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->inventory->AddItemToInventory(New<Item>("wood", 3));
    keeper->inventory->AddItemToInventory(New<Item>("berries", 4));
    keeper->toolBeltInventory->AddItemToInventory(New<Item>("hammer"));
    const auto params = New<CraftParamsData>("plank", bench, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftComponent> craft = bench->GetCraftComponent();
    // The keeper is set to work before the craft is driven by hand, and taken off again after it,
    // so that nobody stands at the bench during the night.
    ASSERT_TRUE(bench->TrySetWorker(player));
    // Two planks are ordered. Work on the order is then started from the queue and brought forward
    // by 2, which is the count of ticks expected in the morning.
    craft->AddToQueue(New<CraftElement>("plank", 2, GameBalance::GetCraftDefBase("plank")->needItems, params));
    ASSERT_TRUE(craft->TryContinueFromQueue(false));
    craft->UpdateManual(2);
    bench->ClearWorker();

    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
    const Ref<SaveSlotData> slot = MainGame::Instance()->GetSaveSlotData();
    const std::string files = SaveSystem::GetFolderForSlotData(slot) + slot->slotName;
    EXPECT_TRUE(std::filesystem::exists(files + SaveSystem::DATA_FILE_EXTENSION));
    EXPECT_TRUE(std::filesystem::exists(files + SaveSystem::META_FILE_EXTENSION));
    const Left left = now(bench->UniqueId());
    EXPECT_EQ(left.progressTicks, 2) << "the tool works planks, not the night";

    ReturnToMenu();
    Ref<GameSave> loaded;
    // Loaded by way of the last slot, so the comparison at the end also needs this morning's save
    // to be the one counted as latest.
    SaveSystem::Load(SaveSystem::GetLastSaveSlot(), {Unowned, [&loaded](Ref<GameSave> save) { loaded = save; }});
    ASSERT_TRUE(loaded);
    ContinueGame(slot, loaded);
    RunFor(1);
    // The old bench is still held here, but it gives only its id; every number is read from the
    // continued game.
    EXPECT_EQ(now(bench->UniqueId()), left);
}

// Lying down from behind the headboard, the keeper still gets up at the foot of the bed, and the morning's save
// has him there.
// Waking moves the keeper to the bed's foot, and the hut around him is still a room: its own light, and no weather.
TEST_F(SleepPlayTest, AfterTheNightTheHutIsStillLitAsARoomAndTheRainStaysOutside) {
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([] { return !Energy()->IsSleeping(); }, 60);
    RunUntil([this] { return player->IsControlsEnabled(); }, 5);
    // The same name that SetUp gave when it placed the keeper, so neither the night nor the move
    // on waking may have changed it.
    EXPECT_EQ(EnvironmentEngine::Instance()->TimesOfDay()->Name(), "indoor");
    EXPECT_TRUE(WeatherSystem::Instance()->IsWeatherPaused()) << "no rain indoors";
    SetDrawing(Drawing::On);
    Screenshot("hut_after_sleeping");
}

TEST_F(SleepPlayTest, TheKeeperWakesAtTheFootOfTheBedWhereverHeLayDownFrom) {
    // He starts on the far side, at -78.575 + 1.8 = -76.775, and walks toward lower z until the
    // bed is his target.
    player->SetPosition(BED_POSITION + Vector3(0, 0, 1.8f), true, true);
    HoldKey(KeyCode::S);
    RunUntil([this] { return player->GetPlayerInteractionComponent()->WgoUnderInteraction() == Bed(); }, 2);
    ReleaseKey(KeyCode::S);
    // Had he slipped past to the foot, waking there would show nothing, so the test goes on only
    // if he still stands behind.
    ASSERT_GT(MainGame::GetPlayerData()->Position().z, BED_POSITION.z);

    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
    const Vector3 woken = MainGame::GetPlayerData()->Position();
    // With the bed at -95.62 and -78.575, he has to wake below -77.575 on z and right of -95.22 on
    // x.
    EXPECT_LT(woken.z, BED_POSITION.z + 1) << "beside the bed, not behind it";
    EXPECT_GT(woken.x, BED_POSITION.x + 0.4f) << "beside the bed, not on it";

    Ref<GameSave> saved;
    SaveSystem::Load(MainGame::Instance()->GetSaveSlotData(),
                     {Unowned, [&saved](Ref<GameSave> save) { saved = save; }});
    ASSERT_TRUE(saved);
    // The save has to hold the place he wakes in, not the one he lay down from; 0.05 leaves room
    // for a slight shift since it was written.
    EXPECT_LT(Vector3::Distance(saved->playerData->Position(), woken), 0.05f);
}

// Woken, the keeper stands beside the bed with its hint up, and his picture does not lie over the bed's.
TEST_F(SleepPlayTest, TheWokenKeeperStandsBesideTheBedClearOfItsPicture) {
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
    RunFor(0.5f);
    // His own picture stands a third of a step to each side of his feet.
    constexpr float KEEPERS_HALF_WIDTH = 0.3f;
    const auto bed = PictureSpan(Bed()->GetSceneObject());
    ASSERT_TRUE(bed);
    const float feet = MainGame::GetPlayerData()->Position().x;
    // His feet have to be at least 0.3 right of the picture's right edge: if it ended at -95, he
    // could stand no further left than -94.7.
    EXPECT_GE(feet - KEEPERS_HALF_WIDTH, bed->second)
        << "the keeper at " << feet << ", the bed's picture from " << bed->first << " to " << bed->second;
    EXPECT_EQ(player->GetPlayerInteractionComponent()->WgoUnderInteraction(), Bed());
    SetDrawing(Drawing::On);
    Screenshot("bed_woken_beside_it");
}

// A scene may use for the keeper whatever stands in front of him; here that is the bed.
TEST_F(SleepPlayTest, AScriptedInteractionUsesTheBedInFrontOfTheKeeper) {
    // The graph waits for the event "go", tries to interact, and notes in the variable "used"
    // which of the two branches ran.
    GlobalScriptsManager::RunFlowScript(Read<Ref<FlowGraph>>(ParseYaml(R"(
name: lie_down
flows:
  - [OnEvent: go, {Flow_TryInteract: {OnSuccess: [SetVariable: {name: used, Value: yes}],
                                      OnFail: [SetVariable: {name: used, Value: no}]}}]
)",
                                                                       "lie_down.yaml")));
    // The script just started is the last in the list, and it is taken at once, before another
    // could be added after it.
    const Ref<GlobalFlowScript> host = GlobalScriptsManager::Instance()->RunningScripts().Last();
    PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
    host->FireEvent("go");
    // Read without a step in between, so the branch has to run within the call that fires the
    // event.
    EXPECT_EQ(host->Runner()->Variables()->Get("used").As<std::string>(), "yes");
    RunUntil([] { return Energy()->IsSleeping(); }, 3);

    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 60);
    // Three away is out of the bed's reach, and the short run gives the interaction time to drop
    // its target.
    player->SetPosition(BED_POSITION + Vector3(0, 0, -3), true, true);
    RunFor(0.4f);
    host->FireEvent("go");
    // The variable still held "yes" from the first event, so "no" shows that the other branch
    // really ran this time.
    EXPECT_EQ(host->Runner()->Variables()->Get("used").As<std::string>(), "no");
}

// Each way into a night ends in a morning whose save is on the disk: a keeper tired by two days awake, one whose
// energy ran low, one only a little tired who sleeps on until dawn, and one whose clock a script had stopped.
TEST_F(SleepPlayTest, EveryWayOfSleepingWritesTheMorningsSave) {
    struct Evening {
        const char* name;
        float energy;
        float awakeDays;
        float timeOfDay;
        bool clockStopped;
    };
    const float max = PlayerEnergyGameResSystem::GetSystem()->Max();
    // Each row leaves the others' reason out where it can: the first has full energy and only the
    // time awake, while the third has low energy and no time awake. The stopped clock stands last,
    // so no later evening begins under it.
    const Evening evenings[] = {{"tired from two days awake", max, 1.999f, 0.85f, false},
                                {"tired and worn out", TIRED_ENERGY, 1.999f, 0.85f, false},
                                {"worn out by day", TIRED_ENERGY, 0, 0.4f, false},
                                {"a little tired at night", max - 2, 0, 0.8f, false},
                                {"with the clock stopped", TIRED_ENERGY, 0, 0.85f, true}};
    for (const Evening& evening : evenings) {
        SCOPED_TRACE(evening.name);
        const Ref<SaveSlotData> slot = MainGame::Instance()->GetSaveSlotData();
        // The save of SetUp or of the previous round is removed first. Otherwise the file found in
        // the morning could be an old one, and the check would pass without this night having
        // written anything.
        SaveSystem::Remove(slot, {});
        ASSERT_FALSE(std::filesystem::exists(BodyFileOf(slot)));
        EnvironmentEngine::Instance()->SetTimeOfDay(evening.timeOfDay);
        PlayerEnergyGameResSystem::GetSystem()->Set(evening.energy);
        Energy()->timeWithoutSleep = evening.awakeDays;
        // The clock has to carry 1.999 over 2 before the key is pressed. Rows that start at 0 skip
        // the wait, as their lack would be two days off.
        if (evening.awakeDays > 0) RunUntil([] { return Energy()->HasLackOfSleep(); }, 30);
        // Comes after the wait above, which needs a running clock. The sleep still has to end,
        // although the hour was standing still when it began.
        if (evening.clockStopped) EnvironmentEngine::Instance()->SetIsPaused(true);

        PressInteraction();
        RunUntil([] { return Energy()->IsSleeping(); }, 3);
        RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 90);
        EXPECT_FALSE(Energy()->HasLackOfSleep());
        EXPECT_TRUE(std::filesystem::exists(BodyFileOf(slot))) << "the morning is saved";
        EXPECT_TRUE(SaveSystem::GetLastSaveSlot()) << "and offered to continue";
        player->SetPosition(BED_POSITION + Vector3(0, 0, -1.2f), true, true);
        WalkUpToTheBed();
    }
}

// A new player's first night: he stays up until he is tired, sleeps in the hut, and the morning is saved; leaving
// through the pause window asks first, and the menu then continues that morning.
TEST_F(SleepPlayTest, AfterStayingUpUntilTiredTheMorningIsSavedAndTheMenuContinuesIt) {
    // With the earlier save gone, the file asserted below can only be the morning's.
    SaveSystem::Remove(MainGame::Instance()->GetSaveSlotData(), {});
    Energy()->timeWithoutSleep = 1.999f;
    RunUntil([] { return Energy()->HasLackOfSleep(); }, 30);
    PressInteraction();
    RunUntil([] { return Energy()->IsSleeping(); }, 3);
    RunUntil([this] { return !Energy()->IsSleeping() && player->IsControlsEnabled(); }, 90);
    // Noted before the menu, to be compared with the day of the continued game.
    const int morning = MainGame::Instance()->GetGameSave()->environmentData->Day();
    ASSERT_TRUE(std::filesystem::exists(BodyFileOf(MainGame::Instance()->GetSaveSlotData())));

    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    ASSERT_TRUE(MireUI::GetWindow<UIGamePauseWindow>()->IsShown());
    Click("Column/ToMenu");
    RunFor(0.3f);
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    ASSERT_TRUE(dialog->IsShown()) << "the pause window asks before it leaves";
    EXPECT_FALSE(IsMainMenuShown());
    SetDrawing(Drawing::On);
    Screenshot("pause_asks_before_the_menu");
    SetDrawing(Drawing::Skipped);
    // The first active button is the one that agrees to leave; with another the menu would not
    // come up within the wait.
    ClickAt(CenterOnScreen(dialog->ActiveButtons().First()->GetMireButton()));
    RunUntil(IsMainMenuShown, 20);

    bool continued = false;
    // Kept under a name because the same callback has to be handed to Remove later.
    const Callback<> onStarted{Unowned, [&continued] { continued = true; }};
    MainGame::OnGameStarted.Add(onStarted);
    // The event outlives this test while the callback holds a reference to a local, so it has to
    // be taken off however the test ends. Declared after both, the guard runs before either is
    // gone.
    const ScopeGuard stopListening([&] { MainGame::OnGameStarted.Remove(onStarted); });
    SetDrawing(Drawing::On);
    Screenshot("menu_offers_the_morning");
    SetDrawing(Drawing::Skipped);
    Click("Column/Continue");
    RunUntil([&continued] { return continued; }, 30);
    EXPECT_EQ(MainGame::Instance()->GetGameSave()->environmentData->Day(), morning);
}

// The resurrection ground holds four zombies. A night that leaves more overcrowds it: the keeper is told, and their
// unrest wears him out. The panic reduction machine, running and improved, makes room, and the next night lifts it.
TEST_F(SleepPlayTest, ANightWithMoreZombiesThanTheResurrectionGroundHoldsOvercrowdsItUntilTheMachineMakesRoom) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const Ref<WorldZoneData> ground = MainGame::GetWorldData()->GetWorldZoneDataById("resurrection");
    ASSERT_TRUE(ground);
    EXPECT_EQ(static_cast<int>(ground->GetTotalQuality()), 4) << "the resurrection table's room";
    // Reads the perk from the current save on each call; the perk stands for the overcrowding all
    // through this test.
    const auto isOvercrowded = [] {
        return MainGame::Instance()->GetGameSave()->perkSystemData->HasPerk("debuff_excessive_zombie");
    };
    // Matches the notice by its key, not its text, so the check does not depend on the language.
    // Notices of other types come out null from the cast and are passed over.
    const auto isTold = [] {
        return UINotificator::Instance()->DisplayingItems().Any([](const Ref<UIBaseNotification>& shown) {
            const Ref<UISimpleTextNotification> text = As<UISimpleTextNotification>(shown);
            return text && text->LocalizationKey() == "notice_too_many_zombies";
        });
    };
    // Expects the bed to be the target already, so every night but the first is preceded by a walk
    // back to it.
    const auto sleepTheNight = [this] {
        PlayerEnergyGameResSystem::GetSystem()->Set(TIRED_ENERGY);
        PressInteraction();
        RunUntil([] { return Energy()->IsSleeping(); }, 3);
        RunUntil([] { return !Energy()->IsSleeping(); }, 60);
        RunUntil([this] { return player->IsControlsEnabled(); }, 5);
    };

    // Exactly as many as there is room for, which must not count as too many; the fifth, set
    // below, is the first over the limit.
    keeper->SetRes("cur_zombies_count", 4);
    sleepTheNight();
    EXPECT_FALSE(isOvercrowded()) << "four fit";

    // The count is changed between nights, as it is the night that weighs it against the room.
    keeper->SetRes("cur_zombies_count", 5);
    player->SetPosition(BED_POSITION + Vector3(0, 0, -1.2f), true, true);
    WalkUpToTheBed();
    sleepTheNight();
    EXPECT_TRUE(isOvercrowded());
    EXPECT_TRUE(isTold());
    // Taken right after waking, to have the morning's energy to compare with once the unrest has
    // had time to work.
    const float rested = PlayerEnergy();
    RunFor(21);
    EXPECT_LT(PlayerEnergy(), rested) << "the unrest wears him out";

    // Loaded, the machine runs and raises the ground's room by its first raise; improved, by the second's.
    keeper->SetRes("pr_machine_left_active_days", 3);
    // The first raise is read from a resource of the keeper's, so this line does not fix how large
    // it is.
    ground->SetAdditionalQuality(keeper->GetResInt("pr_machine_zombie_cap_raise"));
    ASSERT_TRUE(New<MireExpression>(R"(UpgradePRMachineZombieCap("resurrection", 6))")->EvaluateBool());
    // The table's own 4 and the 6 given to the expression make 10.
    EXPECT_EQ(static_cast<int>(ground->GetTotalQuality()), 10);
    player->SetPosition(BED_POSITION + Vector3(0, 0, -1.2f), true, true);
    WalkUpToTheBed();
    sleepTheNight();
    // The count still stands at 5, which now fits into 10, so the perk has gone without a single
    // zombie leaving.
    EXPECT_FALSE(isOvercrowded()) << "the machine made room";
}

}  // namespace
}  // namespace hollowmere

#include <gmock/gmock.h>

#include <vector>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/TechDef.h"
#include "game/foundation/GameRes.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HUDKeepClear.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/notifications/UIQuestNotifications.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/windows/character/UIQuestInfoWindow.h"
#include "game/ui/windows/stations/UISingleCraftWindow.h"
#include "support/BackgroundWork.h"
#include "support/LabelFaults.h"
#include "support/game/FirstDayPlay.h"
#include "support/game/PlayLanguage.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

using FirstDayPlayTest = FirstDayPlay;

// On a full-HD screen, where the picture, the pointer and the windows have the most room to go wrong.
TEST_F(FirstDayPlayTest, TheWholeDayWithKeysAndMouseLeavesEverythingAsItWasAfterQuittingAndContinuing) {
    BootToMenu();
    ApplyScreenSize(1920, 1080);
    ASSERT_EQ(Screen::Width(), 1920);
    PlayTheFirstDay();
    QuitAndContinue();
}

// The keeper as drawn, from his feet to the top of his head and half as wide as he is tall.
Rect KeeperOnScreen() {
    const Ref<PlayerView> view = MainGame::GetPlayerController()->View();
    const Vector3 feet = CameraSystem::WorldToScreenPoint(view->GetTransform()->Position());
    const Vector3 head = CameraSystem::WorldToScreenPoint(view->BubbleDrawablePosition());
    const float height = head.y - feet.y;
    return {feet.x - height / 4, feet.y, height / 2, height};
}

// The cell as a new game opens it, on a small, a middle and a large screen: the way out is told whole and on the
// screen, and the arrow points at the ladder.
TEST_F(FirstDayPlayTest, TheCellAtANewGamesStartReadsOnEveryScreen) {
    StartANewGameFromTheMenu();
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        ApplyScreenSize(width, height);
        ASSERT_TRUE(TheWayOutIsTold());
        const Rect told = RectTransform::Of(WayOutNotice()->GetSceneObject())->WorldRect();
        EXPECT_TRUE(Rect(0, 0, width, height).Intersection(told) == told) << "the notice at " << told.ToString();
        EXPECT_EQ(FaultsOfShownLabels(), std::vector<LabelFault>{});
        const Rect arrow = RectTransform::Of(UITutorialArrow::Instance()->GetSceneObject())->WorldRect();
        EXPECT_FALSE(arrow.Overlaps(KeeperOnScreen())) << "the arrow at " << arrow.ToString() << " covers the keeper";
        Look(Format("cell_{0}x{1}", width, height));
    }
}

// How long the way out stands whole on a clear screen from the click on New game, with every frame of the load and
// of the opening that long: a quick machine, and a busy one drawing without a graphics card. The opening runs under
// the loading overlay and the black screen, whose fades may end after the notice's own time has begun.
TEST_F(FirstDayPlayTest, TheWayOutStandsOnTheClearScreenForItsWholeTimeHoweverLongTheFirstFrames) {
    for (const float frameSeconds : {FRAME_SECONDS, 0.25f, 0.5f}) {
        SCOPED_TRACE(Format("frames of {0} s", frameSeconds));
        BootToMenu();
        RunFor(1);
        Click("Column/NewGame");
        float read = 0;
        float inControl = 0;
        for (float watched = 0; watched < 60 && inControl < 8; watched += frameSeconds) {
            FinishBackgroundWork();
            App::RunFrame(frameSeconds, Drawing::Skipped);
            if (TheWayOutStandsWholeOnAClearScreen()) read += frameSeconds;
            if (HasControl()) inControl += frameSeconds;
        }
        EXPECT_GE(read, 3.0f) << "seconds in which the way out could be read";
        ASSERT_TRUE(HasControl());
        Shutdown();
    }
}

// A new game begins at dawn. A new player, who reads every text and looks for every place, takes ten times as long
// over each step of the first day's list as this walk through it (played by hand, the list up to Masonry took nine
// times as long), and is still done with daylight to spare; the night's sleep then takes him to the second morning at
// dawn, with the whole of its daylight ahead at the full pace of every day.
TEST_F(FirstDayPlayTest, ANewPlayerAtTenTimesTheScriptedPaceEndsTheFirstDaysListBeforeNightfall) {
    constexpr float DAWN = 0.25f;
    constexpr float NEW_PLAYERS_PACE = 10;
    constexpr float MARGIN = 0.05f;  // of a day: over an hour of the clock

    StartANewGameFromTheMenu();
    const float start = Clock()->TimeOfDay();
    EXPECT_EQ(Clock()->Day(), 1);
    EXPECT_NEAR(start, DAWN, 0.01f) << "the first day begins at dawn";

    const double began = Time::RealtimeAsDouble();
    DoTheFirstDaysList(NEW_PLAYERS_PACE);
    const float done = Clock()->TimeOfDay();
    const float daySeconds = EnvironmentEngine::Instance()->gameplayDayInMinutes * 60;
    const std::string figures = Format(
        "the list took {0} real seconds, from {1} to {2} on the clock, {3} seconds of the full pace before nightfall",
        Time::RealtimeAsDouble() - began, start, done, (NIGHTFALL - done) * daySeconds);
    RecordProperty("first_days_list", figures);
    Log::Message("[FirstDay] {0}", figures);
    EXPECT_EQ(Clock()->Day(), 1) << figures;
    EXPECT_LT(done, NIGHTFALL - MARGIN) << figures;
    Look("a_new_players_evening");

    StayUpUntilNightfall();
    SleepInTheHut();
    EXPECT_EQ(Clock()->Day(), 2) << "the first sleep is the first night's";
    EXPECT_NEAR(Clock()->TimeOfDay(), DAWN, 0.02f) << "he wakes at dawn, with the second day's light ahead";
    const float morning = Clock()->TimeOfDay();
    RunFor(60);
    EXPECT_NEAR(Clock()->TimeOfDay() - morning, 60 / daySeconds, 0.001f) << "a minute of the second day";
}

// The texts of the panels in the corner's stack that tell of a quest begun or done.
std::vector<std::string> QuestNotices() {
    std::vector<std::string> texts;
    for (const Ref<UIBaseNotification>& shown : UINotificator::Instance()->DisplayingItems()) {
        if (!Is<UIQuestNotification>(shown)) continue;
        std::string text;
        for (const Ref<TextLabel>& label : shown->GetComponentsInChildren<TextLabel>()) text += label->Text() + " ";
        texts.push_back(text);
    }
    return texts;
}

bool IsShownText(const std::string& text) {
    return Scenes::FindComponents<TextLabel>().Any([&](const Ref<TextLabel>& label) {
        return label->GetSceneObject()->IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
    });
}

// Each quest notice says which quest began or was done. A click on the masonry step's notice opens that step in the
// quest tree, whose text says what the tech costs.
TEST_F(FirstDayPlayTest, QuestNoticesNameTheirQuestsAndTheMasonryStepSaysWhatItCosts) {
    using testing::Contains;
    using testing::HasSubstr;
    StartANewGameFromTheMenu();
    LeaveTheCellarByTheLadder();
    TalkToThePedlar();
    FellATree();
    CarryTheLogsToTheWoodpile();
    TakeTheHammerAndBerriesFromTheChest();
    MakePlanksAtTheWorkbench();
    EXPECT_THAT(QuestNotices(), Contains(HasSubstr(Localized("saw_planks"))));
    EXPECT_THAT(QuestNotices(), Contains(HasSubstr(Localized("learn_masonry"))));
    SetDrawing(Drawing::On);
    Look("quest_notices_named");
    SetDrawing(Drawing::Skipped);
    const Ref<UIBaseNotification> masonry =
        UINotificator::Instance()->DisplayingItems().Find([](const Ref<UIBaseNotification>& shown) {
            return Is<UIQuestStartNotification>(shown) &&
                   shown->GetComponentsInChildren<TextLabel>().Any(
                       [](const Ref<TextLabel>& label) { return label->Text() == Localized("learn_masonry"); });
        });
    ASSERT_TRUE(masonry) << "the masonry step's notice";
    ClickOn(masonry->GetSceneObject());
    RunUntil(IsOpen<UIQuestInfoWindow>, 2);
    RunFor(0.3f);
    const int price =
        GameBalance::Me()->GetDataOrNull<TechDef>("masonry")->PriceRes().GetInt(MireConsts::TECH_RED_SPHERE);
    EXPECT_TRUE(IsShownText(Localized("quest_open_learn_masonry_d")));
    EXPECT_THAT(Localized("quest_open_learn_masonry_d"), HasSubstr(Format(" {0} ", price)))
        << "the step says how many red points masonry costs";
    SetDrawing(Drawing::On);
    Look("masonry_step");
}

// The day wheel in the corner explains its pictures to the mouse resting on it: the sun and the moon for the hours,
// the six icons for the days of the week and what each brings.
TEST_F(FirstDayPlayTest, TheDayWheelTellsWhatItsSunMoonAndDaysMean) {
    StartANewGameFromTheMenu();
    LeaveTheCellarByTheLadder();
    SetDrawing(Drawing::On);
    MoveMouse(CenterOnScreen(MireUI::Get<HUD>()->Wheel()));
    RunFor(0.3f);
    EXPECT_TRUE(TooltipSays(Localized("tt_day_wheel_header")));
    const std::string explanation = Localized("tt_day_wheel");
    EXPECT_TRUE(TooltipSays(explanation.substr(0, explanation.find('\n')))) << "the hours";
    Look("day_wheel_explained");
}

// The ladder stands in the cellar's top right corner, under the day wheel: its prompt hangs clear of the wheel and of
// the bars, with a little room between them, also in German's longer words and on the smallest screen.
TEST_F(FirstDayPlayTest, TheLaddersPromptKeepsClearOfTheHudOnEveryScreenInBothLanguages) {
    constexpr float A_LITTLE_GAP = 2;
    StartANewGameFromTheMenu();
    WalkTo(103.1f, 3);
    WalkTo(103.1f, 0);
    for (const PlayLanguage language : {PlayLanguage::German, PlayLanguage::English}) {
        PlayIn(language);
        for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 720}}) {
            SCOPED_TRACE(Format("{0} {1}x{2}", LanguageIdOf(language), width, height));
            ApplyScreenSize(width, height);
            WalkTo(108.4f, 0);
            WalkUpTo("prison_ladder");
            ExpectTheWayTold("hint_ladder_to_lane");
            RunFor(0.3f);
            Ref<UIObjectBubble> prompt;
            ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(Target()->Data()->UniqueId(), prompt));
            Look(Format("ladder_prompt_{0}_{1}x{2}", LanguageIdOf(language), width, height));
            for (const HUDPieceOnScreen& piece : HUDKeepClear::ShownCorners()) {
                for (const Ref<RectTransform>& part : prompt->GetComponentsInChildren<RectTransform>()) {
                    if (!part->GetSceneObject()->IsActiveInHierarchy()) continue;
                    EXPECT_FALSE(part->WorldRect().Overlaps(piece.area.Expanded(A_LITTLE_GAP)))
                        << part->GetSceneObject()->Path() << " at " << part->WorldRect().ToString()
                        << " under or flush against the HUD at " << piece.area.ToString();
                }
            }
            WalkTo(108.4f, 0);
        }
    }
}

// The rock door east of the yard leads down into the cellar, and says so before the keeper goes through; down there
// the cellar's door says that it leads back up to the yard.
TEST_F(FirstDayPlayTest, TheRockDoorEastOfTheYardSaysThatItLeadsToTheCellar) {
    StartANewGameFromTheMenu();
    LeaveTheCellarByTheLadder();
    WalkUpTo("temple_door");
    Look("rock_door");
    ExpectTheWayTold("hint_door_to_cellar");
    UseDoor("Prison");
    WalkUpTo("prison_door");
    ExpectTheWayTold("hint_door_to_yard");
}

// Out of the cellar, a new player walks by the keys through the graveyard to the chapel, up to its door until it stops
// him, and presses E once: the door tells where it leads and that one press takes him in.
TEST_F(FirstDayPlayTest, TheChapelDoorTakesANewPlayerInAtTheFirstPressOfE) {
    StartANewGameFromTheMenu();
    LeaveTheCellar();
    WalkTo(18, 3.6f);
    WalkTo(18, 9);
    WalkTo(23, 9);
    Steer(NORTH);
    RunFor(1.5f);
    Steer({0, 0});
    RunFor(0.3f);
    ASSERT_TRUE(Target() && Target()->Data()->id == "chapel_door")
        << "the door in reach, the keeper at " << Position().x << ", " << Position().z;
    Look("chapel_door");
    ExpectTheWayTold("hint_door_into_chapel");
    PressInteraction();
    RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
    EXPECT_EQ(Light(), "indoor");
}

// The short way through with nothing but the pad: the menu, the walk out and a craft at the sawhorse.
TEST_F(FirstDayPlayTest, ThePadAloneStartsAGameWalksOutAndCraftsAtTheSawhorse) {
    usesPad = true;
    BootToMenu();
    ConnectPad();
    RunFor(1);
    Look("menu");
    StartAGameBy([this] { PressButton(PadButton::South); });
    ExpectANewGameInTheCell();
    LeaveTheCellar();
    FellATree();
    CarryTheLogsToTheWoodpile();

    WalkUpTo("sawhorse");
    PressInteraction();
    RunUntil(IsOpen<UISingleCraftWindow>, 2);
    RunFor(0.3f);
    Look("sawhorse");
    PressButton(PadButton::West);
    RunUntil([] { return !IsOpen<UISingleCraftWindow>(); }, 2);
    WorkUntilTheQueueIsDone("sawhorse");
    RunUntil([] { return Pockets("plank") == 2; }, 10);
    EXPECT_EQ(RecordOf("woodpile")->GetInventory()->Data()->GetTotalCountInInventory("wood"), 1);
    Look("planks");
    ExpectSavesAlike("planks sawn");
}

}  // namespace
}  // namespace hollowmere

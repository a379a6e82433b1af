/*
 * Drives a booted game frame by frame and checks what the HUD and the overlays around it show,
 * hide and keep on screen. A test starts a game, lifts the fade, brings about one situation
 * through input or a direct call, runs frames so that the interface catches up, and then reads
 * activity, text, alpha or screen rectangles. The same checks of place run over several window
 * sizes, with the expected scales held in the parameter. Most waits are there because panels
 * slide, groups fade and layout settles over frames, so a value read too early would still be the
 * old one.
 */
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSystem.h"
#include "game/town/TownSystem.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/hud/UISaveOverlay.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/fights/UIFightWidgets.h"
#include "game/ui/hud/hotbar/UIHotBarSelectionWindow.h"
#include "game/ui/hud/hotbar/UIHotBarWidget.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/PlayLanguage.h"

namespace hollowmere {
namespace {

// The shared ground for the tests here. It adds only the way to the HUD and a start that ends with
// a clear screen; input, stepping and pictures come from GamePlayTest.
class HUDPlayTest : public GamePlayTest {
protected:
    static Ref<HUD> Hud() { return MireUI::Get<HUD>(); }

    // The opening script that would lift the new game's black screen is not written yet.
    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        // Two separate covers lie over a new game: the fade, dropped here in one call, and the
        // loading overlay, which goes in its own time and is waited for next. Tests that go on
        // from here count on both being gone, since the notes, for one, stay unseen under a black
        // screen.
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }
};

TEST_F(HUDPlayTest, TheHudShowsOnlyInAGameAfterTheStartUpBarAndTheLoadAndHidesItsHotBarUnderAWindow) {
    BootGame();
    float fullest = 0;
    // The condition runs again as the frames pass, so it doubles as a probe: it keeps the highest
    // value the bar has had, which still stands after the overlay is gone. The search takes in
    // inactive sliders too, and the wait ends only when the logo scene has left and the menu is
    // shown.
    RunUntil([&] {
        if (const Ref<UIPreloadOverlay> overlay = Scenes::FindComponent<UIPreloadOverlay>()) {
            if (const Ref<Slider> bar = overlay->GetComponentInChildren<Slider>(Inactive::Include))
                fullest = Math::Max(fullest, bar->Value());
        }
        return !Scenes::Find(MainGame::LOGO_SCENE) && IsMainMenuShown();
    });
    EXPECT_EQ(fullest, 1) << "the start-up bar runs to full";
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf()) << "hidden behind the main menu";

    const Ref<UILoadingOverlay> loading = MireUI::Get<UILoadingOverlay>();
    int framesCovered = 0;
    bool hudUnderTheCover = false;
    // The menu is closed and the game started by hand here, not through the helper, so that the
    // frames under the loading overlay can be watched from the first one on.
    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    MainGame::Instance()->StartNewGame();
    RunUntil(
        [&] {
            if (loading->IsShown()) {
                ++framesCovered;
                // Only the first covered frame is judged, as the HUD may well come up later under
                // the cover. The |= keeps a true from that frame when the later ones add false.
                hudUnderTheCover |= framesCovered == 1 && Hud()->GetSceneObject()->IsActiveSelf();
            }
            // Being in the game is not enough: the overlay's object must be inactive too, or the
            // checks after this would run while it still covers the screen.
            return MainGame::Instance()->GetGameState() == GameState::InGame &&
                   !loading->GetSceneObject()->IsActiveSelf();
        },
        30);
    EXPECT_GT(framesCovered, 5) << "the loading overlay covers the load";
    EXPECT_FALSE(hudUnderTheCover) << "the HUD comes after the cover";
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    Step();
    ASSERT_TRUE(Hud()->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf());
    UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
    UINotificator::Instance()->ShowSimpleTextNotification("inventory_is_full");
    RunFor(0.5f);
    Screenshot("hud");

    MireUI::GetWindow<CharacterWindow>()->Open(New<CharacterWindowData>());
    Step();
    EXPECT_FALSE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf());
    MireUI::GetWindow<CharacterWindow>()->Close();
    Step();
    EXPECT_TRUE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf());

    MireUI::Get<UICinematic>()->EnableCinematic({});
    // The HUD's state is read only after the cinematic has had a little over a second to come in,
    // and the same time is given to its going out below.
    RunFor(1.1f);
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf()) << "the bars hold the HUD back";
    Screenshot("hud-cinematic");
    MireUI::Get<UICinematic>()->DisableCinematic({});
    RunFor(1.1f);
    EXPECT_TRUE(Hud()->GetSceneObject()->IsActiveSelf());

    // The flag tells whether this reason lets the HUD show, so false hides it. It takes effect
    // within the call, as no frame runs before the check.
    Hud()->SetDisableState(HudStateType::Cinematic, false);
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf());
    // Clearing the reasons and redrawing are separate steps. After this call the HUD stays as it
    // was last drawn, hidden, until something else draws it again.
    Hud()->ReleaseTransientDisableStates();
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf()) << "releasing the reasons draws nothing by itself";

    ReturnToMenu();
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf());
}

// One window size with the scales expected at it. The windows and the HUD are scaled apart: at
// 1024x768 the windows stay at 1 while the HUD takes 2, and at 900x760 both are 1.
struct HudScreen {
    int width;
    int height;
    float windowScale;  // screen pixels per unit of the windows
    float hudScale;     // and of the HUD, which keeps to the world's pixel size of 2 where it has the room
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside HudScreen. A failure
// then names its parameter as 1024x768 and not as raw bytes.
void PrintTo(const HudScreen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

// Joins the fixture's helpers to a screen parameter, so every TEST_P on it runs once for each size
// in the list further down.
class HUDScreenTest : public HUDPlayTest, public testing::WithParamInterface<HudScreen> {
protected:
    void ApplyScreen(const HudScreen& screen) { ApplyScreenSize(screen.width, screen.height); }

    // Compares in screen pixels and lets the edges count as inside: on a screen 1280 wide, a right
    // edge at 1280 passes and one at 1281 fails.
    static bool IsWhollyOnScreen(const Ref<RectTransform>& rect) {
        const Rect shown = rect->WorldRect();
        return shown.x >= 0 && shown.y >= 0 && shown.XMax() <= Screen::Width() && shown.YMax() <= Screen::Height();
    }
};

TEST_P(HUDScreenTest, TheHudTakesTheWorldsPixelSizeWhereItHasTheRoomAndKeepsEveryGroupOnScreen) {
    const HudScreen screen = GetParam();
    StartNewGameAndLiftTheFade();
    // The size is changed after the game has started, so the HUD has to rescale in place. The half
    // second that follows lets both the new layout and the pick-up's panel settle before anything
    // is measured.
    ApplyScreen(screen);
    UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
    RunFor(0.5f);

    // The factors are whole numbers and are compared exactly, so a scale that comes out at 1.5,
    // say, fails at any of the sizes.
    EXPECT_EQ(MireUI::ScaleFactor(), screen.windowScale);
    EXPECT_EQ(Canvas::ScaleFactorAt(*Hud()), screen.hudScale);
    EXPECT_EQ(Canvas::ScaleFactorAt(*UINotificator::Instance()), screen.hudScale);
    const Ref<RectTransform> happiness = RectTransform::Of(Hud()->GetHudLabel("happiness"));
    // Ties the scale to what is really drawn: the same line is 24 pixels high at 1024x768, where
    // the HUD's scale is 2, and 36 at 1920x1080, where it is 3.
    EXPECT_FLOAT_EQ(happiness->WorldRect().height, 12 * screen.hudScale) << "a line of text, 12 units high";
    for (const char* group : {"LeftUp", "RightUp", "Buffs", "HotBarKeyboard"})
        EXPECT_TRUE(IsWhollyOnScreen(RectTransform::Of(Hud()->GetTransform()->Find(group)))) << group;
    const auto panels = UINotificator::Instance()->GetTransform()->GetComponentsInChildren<UIBaseNotification>();
    // One pick-up gives one panel. This also shows that the start of the game has left no notice
    // of its own, which First() below could otherwise pick up instead.
    ASSERT_EQ(panels.Count(), 1);
    EXPECT_TRUE(IsWhollyOnScreen(panels.First()->GetRectTransform())) << "the pick-up panel";
    const auto placeOf = [](const char* group) {
        return RectTransform::Of(Hud()->GetTransform()->Find(group))->WorldRect();
    };
    // Buffs is held against both top groups, since it is the one that could run into either as the
    // screen narrows.
    EXPECT_FALSE(placeOf("LeftUp").Overlaps(placeOf("Buffs")));
    EXPECT_FALSE(placeOf("Buffs").Overlaps(placeOf("RightUp")));
    Screenshot(Format("hud_{0}x{1}", screen.width, screen.height));
}

// Standing in a zone, a pick-up's panel comes in under the zone's name and leaves it whole.
TEST_P(HUDScreenTest, APickUpsPanelLeavesTheZonesNameWhole) {
    const HudScreen screen = GetParam();
    StartNewGameAndLiftTheFade();
    ApplyScreen(screen);
    PlacePlayer("RuinedTemple", {20, 0, 4}, "outdoor");
    RunFor(0.5f);
    const Ref<WorldZoneWidget> zone = GUIElements::Instance()->GetWorldZoneWidget();
    // With no name on show, the overlap checks below would pass without proving anything, so the
    // test stops here if the keeper is outside a zone.
    ASSERT_TRUE(zone->GetSceneObject()->IsActiveInHierarchy()) << "the keeper stands in a zone";
    UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
    const Ref<RectTransform> banner = RectTransform::Of(zone->GetTransform()->Find("Banner")->GetSceneObject());
    // The panel is there as soon as the call returns, before any frame has run, so the loop below
    // sees its slide from the first step.
    const auto panels = UINotificator::Instance()->GetTransform()->GetComponentsInChildren<UIBaseNotification>();
    ASSERT_EQ(panels.Count(), 1);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Brings the layout up to date before the rectangles are read, so that they belong to this
        // frame. Both are read anew on each turn, as the panel moves and the name may too.
        Canvas::ForceUpdateCanvases();
        ASSERT_FALSE(panels.First()->GetRectTransform()->WorldRect().Overlaps(banner->WorldRect()))
            << "frame " << frame << " of the panel's way in";
    }
    Screenshot(Format("hud_pick_up_in_a_zone_{0}x{1}", screen.width, screen.height));
}

TEST_P(HUDScreenTest, TheAnswersToChooseFromStayWhollyOnScreen) {
    const HudScreen screen = GetParam();
    StartNewGameAndLiftTheFade();
    ApplyScreen(screen);
    // An answer needs only its id here; the rest of the record keeps its defaults.
    const auto answer = [](std::string id) {
        const Ref<AnswerVisualData> visual = New<AnswerVisualData>();
        visual->id = std::move(id);
        return visual;
    };
    // The answers are tied to the player's transform, so where they land depends on where he
    // stands on a screen of this size.
    UIMultiAnswer::ShowAnswers({answer("pedlar_offer_chat"), answer("pedlar_here_are_planks")},
                               MainGame::GetPlayerController()->GetTransform(), {}, {}, {});
    RunFor(1);
    // Guards the First() below, which needs a set of answers to be there.
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    for (const Ref<UIMultiAnswerOption>& option : UIMultiAnswer::Shown().First()->AnswerOptions())
        EXPECT_TRUE(IsWhollyOnScreen(option->GetBoundsRectTransform())) << option->AnswerId();
    Screenshot(Format("answers_{0}x{1}", screen.width, screen.height));
}

// The answers beside the pedlar reach far to the right; the notes at the screen's edge wait behind them, unread, until
// the answer is given.
TEST_P(HUDScreenTest, TheNotesAtTheEdgeWaitUnseenWhileTheAnswersAreShown) {
    const HudScreen screen = GetParam();
    StartNewGameAndLiftTheFade();
    ApplyScreen(screen);
    // The note is raised before the answers, so the test covers one that is already there when
    // they open, not one held back from the start.
    UINotificator::Instance()->ShowSimpleTextNotification("inventory_is_full");
    const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
    answer->id = "pedlar_offer_chat";
    UIMultiAnswer::ShowAnswers({answer}, MainGame::GetPlayerController()->GetTransform(), {}, {}, {});
    RunFor(1);
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    // The notes are hidden through the alpha of the notificator's own group. Their panels stay
    // alive meanwhile, which is what lets the note come back afterwards.
    const Ref<CanvasGroup> notes = UINotificator::Instance()->GetComponent<CanvasGroup>();
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->Alpha(), 0) << "the notes are hidden while the answers show";
    Screenshot(Format("answers_over_the_notes_{0}x{1}", screen.width, screen.height));
    UIMultiAnswer::ForceDisableAll();
    RunFor(0.5f);
    EXPECT_EQ(notes->Alpha(), 1);
    // A second under the answers and half a second after them, the note is still there exactly
    // once: neither dropped while hidden nor told again on its return.
    EXPECT_EQ(ShownNotices("inventory_is_full"), 1) << "the note waited to be read";
}

// How much of it shows through the groups that hold it: 0 for hidden, 1 for whole.
float ShownAlphaOf(const Ref<Transform>& part) {
    // An inactive object draws nothing whatever the alpha of its groups says, so this has to come
    // before they are looked at.
    if (!part->GetSceneObject()->IsActiveInHierarchy()) return 0;
    float alpha = 1;
    // Starts with the part itself and goes up to the root, multiplying as it goes: a group at 0.5
    // inside another at 0.5 gives 0.25, a single 0 hides the part, and with no group on the way
    // the result stays 1.
    for (Ref<Transform> holder = part; holder; holder = holder->Parent()) {
        if (const Ref<CanvasGroup> group = holder->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha;
}

// The pedlar's answers reach up to the zone's name under the day wheel: the name waits unseen rather than be cut.
TEST_P(HUDScreenTest, TheZonesNameIsNotCutByThePedlarsAnswers) {
    StartNewGameAndLiftTheFade();
    ApplyScreen(GetParam());
    PlacePlayerInTheYard();
    RunFor(0.5f);
    const Ref<Wgo> pedlar = ViewOf("pedlar");
    ASSERT_TRUE(pedlar);
    // Puts the keeper 1.3 units short of the pedlar along z. Holding W then walks him up, so that
    // he faces the pedlar and E speaks to him.
    MainGame::GetPlayerController()->SetPosition(pedlar->Data()->Position() + Vector3(0, 0, -1.3f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::W);
    RunFor(0.6f);
    ReleaseKey(KeyCode::W);
    RunFor(0.2f);
    const Ref<Transform> banner = GUIElements::Instance()->GetWorldZoneWidget()->GetTransform()->Find("Banner");
    // The name has to be in sight before the talk. Otherwise the check for a cut name would pass
    // because there was no name to cut.
    ASSERT_GT(ShownAlphaOf(banner), 0) << "the keeper stands in the yard";
    PressKey(KeyCode::E);
    // IsShowing comes first so that First() is not asked of an empty list. Waiting for the answers
    // to be interactable lets them finish opening before their bounds are measured.
    RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); }, 15);
    ASSERT_TRUE(UIMultiAnswer::IsShowing());
    const Rect name = RectTransform::Of(banner->GetSceneObject())->WorldRect();
    for (const Ref<UIMultiAnswerOption>& option : UIMultiAnswer::Shown().First()->AnswerOptions()) {
        const bool covers = option->GetBoundsRectTransform()->WorldRect().Overlaps(name);
        // An overlap alone is allowed. It fails only when the name is also visible to some degree,
        // so either moving clear of it or hiding it meets the rule.
        EXPECT_FALSE(covers && ShownAlphaOf(banner) > 0) << option->AnswerId() << " cuts the zone's name";
    }
    Screenshot(Format("pedlars_answers_and_the_zones_name_{0}x{1}", GetParam().width, GetParam().height));
    UIMultiAnswer::ForceDisableAll();
    RunFor(0.5f);
    EXPECT_EQ(ShownAlphaOf(banner), 1) << "the name is back once the answer is given";
}

// GoogleTest numbers the cases from 0 in this order, so 1024x768 runs as
// Screens/HUDScreenTest.<test>/1. A size put in the middle shifts the numbers after it. That
// second entry is also the only one where the two scales differ.
INSTANTIATE_TEST_SUITE_P(Screens, HUDScreenTest,
                         testing::Values(HudScreen{900, 760, 1, 1}, HudScreen{1024, 768, 1, 2},
                                         HudScreen{1280, 720, 2, 2}, HudScreen{1366, 768, 2, 2},
                                         HudScreen{1920, 1080, 3, 3}));

// The happiness counter shows the keeper's happiness, and out of how much once the town has a quality at all.
// The yard's name over the day wheel is read anew when the player turns to German in the settings, and stays so
// once the settings are closed.
TEST_F(HUDPlayTest, ThePlacesNameTurnsToTheLanguageChosenInTheSettings) {
    StartNewGameAndLiftTheFade();
    PlacePlayerInTheYard();
    RunFor(0.5f);
    const Ref<Transform> banner = GUIElements::Instance()->GetWorldZoneWidget()->GetTransform()->Find("Banner");
    ASSERT_TRUE(banner && banner->GetSceneObject()->IsActiveInHierarchy()) << "the keeper stands in the yard";
    // The English name is checked first, so the German one at the end can only come from the
    // change of language.
    ASSERT_EQ(TextShownBy(banner->GetSceneObject()), "Temple Yard");
    MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
    RunFor(0.3f);
    // A single click has to lead from English straight to German, so this relies on the order in
    // which the settings list the languages.
    Click("Language/Next");
    RunFor(0.3f);
    ASSERT_EQ(GameSettings::Instance()->language, "de");
    MireUI::GetWindow<UIGameSettingsWindow>()->Close();
    RunFor(0.5f);
    ASSERT_TRUE(banner->GetSceneObject()->IsActiveInHierarchy()) << "the name stays over the day wheel";
    // Read from the same banner object as before, half a second after the settings have closed, so
    // the name was redrawn in place and closing the window did not put the old one back.
    EXPECT_EQ(TextShownBy(banner->GetSceneObject()), "Tempelhof");
    Screenshot("hud_places_name_in_german");
}

TEST_F(HUDPlayTest, TheHappinessCounterShowsTheTownsQualityOnceItHasOne) {
    StartNewGameAndLiftTheFade();
    const Ref<TextLabel> counter = Hud()->GetTransform()->Find("LeftUp/Happiness")->GetComponent<TextLabel>();
    const Ref<TownSystem> town = MainGame::Instance()->GetGameSave()->townSystem;
    // Compares only the end of the text, so whatever stands before the number does not matter. The
    // size is checked first because the subtraction is unsigned and would wrap round on a text
    // shorter than the ending.
    const auto shows = [&](std::string_view end) {
        const std::string text = counter->Text();
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    const struct {
        int quality;
        const char* ending;
    } cases[] = {{0, "0"}, {1, "0/1"}, {3, "0/3"}};
    for (const auto& [quality, ending] : cases) {
        town->SetQuality(quality);
        Step();
        EXPECT_TRUE(shows(ending)) << counter->Text() << " at quality " << quality;
        // The ending "0" alone would let "0/0" through, since that ends in 0 as well. This second
        // check asks that at quality 0 the counter shows no "out of" part.
        EXPECT_FALSE(quality == 0 && shows("/0")) << counter->Text();
    }
    Screenshot("hud-happiness-of-quality");
}

TEST_F(HUDPlayTest, TheDayWheelTurnsOneStepADayAndSnapsAWholeWeek) {
    StartNewGameAndLiftTheFade();
    const Ref<UIHUDWheel> wheel = Hud()->Wheel();
    const int today = wheel->LastAppliedWheelDay();
    // The slots before the turn, kept to compare with those after it.
    const List<int> slots = wheel->ElementSlotIndices();

    // From today to the next day is one slot of six, which is 60 degrees.
    wheel->OnNewDayStartedAnimated(today + 1);
    EXPECT_TRUE(wheel->IsDayWheelAnimating());
    RunFor(0.4f);
    EXPECT_TRUE(wheel->IsDayWheelAnimating()) << "one step of 60 degrees takes half a second";
    Screenshot("hud-wheel-turning");
    // Brings the time to 0.6 seconds, past the half second a step takes, while the 0.4 above fell
    // short of it.
    RunFor(0.2f);
    EXPECT_FALSE(wheel->IsDayWheelAnimating());
    // Adding 5 and taking the remainder by 6 goes one slot back without passing below zero: slot 3
    // becomes 2 and slot 0 becomes 5.
    for (int i = 0; i < slots.Count(); ++i) EXPECT_EQ(wheel->ElementSlotIndices()[i], (slots[i] + 5) % 6) << i;

    // The wheel stands at today + 1, so this is six days on. A week has six slots, so that is one
    // full round and the elements end where they are; only the day it remembers changes.
    wheel->OnNewDayStartedAnimated(today + 7);
    EXPECT_FALSE(wheel->IsDayWheelAnimating()) << "a whole week snaps";
    EXPECT_EQ(wheel->LastAppliedWheelDay(), today + 7);
    wheel->OnNewDayStartedAnimated(today + 7);
    EXPECT_FALSE(wheel->IsDayWheelAnimating()) << "the same day again only refreshes the centre";
}

TEST_F(HUDPlayTest, AReasonAllowedWhileTheMenuDeniesKeepsTheDataHidden) {
    StartNewGameAndLiftTheFade();
    const Ref<HUDData> fresh = New<HUDData>(MainGame::Instance()->GetGameSave());
    // The HUD shows only while no reason denies it. With the menu's at false, allowing the
    // cinematic one and handing over new data must not bring it up; allowing the menu's as well
    // does.
    Hud()->SetDisableState(HudStateType::MainMenu, false);
    Hud()->SetDisableState(HudStateType::Cinematic, true, fresh);
    EXPECT_FALSE(Hud()->GetSceneObject()->IsActiveSelf());
    Hud()->SetDisableState(HudStateType::MainMenu, true);
    EXPECT_TRUE(Hud()->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(Hud()->HotBar()->GetSceneObject()->IsActiveSelf(), true);
}

// A tutorial arrow and a work marker stay in view when their object is not: the arrow on the edge of the screen's
// central region, the marker on the screen's edge, both turned towards the object.
TEST_F(HUDPlayTest, AnOffScreenObjectsArrowAndWorkMarkerKeepToTheEdgeAndPointAtIt) {
    StartNewGameAndLiftTheFade();
    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    // Many trees may share the id, so the place picks out the one meant. The positions are floats,
    // hence a small distance and not equality.
    const Ref<WgoData> far = scene->wgoDataList.Find([](const Ref<WgoData>& record) {
        return record->id == "tree" && Vector3::Distance(record->Position(), {-5, 0, -2}) < 0.1f;
    });
    ASSERT_TRUE(far);
    // The oak lies well to the west. He stands on open grass, off the belt's log pallet, whose labels would push the
    // arrow on past the region's edge as any label there does.
    PlacePlayer("RuinedTemple", far->Position() + Vector3(20, 0, 3), "outdoor");
    RunFor(0.5f);
    // Makes sure the object really is off screen to the left, as the arrow and the marker are held
    // to the edge only in that case.
    ASSERT_LT(CameraSystem::WorldToScreenPoint(far->BubblePos()).x, 0) << "beyond the left edge";

    const Ref<UITutorialArrow> arrow = UITutorialArrow::Instance();
    arrow->Attach(far);
    WgoEvents::AddInteractionEvent(*far, "mend_work");
    Step(2);

    const Vector3 arrowAt = arrow->GetTransform()->LocalPosition();
    // The arrow's position is in its canvas's units, measured from the centre, so the width in
    // pixels is first divided by the scale. On a screen 1280 wide at scale 2 that is 640 units,
    // and the edge lies 640 / 6.6, about 97, to the left.
    const float regionHalfWidth = Screen::Width() / Canvas::ScaleFactorAt(*arrow) / 6.6f;
    EXPECT_NEAR(arrowAt.x, -regionHalfWidth, 0.01f) << "on the left edge of the central region";
    const float turn = arrow->GetTransform()->LocalEulerAngles().z;
    // DeltaAngle takes the shorter way round, so a turn given as -90 would match 270 too. The 15
    // degrees of play are needed because the keeper also stands 3 units off in z, so the oak is
    // not exactly to the left.
    EXPECT_NEAR(Math::DeltaAngle(turn, 270), 0, 15) << "pointing left, from the centre towards the object";

    List<Ref<UIMagnifyingGlassWidget>> markers;
    // The search may also return widgets that are not in use, so only those active in the
    // hierarchy count.
    for (const Ref<UIMagnifyingGlassWidget>& marker : Hud()->GetComponentsInChildren<UIMagnifyingGlassWidget>())
        if (marker->GetSceneObject()->IsActiveInHierarchy()) markers.Add(marker);
    ASSERT_EQ(markers.Count(), 1);
    const Ref<Sprite> pointer = markers.First()->GetTransform()->Find("Pointer")->GetComponent<Image>()->GetSprite();
    // The marker shows its direction by its choice of sprite, not by a turn of its own. The
    // sprites on either side of 270 are accepted as well, since the oak is not exactly to the
    // left.
    EXPECT_TRUE(pointer == Sprite::Find("ui_marker_pointer_240") || pointer == Sprite::Find("ui_marker_pointer_270") ||
                pointer == Sprite::Find("ui_marker_pointer_300"))
        << "pointing left";
    const Rect marker = markers.First()->GetRectTransform()->WorldRect();
    EXPECT_GE(marker.x, 0) << "whole on screen";
    EXPECT_LT(marker.Center().x, 120) << "at the left edge";
    Screenshot("hud-off-screen-pointers");

    WgoEvents::RemoveInteractionEvent(*far, "mend_work");
    arrow->UnAttach();
    Step();
    EXPECT_FALSE(markers.First()->GetSceneObject()->IsActiveInHierarchy()) << "the marker goes with the work";
}

TEST_F(HUDPlayTest, TheTutorialArrowIsKeptInThePlayersRecordUntilTheMenu) {
    StartNewGameAndLiftTheFade();
    const Ref<UITutorialArrow> arrow = UITutorialArrow::Instance();
    const Ref<GameSceneData> scene = MainGame::GetWorldData()->GetGameSceneDataById("RuinedTemple");
    ASSERT_TRUE(scene && !scene->wgoDataList.IsEmpty());
    const Ref<WgoData> target = scene->wgoDataList.First();

    arrow->Attach(target);
    Step();
    EXPECT_TRUE(arrow->GetSceneObject()->IsActiveSelf());
    // The record holds the target's id and not the object.
    EXPECT_EQ(MainGame::GetPlayerData()->tutorialArrowWgoId, target->UniqueId());
    // A tag that matches nothing leaves the arrow on the target it had.
    arrow->Attach("no object carries this tag");
    EXPECT_EQ(arrow->Target(), target);

    // Taken before leaving, so that the record of the game just left can still be read from the
    // menu.
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    ReturnToMenu();
    EXPECT_FALSE(arrow->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(player->tutorialArrowWgoId.IsEmpty());
}

// What happens while the screen is black, as on the way through a door, waits there to be read: the notes keep out
// of sight, their time stands still, and they are all there once the screen clears.
TEST_F(HUDPlayTest, TheNotesRaisedUnderTheBlackScreenWaitUntilItClears) {
    StartNewGameAndLiftTheFade();
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    fade->FadeInInstant(FadeFlag::Common);
    UINotificator::Instance()->ShowSimpleTextNotification("inventory_is_full");
    // The screen stays black for these six seconds, so a note whose time ran on would be gone by
    // the check below.
    RunFor(6);  // longer than a note stays
    const Ref<CanvasGroup> notes = UINotificator::Instance()->GetComponent<CanvasGroup>();
    EXPECT_EQ(notes->Alpha(), 0) << "nothing of the notes shows through the black";
    EXPECT_EQ(ShownNotices("inventory_is_full"), 1) << "the note waits under the black";

    fade->FadeOutInstant(FadeFlag::Common);
    // Nine seconds have passed since the note was raised, but only these three count against its
    // time, so it must still be there.
    RunFor(3);
    EXPECT_EQ(notes->Alpha(), 1);
    EXPECT_EQ(ShownNotices("inventory_is_full"), 1) << "the note has its time to be read";
}

// What the game reported last is not carried into the menu, nor into the game continued from it.
TEST_F(HUDPlayTest, LeavingForTheMenuTakesEveryNotificationAway) {
    StartNewGameAndLiftTheFade();
    const Ref<UINotificator> notificator = UINotificator::Instance();
    notificator->ShowSimpleTextNotification("inventory_is_full");
    notificator->HandleAddItems({New<Item>("wood", 1)});
    RunFor(0.5f);
    // The panels are held on to here because the notificator's own list is empty after the return;
    // each of them must have gone from sight as well.
    const List<Ref<UIBaseNotification>> panels = notificator->DisplayingItems();
    ASSERT_EQ(panels.Count(), 2);

    ReturnToMenu();
    EXPECT_TRUE(notificator->DisplayingItems().IsEmpty());
    for (const Ref<UIBaseNotification>& panel : panels) EXPECT_FALSE(panel->GetSceneObject()->IsActiveInHierarchy());

    // The next game tells of each new tech once, not once more for every game left before it.
    StartNewGameAndLiftTheFade();
    // Each report has to add exactly one panel in this second game. If the first game's handler
    // were still listening, the same call would add two.
    const std::function<void()> reports[] = {
        [] { KnowledgeSystem::OnTechRevealed("wood_basic"); },
        [] { KnowledgeSystem::OnTechUnlocked("stone_basic", false); },
    };
    for (const std::function<void()>& report : reports) {
        // Counted anew for each report, since the panel from the one before may still be showing.
        const int before = UINotificator::Instance()->DisplayingItems().Count();
        report();
        RunFor(0.5f);
        EXPECT_EQ(UINotificator::Instance()->DisplayingItems().Count(), before + 1);
    }
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(HUDPlayTest, TheSlotPickerPinsTheItemToTheChosenSlotByItsKey) {
    StartNewGameAndLiftTheFade();
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // The item starts out pinned at index 3, so the choice below has to move it and not just add
    // it.
    player->SetHotBarItemAtIndex("carrot:1", 3);
    const Ref<UIHotBarSelectionWindow> picker = MireUI::GetWindow<UIHotBarSelectionWindow>();
    picker->Open(New<UIHotBarSelectionWindowData>(MainGame::Instance()->GetGameSave(), New<Item>("carrot:1")));
    Step();
    EXPECT_FALSE(Hud()->HotBar()->GetSceneObject()->IsActiveSelf()) << "the HUD's bar gives way to the window";
    Screenshot("hot-bar-picker");
    // The keys count from 1 and the slots from 0, so key 2 pins to index 1. The choice also closes
    // the window.
    PressKey(KeyCode::Alpha2);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(player->pinnedItems[1], "carrot:1");
    EXPECT_EQ(player->pinnedItems[3], "") << "an item is pinned once";
}

// The pad's bar has no number keys to show: each slot carries its d-pad direction instead, as the bindings give it.
TEST_F(HUDPlayTest, ThePadsHotBarMarksEachSlotWithItsDpadDirection) {
    StartNewGameAndLiftTheFade();
    MainGame::GetPlayerData()->SetHotBarItemAtIndex("carrot:1", 0);
    // A nudge of the stick turns the interface to the pad, and letting go at once keeps the player
    // from walking on. The pad's layout stays after the stick is back at rest.
    MoveLeftStick({0.5f, 0});
    MoveLeftStick({});
    RunFor(0.3f);
    const Ref<Transform> slots = Hud()->HotBar()->GetTransform()->Find("Gamepad");
    ASSERT_TRUE(slots && slots->GetSceneObject()->IsActiveInHierarchy());
    // In the order of the slots, clockwise from up, so slot 0 is the d-pad's up and slot 3 its
    // left.
    const char* directions[] = {"pad_up", "pad_right", "pad_down", "pad_left"};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const Ref<Transform> key = slots->GetChild(slot)->Find("Key");
        ASSERT_TRUE(key && key->GetSceneObject()->IsActiveInHierarchy());
        // Looks for the direction's name inside the text, as the label may hold other marks around
        // it.
        EXPECT_NE(key->GetComponent<TextLabel>()->Text().find(directions[slot]), std::string::npos)
            << key->GetComponent<TextLabel>()->Text();
    }
    Screenshot("hot-bar-pad");
}

// Where an element of the interface lies on the screen.
Rect OnScreen(const Ref<Transform>& element) { return RectTransform::Of(element->GetSceneObject())->WorldRect(); }

TEST_F(HUDPlayTest, TheSavingSignKeepsClearOfWhatTheCornerHoldsWithAPadAndInAFight) {
    StartNewGameAndLiftTheFade();
    MoveLeftStick({0.5f, 0});
    MoveLeftStick({});
    // Has its counterpart in OnSaveWriteEnded at the end of the test; both corners are checked
    // between the two.
    SaveSystem::TriggerOnSaveStartEvent(true);
    Step();
    const Rect sign = OnScreen(MireUI::Get<UISaveOverlay>()->GetTransform()->Find("Sign"));
    // The hot bar is one object that moves between holders. If it still hung under the keyboard's,
    // the overlap check would be measuring the wrong corner.
    ASSERT_EQ(Hud()->HotBar()->GetTransform()->Parent(), Hud()->GetTransform()->Find("HotBarGamepad"));
    EXPECT_FALSE(sign.Overlaps(OnScreen(Hud()->HotBar()->GetTransform()))) << "the pad's hot bar";

    Hud()->SetMode(HUDMode::Fight);
    Step();
    const Ref<UIFightingControlsWidget> controls = Hud()->GetComponentInChildren<UIFightingControlsWidget>();
    ASSERT_TRUE(controls);
    EXPECT_FALSE(sign.Overlaps(OnScreen(controls->GetTransform()))) << "the fight's controls";
    SaveSystem::OnSaveWriteEnded();
    // Back to the common mode, so the fight's layout does not outlast the test.
    Hud()->SetMode(HUDMode::Common);
}

TEST_F(HUDPlayTest, AFightSwapsTheTopGroupsForTheSquadsAndTheControlsWhichShowAFreePoseWithOnlyAnAxe) {
    StartNewGameAndLiftTheFade();
    const Ref<Transform> fight = Hud()->GetTransform()->Find("Fight");
    const Ref<SceneObject> squads = fight->Find("Squads")->GetSceneObject();
    // The handle is kept because the panel moves to another holder when the pad is used; this path
    // no longer leads to it then, but the reference does.
    const Ref<Transform> panel = fight->Find("ControlsMouse/Controls");
    const Ref<SceneObject> topLeft = Hud()->GetTransform()->Find("LeftUp")->GetSceneObject();
    EXPECT_FALSE(squads->IsActiveSelf()) << "outside a fight";
    EXPECT_FALSE(panel->GetSceneObject()->IsActiveSelf()) << "outside a fight";

    Hud()->SetMode(HUDMode::Fight);
    Step();
    EXPECT_FALSE(topLeft->IsActiveSelf());
    EXPECT_FALSE(Hud()->GetTransform()->Find("RightUp")->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(squads->IsActiveSelf());
    ASSERT_TRUE(panel->GetSceneObject()->IsActiveSelf());
    const Ref<UIFightingControlsWidget> controls = panel->GetComponent<UIFightingControlsWidget>();
    EXPECT_FALSE(controls->CanChangeWeapon()) << "the player starts with an axe only";
    EXPECT_FALSE(controls->IsPlayerInFocus());
    EXPECT_EQ(controls->FocusedDirection(), Direction::None);
    // The parts that need a second weapon, or a direction in focus, are hidden; the player has
    // neither here.
    for (const char* hidden :
         {"Change", "Pose/Down", "Pose/Up", "Pose/Left", "Pose/Right", "Pose/Glow", "Pose/Selection"})
        EXPECT_FALSE(panel->Find(hidden)->GetSceneObject()->IsActiveSelf()) << hidden;
    EXPECT_EQ(panel->Find("Pose/Figure")->GetComponent<Image>()->GetSprite(), Sprite::Find("ui_fight_pose_free"));
    for (const char* tip : {"Pose/Tip", "Active/Tip", "Change/Tip"}) {
        const std::string text = panel->Find(tip)->GetComponent<TextLabel>()->Text();
        // Asking for more than one character rules out a text that is only the space. The tips are
        // filled in even while they are hidden, as the next check shows for one of them.
        EXPECT_TRUE(text.size() > 1 && text.back() == ' ') << tip << " shows its key with a space after it: " << text;
    }
    EXPECT_FALSE(panel->Find("Pose/Tip")->GetSceneObject()->IsActiveSelf()) << "key tips are for the pad";
    Screenshot("hud-fight");

    MoveLeftStick({0.5f, 0});
    MoveLeftStick({});
    // The controls are not drawn twice: the same panel is hung under the pad's holder.
    EXPECT_EQ(panel->Parent(), fight->Find("ControlsGamepad"));
    EXPECT_TRUE(panel->Find("Pose/Tip")->GetSceneObject()->IsActiveSelf());
    Screenshot("hud-fight-pad");

    Hud()->SetMode(HUDMode::Common);
    EXPECT_TRUE(topLeft->IsActiveSelf());
    EXPECT_TRUE(Hud()->GetTransform()->Find("RightUp")->GetSceneObject()->IsActiveSelf()) << "the day wheel is back";
    EXPECT_FALSE(squads->IsActiveSelf());
    EXPECT_FALSE(panel->GetSceneObject()->IsActiveSelf());
}

TEST_F(HUDPlayTest, ASquadShowsEachFightersHealthAndFollowsItsHitsUntilHidden) {
    StartNewGameAndLiftTheFade();
    const Ref<AlliesSpawn> spawn = New<SceneObject>("Spawn")->AddComponent<AlliesSpawn>();
    const auto fighterWithHealth = [](int max, int hp) {
        const Ref<WgoData> fighter = New<WgoData>("pedlar", Vector3());
        fighter->SetHpComponent(New<HPComponent>(max, hp));
        return fighter;
    };
    // The gap in the middle checks that a missing fighter is passed over without ending the list.
    spawn->fighters = {fighterWithHealth(10, 6), nullptr, fighterWithHealth(20, 20)};
    const Ref<UISquadHudWidget> squad =
        UITemplatesPooler::Instance()->GetElementFromPool<UISquadHudWidget>(Hud()->GetRectTransform());
    ASSERT_TRUE(squad);
    squad->Draw(New<UISquadHudWidgetData>(spawn, nullptr));

    ASSERT_EQ(squad->DrawnElements().Count(), 2) << "a missing fighter gets no entry";
    // Entries are numbered as drawn, not as in the spawn: entry 1 is the third fighter, because
    // the empty place gets none.
    const auto healthOf = [&](int entry) {
        return Ref<UISquadHudElementWidget>(squad->DrawnElements()[entry])
            ->GetTransform()
            ->Find("Health")
            ->GetComponent<Slider>();
    };
    // The bar holds the health itself and not a share of it: 6 out of 10, not 0.6.
    EXPECT_EQ(healthOf(0)->Value(), 6);
    EXPECT_EQ(healthOf(0)->MaxValue(), 10);
    EXPECT_EQ(healthOf(1)->Value(), 20);
    EXPECT_FALSE(squad->GetTransform()->Find("Banner")->GetSceneObject()->IsActiveSelf()) << "no banner for slot -1";
    Screenshot("squad-hud");

    spawn->fighters[0]->HpComponent()->ApplyDamage(4);
    // Six less four. No frame runs in between, so the bar is set by the hit itself and not by a
    // redraw.
    EXPECT_EQ(healthOf(0)->Value(), 2) << "the bar follows the hit";

    // Hiding empties the list of entries, so healthOf could not reach this bar afterwards.
    const Ref<Slider> firstBar = healthOf(0);
    squad->Hide();
    EXPECT_TRUE(squad->DrawnElements().IsEmpty());
    // The fighter is now at 1 while the bar still reads 2, so the entry has let go of him. That
    // matters for a widget taken from a pool, which may be drawn again for another squad.
    spawn->fighters[0]->HpComponent()->ApplyDamage(1);
    EXPECT_EQ(firstBar->Value(), 2) << "a hidden entry no longer listens";
}

}  // namespace
}  // namespace hollowmere

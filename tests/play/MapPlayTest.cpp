/*
 * Plays the world map in a running game and checks what its page and its travel window show and
 * do. Tests drive it by key, pointer, pad or a direct call, let the game run on, then read the
 * page's state and, for edges and names, the pixels of a screenshot. The fixtures build on each
 * other: the first reads milestones, the next adds a screen size and language as a parameter, and
 * the later ones measure the rim and the names. The map is shut in a new game, so a test must
 * first read a milestone or unlock the character window's map tab. Layout is read only after the
 * game has stepped, since positions move with the pan.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/town/MapZone.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/ui/windows/character/map/MapVirtualCursor.h"
#include "game/ui/windows/character/map/UIMapActivityIconHint.h"
#include "game/ui/windows/character/map/UIMapActivityIcons.h"
#include "game/ui/windows/character/map/UIMapZone.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/PlayLanguage.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The world map: the character window's page, and the window a milestone opens to travel to another one.
class MapPlayTest : public YardPlayTest {
protected:
    static Ref<UIMapWindow> MapWindow() { return MireUI::GetWindow<UIMapWindow>(); }
    static Ref<WgoData> Milestone(std::string_view id) { return MainGame::GetWorldData()->GetWgoData(id); }

    // Walks up to the milestone and reads it, which opens the map at it.
    Ref<MapPageWidget> ReadMilestone(std::string_view id) {
        const Ref<WgoData> stone = Milestone(id);
        // He is set down a little short of the stone and walks the rest, because E reads only what
        // the keeper has under interaction. The wait ends as soon as something is, and only then
        // is the key let go and E pressed.
        player->SetPosition(stone->Position() + Vector3(0, 0, -1.2f), true, true);
        RunFor(0.4f);
        HoldKey(KeyCode::W);
        RunUntil([&] { return player->GetPlayerInteractionComponent()->HasWgoUnderInteraction(); }, 2);
        ReleaseKey(KeyCode::W);
        PressKey(KeyCode::E);
        RunUntil([] { return MapWindow()->IsShown(); }, 3);
        RunFor(0.2f);
        return MapWindow()->MapPageWidget();
    }

    // Gives null for a milestone the page made no marker for, instead of indexing a missing key. A
    // test that goes on to use the marker therefore checks it first.
    static Ref<UIMapMilestone> Marker(const Ref<MapPageWidget>& page, std::string_view id) {
        const auto& markers = page->CreatedMilestones();
        return markers.Contains(id) ? Ref<UIMapMilestone>(markers[id]) : nullptr;
    }

    float DistanceTo(std::string_view milestoneId) const {
        return Vector3::Distance(player->GetTransform()->Position(), Milestone(milestoneId)->Position());
    }
};

TEST_F(MapPlayTest, BeforeAMilestoneIsReadTheMapKeySaysWhatOpensTheMap) {
    // Counts only the notices on the screen that carry this key. Notifications of another kind
    // come out of the cast as null and are passed over, so an unrelated message does not upset the
    // count of one.
    const auto mapNotices = [] {
        int count = 0;
        for (const Ref<UIBaseNotification>& shown : UINotificator::Instance()->DisplayingItems()) {
            const Ref<UISimpleTextNotification> text = As<UISimpleTextNotification>(shown);
            if (text && text->LocalizationKey() == "notice_map_locked") ++count;
        }
        return count;
    };
    PressKey(KeyCode::M);
    RunFor(0.3f);
    EXPECT_FALSE(MireUI::GetWindow<CharacterWindow>()->IsShown()) << "the map is still shut";
    EXPECT_EQ(mapNotices(), 1);
    Screenshot("map_key_before_a_milestone");

    // The same game then reads a stone, which shows that the key was refused for want of a
    // milestone and not because the map cannot open at all.
    ReadMilestone("milestone_yard");
    EXPECT_TRUE(MapWindow()->IsShown());
}

TEST_F(MapPlayTest, TheCharacterWindowsMapShowsTheKeeperAndCloudsOverTheHalfHeHasNotWalked) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    // The next check means something only while the tab is locked, so the test stops here if a new
    // game ever starts with the map open.
    ASSERT_TRUE(knowledge->IsCharTabLocked(CharPage::Map)) << "a new game keeps the map shut";
    RunFor(0.5f);
    EXPECT_TRUE(knowledge->knownMapZones.IsEmpty()) << "nothing is learnt while the map is shut";
    knowledge->UnlockCharTab(CharPage::Map);
    // The walk comes after the unlocking, because zones are not learnt before it. It stays in the
    // yard, so one zone becomes known and the other does not, and the cloud checks below rest on
    // that difference.
    HoldKey(KeyCode::S);
    RunFor(0.4f);
    ReleaseKey(KeyCode::S);
    EXPECT_TRUE(knowledge->knownMapZones.Contains("temple_grounds")) << "walking in the yard makes it known";
    EXPECT_FALSE(knowledge->knownMapZones.Contains("quarry_fields"));

    PressKey(KeyCode::M);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    const Ref<MapPageWidget> page = window->GetComponentInChildren<MapPageWidget>();
    ASSERT_TRUE(page && page->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_TRUE(page->PlayerIcon()->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(page->Zones()["temple_grounds"]->CountsAsHidden());
    EXPECT_TRUE(page->Zones()["quarry_fields"]->CountsAsHidden());
    ASSERT_TRUE(Marker(page, "milestone_yard"));
    EXPECT_FALSE(Marker(page, "milestone_yard")->IsInteractable()) << "nothing can be pressed in the character window";
    Screenshot("map-page");

    // The content moves against the view: to show more of the east it slides west, so its x gets
    // smaller.
    const Vector2 before = page->MapContent()->AnchoredPosition();
    HoldKey(KeyCode::D);
    RunFor(0.5f);
    ReleaseKey(KeyCode::D);
    EXPECT_LT(page->MapContent()->AnchoredPosition().x, before.x) << "pushing right brings the east into view";
    // A position that its own clamp leaves unchanged lies within the bounds, so the pan has not
    // run past the map's edge.
    EXPECT_EQ(page->MapContent()->AnchoredPosition(),
              page->ClampContentAnchoredPosition(page->MapContent()->AnchoredPosition()));
}

TEST_F(MapPlayTest, AtAMilestoneAClickOnAnotherLitOneTakesTheKeeperThere) {
    // The destination is lit by setting its value, without a visit. The yard's stone is left
    // alone, so the value of 1 checked further down can only come from reading it.
    Milestone("milestone_east")->SetGameRes("activated_milestone", 1);
    const Ref<MapPageWidget> page = ReadMilestone("milestone_yard");
    ASSERT_TRUE(MapWindow()->IsShown());
    EXPECT_EQ(Milestone("milestone_yard")->GetGameRes("activated_milestone"), 1) << "reading lights the milestone";
    const Ref<UIMapMilestone> here = Marker(page, "milestone_yard");
    const Ref<UIMapMilestone> there = Marker(page, "milestone_east");
    ASSERT_TRUE(here && there);
    EXPECT_TRUE(here->IsActivatedShown());
    EXPECT_FALSE(here->IsInteractable()) << "the milestone the map was opened at cannot be pressed";
    EXPECT_TRUE(there->IsInteractable());
    Screenshot("map-window");

    // The handlers are called directly to give orders of events that a pointer seldom produces: a
    // leave with no enter before it, then a leave of one marker while another is selected.
    page->OnExitMapMilestone(there);
    EXPECT_FALSE(page->CurrentSelected()) << "leaving a milestone while none is selected changes nothing";
    page->OnEnterMapMilestone(there);
    page->OnExitMapMilestone(here);
    // Selection and frame are separate states: after this stray leave the marker is still the
    // selected one, though its frame is hidden.
    EXPECT_EQ(page->CurrentSelected(), there) << "leaving another milestone keeps the selection";
    EXPECT_FALSE(there->IsSelectionShown()) << "but its frame goes";
    page->OnExitMapMilestone(there);

    there->OnClick();
    // No time passes between the click and this check, so the window has to be closed by the click
    // itself and not some frames later.
    EXPECT_FALSE(MapWindow()->IsShown()) << "the window closes before the journey";
    // Arrival is judged by distance, as the keeper need not stand on the stone itself. Control is
    // checked a while later, so that the journey has time to end.
    RunUntil([&] { return DistanceTo("milestone_east") < 1.5f; }, 6);
    RunFor(1);
    EXPECT_TRUE(player->IsControlsEnabled());
}

TEST_F(MapPlayTest, ByPadTheCursorCatchesOnALitMilestoneAndSelectTravelsThere) {
    Milestone("milestone_east")->SetGameRes("activated_milestone", 1);
    const Ref<MapPageWidget> page = ReadMilestone("milestone_yard");
    // The pad is connected while the map is already open, so the cursor has to appear on a page
    // that was opened by the keyboard.
    ConnectPad();
    RunFor(0.1f);
    const Ref<MapVirtualCursor> cursor = page->VirtualCursor();
    ASSERT_TRUE(cursor && cursor->GetSceneObject()->IsActiveInHierarchy()) << "the cursor shows with a pad";
    // Pressed before the stick has moved the cursor anywhere, to show that the button alone
    // neither travels nor closes the window.
    PressButton(PadButton::South);
    EXPECT_TRUE(MapWindow()->IsShown()) << "Select over no milestone does nothing";

    const Ref<UIMapMilestone> there = Marker(page, "milestone_east");
    const Vector3 goal = there->GetTransform()->Position();
    // Steers afresh at each poll, from where the cursor is now to the marker. Farther than 2 units
    // away the stick is pushed fully: a way of (3, 4) has a square of 25 and gives (0.6, 0.8).
    // Nearer, as at (1, 1) with a square of 2, it is let go, so that the cursor does not shoot
    // past.
    RunUntil(
        [&] {
            const Vector3 at = cursor->GetTransform()->Position();
            const Vector2 way{goal.x - at.x, goal.y - at.y};
            MoveLeftStick(way.SqrMagnitude() > 4 ? way.Normalized() : Vector2());
            return page->CurrentSelected() == there;
        },
        8);
    // The loop may end with the stick still tilted, because it sets the stick before it looks at
    // the selection. Left so, the stick would go on pushing the cursor while the snap is checked.
    MoveLeftStick({});
    RunFor(0.4f);
    EXPECT_EQ(cursor->SnapTarget(), there->NavigationRect()) << "the frame snaps onto the milestone";
    EXPECT_TRUE(there->IsSelectionShown());
    Screenshot("map-window-pad");

    PressButton(PadButton::South);
    EXPECT_FALSE(MapWindow()->IsShown());
    RunUntil([&] { return DistanceTo("milestone_east") < 1.5f; }, 6);
}

// The keys alone: the first arrow lights the one lit milestone the keeper can travel to, the map holds still under
// the arrows instead of panning, and Return takes him there.
TEST_F(MapPlayTest, ByTheKeysAnArrowLightsAMilestoneToTravelToAndReturnTakesTheKeeperThere) {
    Milestone("milestone_east")->SetGameRes("activated_milestone", 1);
    const Ref<MapPageWidget> page = ReadMilestone("milestone_yard");
    const Ref<UIMapMilestone> there = Marker(page, "milestone_east");
    ASSERT_TRUE(there);
    // Nothing is selected yet, so the selection found below is the arrow's doing.
    EXPECT_FALSE(page->CurrentSelected());

    PressKey(KeyCode::RightArrow);
    RunFor(0.2f);
    EXPECT_EQ(page->CurrentSelected(), there);
    EXPECT_TRUE(there->IsSelectionShown());
    // The position is taken after the first arrow has had its effect, so any later difference
    // would come from holding the other arrow. The exact comparison allows no drift at all.
    const Vector2 shown = page->MapContent()->AnchoredPosition();
    HoldKey(KeyCode::LeftArrow);
    RunFor(0.5f);
    ReleaseKey(KeyCode::LeftArrow);
    EXPECT_EQ(page->MapContent()->AnchoredPosition(), shown) << "the arrows walk the milestones, not the map";
    EXPECT_EQ(page->CurrentSelected(), there) << "nothing else lies that way to travel to";
    Screenshot("map-window-keys");

    PressKey(KeyCode::Return);
    EXPECT_FALSE(MapWindow()->IsShown());
    RunUntil([&] { return DistanceTo("milestone_east") < 1.5f; }, 6);
    RunFor(1);
    EXPECT_TRUE(player->IsControlsEnabled());
}

TEST_F(MapPlayTest, HoveringTheDayIconOfTheVillageShowsItsQualityAndLeavingHidesIt) {
    const Ref<MapPageWidget> page = ReadMilestone("milestone_yard");
    Progression::Knowledge()->knownMapZones.Add("quarry_fields");
    // The zone became known after the map was opened, so the window is opened again, at the same
    // milestone, to show the page with it.
    MapWindow()->Open(New<MapPageWidgetData>(MainGame::Instance()->GetGameSave(), true, "milestone_yard"));
    RunFor(0.2f);
    Hover("Days/Lust");
    // Hints that are not shown may sit on inactive objects, so the search includes those and then
    // picks out the one that says it is shown.
    const List<Ref<UIMapActivityIconHint>> hints =
        page->GetComponentsInChildren<UIMapActivityIconHint>(Inactive::Include);
    const Ref<UIMapActivityIconHint> shown =
        hints.Find([](const Ref<UIMapActivityIconHint>& each) { return each->IsShown(); });
    ASSERT_TRUE(shown) << "the village's icon shows its hint";
    EXPECT_FALSE(shown->Label()->Text().empty());
    ASSERT_TRUE(shown->TitleLabel()->GetSceneObject()->IsActiveSelf()) << "the bare figure is said in words";
    EXPECT_EQ(shown->TitleLabel()->Text(), MireLoc::L("ui_map_day_title_lust"));
    Screenshot("map-day-icon-hint");
    // The pointer only moves onto the close button and does not press it, so the hint has to go
    // because the icon was left and not because the window closed.
    Hover("Frame/Header/Close");
    EXPECT_FALSE(shown->IsShown());
}

// The meadow's fight waits from the first day: the map marks it, its hint tells how many squads it asks for, and the
// mark goes once the fight is won.
TEST_F(MapPlayTest, TheMeadowsFightIsMarkedUntilItIsWonAndItsHintTellsTheSquadsItAsks) {
    const Ref<MapPageWidget> page = ReadMilestone("milestone_yard");
    const Ref<SceneObject> marker = FindShown("Fights/icon_A1_1");
    ASSERT_TRUE(marker) << "the meadow is marked on the map";
    Hover("Fights/icon_A1_1");
    const Ref<UIMapActivityIconHint> hint = marker->GetComponentInChildren<UIMapActivityIconHint>(Inactive::Include);
    ASSERT_TRUE(hint && hint->IsShown()) << "its hint shows";
    // Only the figure is looked for, so the words around it may change. The whole text is printed
    // if the figure is missing.
    EXPECT_NE(hint->Label()->Text().find('2'), std::string::npos) << hint->Label()->Text();
    Screenshot("map-fight-meadow");

    // The quest is completed through an expression instead of playing the fight, and the map is
    // opened again so that its marks are drawn up from the changed game.
    New<MireExpression>("CompleteQuest(\"hold_the_meadow\")")->Evaluate();
    MapWindow()->Open(New<MapPageWidgetData>(MainGame::Instance()->GetGameSave(), true, "milestone_yard"));
    RunFor(0.2f);
    EXPECT_FALSE(FindShown("Fights/icon_A1_1")) << "a held meadow is no longer marked";
}

// The flag of a fight is a bare figure under the barracks' sign: its hint, under the real pointer, also says which
// fight it is and what the figure counts.
TEST_F(MapPlayTest, TheFlagOfAFightSaysWhichFightItIsAndWhatItsFigureCounts) {
    Progression::Knowledge()->UnlockCharTab(CharPage::Map);
    PressKey(KeyCode::M);
    RunFor(0.3f);
    const Ref<SceneObject> flag = FindShown("Fights/icon_A1_1");
    ASSERT_TRUE(flag);
    // Pans the map north before the flag is pointed at. The flag moves with the content, so its
    // place on the screen is worked out only after the key is released.
    HoldKey(KeyCode::W);
    RunFor(0.6f);
    ReleaseKey(KeyCode::W);
    MoveMouse(CenterOnScreen(flag->GetComponent<RectTransform>()));
    Step(2);
    const Ref<UIMapActivityIconHint> hint = flag->GetComponentInChildren<UIMapActivityIconHint>(Inactive::Include);
    ASSERT_TRUE(hint && hint->IsShown()) << "the flag under the pointer shows its hint";
    ASSERT_TRUE(hint->TitleLabel() && hint->TitleLabel()->GetSceneObject()->IsActiveSelf());
    // The expected title is put together as the game words it: the fight's own localized name is
    // filled into the title's text, so the check holds in whatever language is played.
    EXPECT_EQ(hint->TitleLabel()->Text(), MireLoc::L("ui_map_fight_title", MireLoc::L("fight_A1_1")));
    Screenshot("map-page-fight-flag-hint");
}

// One run's screen size and language. A value written with only two numbers, such as {1024, 768},
// plays in English.
struct MapScreen {
    int width;
    int height;
    PlayLanguage language = PlayLanguage::English;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// MapScreen. It makes a failing parameter read as a size and a language; without it the struct
// would be printed as raw bytes.
void PrintTo(const MapScreen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height << " " << LanguageIdOf(screen.language);
}

// Adds the parameter to the map's fixture. The fixtures derived from it inherit GetParam, but each
// one still needs its own instantiation at the end of the file for its tests to run.
class MapScreenTest : public MapPlayTest, public testing::WithParamInterface<MapScreen> {};

// Opened on the keeper, the map scrolls some of its icons to the edge of the view or past it; a hint stays inside the
// map that is shown, clear of the window's title bar and tabs, or is not shown at all; its words stay inside it.
TEST_P(MapScreenTest, AnIconsHintStaysInsideTheVisibleMap) {
    // Size and language are set before the window opens, so the page is laid out for them from the
    // start.
    ApplyScreenSize(GetParam().width, GetParam().height);
    PlayIn(GetParam().language);
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    knowledge->UnlockCharTab(CharPage::Map);
    for (const char* day : {"day_gluttony", "day_wrath", "day_lust", "day_pride", "day_sloth", "day_envy"})
        knowledge->UnlockMapDayIcon(day);
    PressKey(KeyCode::M);
    RunFor(0.3f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    // Brings the layout up to date before the rectangles are read. They are read once, because the
    // viewport, the title bar and the tabs stay put while the pointer goes from icon to icon.
    Canvas::ForceUpdateCanvases();
    const Rect visibleMap = RectTransform::Of(FindShown("Scroll/Viewport"))->WorldRect();
    const Rect titleBar = RectTransform::Of(FindShown("Frame/Header"))->WorldRect();
    const Rect tabs = RectTransform::Of(FindShown("Frame/TabsRow"))->WorldRect();

    int shownHints = 0;
    for (const Ref<UIMapDayActivityIcon>& icon : window->GetComponentsInChildren<UIMapDayActivityIcon>()) {
        const Ref<UIMapActivityIconHint> hint = icon->GetComponentInChildren<UIMapActivityIconHint>(Inactive::Include);
        // The pointer goes to the icon's center even where that lies outside the view. Such an
        // icon may show no hint, which is allowed, and the loop skips it.
        MoveMouse(RectTransform::Of(icon->GetSceneObject())->WorldRect().Center());
        Step(2);
        if (!hint || !hint->IsShown()) continue;
        ++shownHints;
        const Rect bubble = RectTransform::Of(hint->GetSceneObject())->WorldRect();
        const std::string name = icon->GetSceneObject()->Name();
        EXPECT_TRUE(bubble.XMin() >= visibleMap.XMin() && bubble.XMax() <= visibleMap.XMax() &&
                    bubble.YMin() >= visibleMap.YMin() && bubble.YMax() <= visibleMap.YMax())
            << name << ": " << bubble.x << ", " << bubble.y << ", " << bubble.width << " x " << bubble.height;
        EXPECT_FALSE(bubble.Overlaps(titleBar)) << name;
        EXPECT_FALSE(bubble.Overlaps(tabs)) << name;
        for (const Ref<TextLabel>& words : hint->GetComponentsInChildren<TextLabel>()) {
            // The text's size is in the label's own units and the bubble's in world units, so the
            // width is transformed first. A text 120 wide at a scale of 1.5 takes up 180 and fits
            // a bubble of 200. The absolute value guards against a negative result from the
            // transform.
            const float written = RectTransform::Of(words)->TransformVector({words->RenderedSize().x, 0, 0}).x;
            EXPECT_LE(Math::Abs(written), bubble.width) << name << ": \"" << words->Text() << "\" runs out";
        }
        EXPECT_TRUE(hint->TitleLabel()->IsActiveAndEnabled()) << name << ": its figures are said in words";
        EXPECT_FALSE(hint->Label()->Text().empty()) << name << ": a hint with no figures";
        if (name == "Wrath") Screenshot(Format("map_wrath_hint_{0}x{1}", GetParam().width, GetParam().height));
    }
    // Hidden hints are skipped above, so without this count the test would pass on a map that
    // showed none. At least two have to be seen.
    EXPECT_GT(shownHints, 1);
}

// The map page panned as far as it goes, with every zone walked so that no cloud hides the picture's edge.
class MapEdgeTest : public MapScreenTest {
protected:
    enum class Edge { North, South, West, East };

    // Opens the character window's map with both halves known. The zones are added before the key
    // is pressed, so the page opens without their clouds. Gives null if the window did not open,
    // which callers check before using the page.
    Ref<MapPageWidget> OpenTheWholeMap() {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        knowledge->UnlockCharTab(CharPage::Map);
        knowledge->knownMapZones.Add("temple_grounds");
        knowledge->knownMapZones.Add("quarry_fields");
        PressKey(KeyCode::M);
        RunFor(0.3f);
        const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
        return window->IsShown() ? window->GetComponentInChildren<MapPageWidget>() : nullptr;
    }

    static Rect View() { return RectTransform::Of(FindShown("Scroll/Viewport"))->WorldRect(); }

    // How much of the view's outermost line of pixels on that edge is the cream of a parchment rim.
    float RimShareAt(Edge edge, const std::string& name) {
        constexpr Color32 PARCHMENT{220, 199, 156, 255};
        // The layout is settled before the picture is taken, so that the view's rectangle and the
        // pixels belong together.
        Canvas::ForceUpdateCanvases();
        const Picture picture = Screenshot(name);
        const Rect view = View();
        const bool alongX = edge == Edge::North || edge == Edge::South;
        // Y grows to the north, and a maximum lies just past the last pixel, so one is taken off
        // there. A view from 100 to 700 has its north line at 699 and its south line at 100.
        int line = 0;
        if (edge == Edge::North) line = Math::ToInt(view.YMax()) - 1;
        if (edge == Edge::South) line = Math::ToInt(view.YMin());
        if (edge == Edge::West) line = Math::ToInt(view.XMin());
        if (edge == Edge::East) line = Math::ToInt(view.XMax()) - 1;
        const int from = Math::ToInt(alongX ? view.XMin() : view.YMin());
        const int to = Math::ToInt(alongX ? view.XMax() : view.YMax());
        int rim = 0;
        for (int along = from; along < to; ++along) {
            const Color32 pixel = alongX ? picture.At(along, line) : picture.At(line, along);
            // Only the exact color counts, so ink or land close to it in tone is not taken for the
            // rim.
            if (pixel.r == PARCHMENT.r && pixel.g == PARCHMENT.g && pixel.b == PARCHMENT.b) ++rim;
        }
        // A share and not a count, so that one limit serves all screen sizes: 30 rim pixels on a
        // line of 1200 give 0.025, under the tests' limit of 0.05. An empty line gives 0 instead
        // of dividing by zero.
        return to > from ? static_cast<float>(rim) / static_cast<float>(to - from) : 0;
    }

    // The size is part of the name, as in map_edge_north_800x600, so that runs at different sizes
    // do not write over each other's pictures.
    std::string ShotName(const char* what) const {
        return Format("map_edge_{0}_{1}x{2}", what, GetParam().width, GetParam().height);
    }
};

// Panned by the keys to each edge, the view ends where the map does: no strip of the picture's parchment rim shows.
TEST_P(MapEdgeTest, PannedByTheKeysToEachEdgeTheViewEndsAtTheMapsEdge) {
    ApplyScreenSize(GetParam().width, GetParam().height);
    const Ref<MapPageWidget> page = OpenTheWholeMap();
    ASSERT_TRUE(page);
    struct Push {
        KeyCode key;
        Edge edge;
        Vector2 way;  // the way the push brings the land into view
        const char* name;
    };
    const Push pushes[] = {{KeyCode::W, Edge::North, {0, 1}, "north"},
                           {KeyCode::A, Edge::West, {-1, 0}, "west"},
                           {KeyCode::S, Edge::South, {0, -1}, "south"},
                           {KeyCode::D, Edge::East, {1, 0}, "east"}};
    // The map is not brought back between pushes, so each starts where the last one ended: the
    // west edge, for example, is reached with the view still in the north.
    for (const Push& push : pushes) {
        SCOPED_TRACE(push.name);
        HoldKey(push.key);
        RunFor(2);
        ReleaseKey(push.key);
        const Vector2 at = page->MapContent()->AnchoredPosition();
        // Asks for 1000 units more the same way, with a minus because the content moves against
        // the view. For the east, (-300, 40) would become (-1300, 40), and only at the limit does
        // the clamp give (-300, 40) back. Without this, the rim check would pass on a map that had
        // never reached its edge.
        ASSERT_EQ(page->ClampContentAnchoredPosition(at - push.way * 1000), at)
            << "the keys pan the map as far as it goes";
        EXPECT_LT(RimShareAt(push.edge, ShotName(push.name)), 0.05f);
    }
}

// Dragged down and turned up on the wheel, the map stops at its north edge, not at the rim around it.
TEST_P(MapEdgeTest, DraggedOrTurnedToTheNorthTheViewEndsAtTheMapsEdge) {
    ApplyScreenSize(GetParam().width, GetParam().height);
    const Ref<MapPageWidget> page = OpenTheWholeMap();
    ASSERT_TRUE(page);
    const Rect view = View();
    // The map follows the pointer, so a drag downwards by the view's height brings the north into
    // view. The opposite edge is checked as well, since the view must not show rim at either end.
    Drag(view.Center(), view.Center() - Vector2(0, view.height));
    Step(2);
    const float draggedTo = page->MapContent()->AnchoredPosition().y;
    EXPECT_LT(RimShareAt(Edge::North, ShotName("north_dragged")), 0.05f);
    EXPECT_LT(RimShareAt(Edge::South, ShotName("north_dragged")), 0.05f);

    Drag(view.Center(), view.Center() + Vector2(0, view.height));
    Step(2);
    EXPECT_LT(RimShareAt(Edge::South, ShotName("south_dragged")), 0.05f);
    EXPECT_LT(RimShareAt(Edge::North, ShotName("south_dragged")), 0.05f);
    // The rim checks would also pass on a map that ignored the drags, so the two resting places
    // have to differ.
    EXPECT_NE(page->MapContent()->AnchoredPosition().y, draggedTo) << "the drags pan the map";

    // The wheel starts from where the southward drag left the map, with the pointer over it, so
    // the notches have to carry the view back to the north.
    MoveMouse(view.Center());
    for (int notch = 0; notch < 40; ++notch) TurnWheel(1);
    Step(2);
    EXPECT_LT(RimShareAt(Edge::North, ShotName("north_wheel")), 0.05f);
    EXPECT_LT(RimShareAt(Edge::South, ShotName("north_wheel")), 0.05f);
}

// Where the text of a name is drawn on the screen, as its layout wrote it.
Rect WrittenRect(const Ref<TextLabel>& label) {
    // A label's rectangle may be larger than its words, so the written size is set about the
    // rectangle's center, which holds for text centered in its label. With the center at x = 500
    // and a text 120 wide on the screen, the result runs from 440 to 560.
    const Ref<RectTransform> rect = RectTransform::Of(label);
    const Vector2 written = label->RenderedSize();
    const Vector3 onScreen = rect->TransformVector({written.x, written.y, 0});
    return Rect::FromCenter(rect->WorldRect().Center(), {Math::Abs(onScreen.x), Math::Abs(onScreen.y)});
}

class MapNamesTest : public MapEdgeTest {
protected:
    // The pixels of the stream or the pond in the picture, a couple of pixels round the text and under it: water is
    // blue, the ground, the paths and the ink are not.
    static int WaterPixelsAround(const Picture& shot, const Rect& text) {
        const Rect around = text.Expanded(2);
        int water = 0;
        for (int y = Math::ToInt(around.YMin()); y < Math::ToInt(around.YMax()); ++y) {
            for (int x = Math::ToInt(around.XMin()); x < Math::ToInt(around.XMax()); ++x) {
                const Color32 pixel = shot.At(x, y);
                // Blue has to lead green, and lead red by more than 30. A pixel of (90, 140, 160)
                // counts as water; the parchment's (220, 199, 156) does not.
                if (pixel.b > pixel.g && pixel.b > pixel.r + 30) ++water;
            }
        }
        return water;
    }

    // Every name the map shows lies whole inside the view, clear of the keeper's pin and of the other names; returns
    // those shown.
    List<std::string> ExpectNamesWholeAndClear(const Ref<MapPageWidget>& page, const std::string& when) {
        // The page is stepped and laid out before the picture is taken, so that the rectangles
        // measured below match the pixels searched for water.
        Step(2);
        Canvas::ForceUpdateCanvases();
        const Picture shot = Screenshot(Format("map_names_{0}_{1}x{2}", when, GetParam().width, GetParam().height));
        // Half a unit of slack keeps rounding in the layout from counting as a name that sticks
        // out.
        const Rect view = View().Expanded(0.5f);
        const Rect pin = page->PlayerIcon()->WorldRect();
        List<std::string> shown;
        // Runs in step with the list of shown names, so one index finds both a rectangle and its
        // text. A name's rectangle is added only after it has been compared with the earlier ones,
        // so each pair is checked once and no name is compared with itself.
        List<Rect> written;
        for (const Weak<UIMapZone>& zone : page->Zones().Values()) {
            for (const Ref<TextLabel>& label : zone->NameLabels()) {
                if (!label->IsActiveAndEnabled() || label->Text().empty()) continue;
                shown.Add(label->Text());
                const Rect text = WrittenRect(label);
                for (int other = 0; other < written.Count(); ++other) {
                    EXPECT_FALSE(text.Overlaps(written[other]))
                        << when << ": \"" << label->Text() << "\" runs into \"" << shown[other] << "\"";
                }
                written.Add(text);
                EXPECT_TRUE(view.Contains(text.Min()) && view.Contains(text.Max() - Vector2(0.01f, 0.01f)))
                    << when << ": \"" << label->Text() << "\" at " << text.ToString() << " in the view "
                    << view.ToString();
                EXPECT_FALSE(text.Overlaps(pin)) << when << ": the pin covers \"" << label->Text() << "\"";
                EXPECT_EQ(WaterPixelsAround(shot, text), 0) << when << ": \"" << label->Text() << "\" over water";
            }
        }
        return shown;
    }
};

// Opened by the graves, where the German names are long and the keeper's pin stands on his half's name, and panned
// a step and then to every edge: a name shows whole, slid in from the edge, or not at all, and never under the pin or
// another name.
TEST_P(MapNamesTest, OpenedAtTheGraveyardInGermanEveryNameShowsWholeInsideTheViewAndClearOfThePinAndTheOthers) {
    ApplyScreenSize(GetParam().width, GetParam().height);
    PlayIn(PlayLanguage::German);
    // Places count as visited without being walked to, so that their names join those of the two
    // halves and crowd the map.
    for (const char* place : {"temple_yard", "zezovivez", "morgue", "warehouse"})
        Progression::Knowledge()->visitedWorldZones.Add(place);
    player->SetPosition({24.6f, 0, 8.6f}, true, true);
    RunFor(0.4f);
    const Ref<MapPageWidget> page = OpenTheWholeMap();
    ASSERT_TRUE(page);
    const List<std::string> opened = ExpectNamesWholeAndClear(page, "opened");
    // A map with no names would pass all the checks on names, so the two that matter here are
    // asked for by text.
    EXPECT_TRUE(opened.Contains(MireLoc::L("wz_quarry_fields"))) << "the name of the half he stands in shows";
    EXPECT_TRUE(opened.Contains(MireLoc::L("wz_zezovivez"))) << "the name of the place he stands in shows";

    // A short press moves the map only a little, which leaves names partway over the edge. In this
    // window the arrows pan; on the map opened at a milestone they would step between milestones
    // instead.
    HoldKey(KeyCode::LeftArrow);
    RunFor(0.15f);
    ReleaseKey(KeyCode::LeftArrow);
    ExpectNamesWholeAndClear(page, "one_left");
    struct Push {
        KeyCode key;
        const char* name;
    };
    // The order leads round the map, so that the pushes after the first start from an edge already
    // reached. At each stop at least one name must show.
    for (const Push push :
         {Push{KeyCode::A, "west"}, Push{KeyCode::W, "north"}, Push{KeyCode::D, "east"}, Push{KeyCode::S, "south"}}) {
        HoldKey(push.key);
        RunFor(2);
        ReleaseKey(push.key);
        EXPECT_FALSE(ExpectNamesWholeAndClear(page, push.name).IsEmpty()) << push.name;
    }
}

// Opened at the altar, by the stream at the map's west: the names of the places he has been to show, and the name of
// the yard's half lies on its ground, not over the stream.
TEST_P(MapNamesTest, OpenedAtTheAltarTheNamesShowOnLandBesideTheStream) {
    ApplyScreenSize(GetParam().width, GetParam().height);
    for (const PlayLanguage language : {PlayLanguage::English, PlayLanguage::German}) {
        PlayIn(language);
        for (const char* place : {"temple_yard", "zezovivez", "morgue", "warehouse"})
            Progression::Knowledge()->visitedWorldZones.Add(place);
        player->SetPosition({-0.96f, 0, 4.89f}, true, true);
        RunFor(0.4f);
        const Ref<MapPageWidget> page = OpenTheWholeMap();
        ASSERT_TRUE(page);
        // The language goes into the name of the pictures and into the failure messages, which
        // would otherwise be the same for both rounds of the loop.
        const std::string when = Format("altar_{0}", LanguageIdOf(language));
        const List<std::string> opened = ExpectNamesWholeAndClear(page, when);
        EXPECT_TRUE(opened.Contains(MireLoc::L("wz_temple_grounds"))) << when;
        EXPECT_TRUE(opened.Contains(MireLoc::L("wz_zezovivez"))) << when;
        HoldKey(KeyCode::A);
        RunFor(2);
        ReleaseKey(KeyCode::A);
        EXPECT_TRUE(ExpectNamesWholeAndClear(page, when + "_west").Contains(MireLoc::L("wz_temple_grounds")));
        // Both languages are played in one game, so the window is closed here for the next round
        // to open it anew in its own language.
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
    }
}

// Tests belong to the suite they are written for: this runs only those of MapNamesTest and does
// not repeat those of the fixtures it derives from.
INSTANTIATE_TEST_SUITE_P(Screens, MapNamesTest, testing::Values(MapScreen{800, 600}, MapScreen{1280, 720}));

INSTANTIATE_TEST_SUITE_P(Screens, MapEdgeTest,
                         testing::Values(MapScreen{800, 600}, MapScreen{1280, 720}, MapScreen{1920, 1080}));

// German, with its longer words, is paired with two of the sizes, the smallest among them; the
// sizes without a language run in English.
INSTANTIATE_TEST_SUITE_P(Screens, MapScreenTest,
                         testing::Values(MapScreen{800, 600, PlayLanguage::German}, MapScreen{1024, 768},
                                         MapScreen{1280, 720, PlayLanguage::German}, MapScreen{1920, 1080}));

}  // namespace
}  // namespace hollowmere

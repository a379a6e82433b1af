/*
 * Checks the HUD's fight timeline against fights put together by hand. A list of line setups
 * becomes scene objects plus a wave script, and the fixture hands both to the HUD. No script is
 * played: the tests raise the progress and capture events themselves, then read back labels,
 * sprites and marker positions. A new game has to be started and its fade lifted before a fight is
 * drawn, and listener counts taken afterwards show whether the timeline has let go of a fight.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLine.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/fights/UIFightingCaptureIcon.h"
#include "game/ui/hud/fights/UIFightingLine.h"
#include "game/ui/hud/fights/UIFightingTimelineRendererWidget.h"
#include "support/game/FightScripts.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

using TeamType = FightingCapturePoint::TeamType;

// A line of a made-up level: its wave script and who holds each of its capture points.
struct LineSetup {
    std::vector<Ref<FightingPhaseData>> phases;
    // One sector with one point is made for each entry, so an empty list gives a line without
    // capture points.
    std::vector<TeamType> pointOwners;
};

// A fighting level put together in the scene, with the pieces the timeline reads: its lines, their sectors and
// points, the wave script and the player of that script.
class FakeFight {
public:
    explicit FakeFight(const std::vector<LineSetup>& lines) {
        // The level and its preset have to exist before the loop, because AddLine appends to both.
        level = New<SceneObject>("Level")->AddComponent<FightingLevel>();
        level->fightingLevelPreset = New<FightingLevelPreset>();
        processor = New<SceneObject>("Processor")->AddComponent<FightingLevelPresetProcessor>();
        for (const LineSetup& setup : lines) AddLine(setup);
    }

    Ref<UIFightingTimelineRendererData> Data() const {
        return New<UIFightingTimelineRendererData>(level->fightingLevelPreset, processor, level);
    }

    // The index runs through the points of all lines in the order they were added: with TWO_LINES,
    // 0 and 1 lie on the first line and 2 is the second line's point.
    void Capture(int pointIndex, TeamType team) {
        const Ref<FightingCapturePoint> point = points[pointIndex];
        // The owner changes before the event is raised, so a listener that reads the point sees
        // the new team.
        point->ownedByTeamInGame = team;
        point->OnCapturedByTeam(point);
    }

    Ref<FightingLevel> level;
    Ref<FightingLevelPresetProcessor> processor;
    List<Ref<FightingCapturePoint>> points;

private:
    // Appends one script to the preset and one line to the level, so both lists match by index
    // until a test removes an entry from one of them.
    void AddLine(const LineSetup& setup) {
        const Ref<FightingLineData> script = New<FightingLineData>();
        for (const Ref<FightingPhaseData>& phase : setup.phases) script->phases.Add(phase);
        level->fightingLevelPreset->lines.Add(script);

        const Ref<FightingLine> line = New<SceneObject>("Line")->AddComponent<FightingLine>();
        line->spawnZones.Add(New<SceneObject>("SpawnZone")->AddComponent<EnemySpawnZone>());
        for (TeamType owner : setup.pointOwners) {
            const Ref<FightingSector> sector = New<SceneObject>("Sector")->AddComponent<FightingSector>();
            const Ref<FightingCapturePoint> point = New<SceneObject>("Point")->AddComponent<FightingCapturePoint>();
            point->ownedByTeamInGame = owner;
            sector->point = point;
            line->sectors.Add(sector);
            points.Add(point);
        }
        level->fightingLines.Add(line);
    }
};

// The helpers look the widgets up anew on each call. Whatever a test wants to inspect after the
// fight has ended must therefore be held in a variable beforehand.
class FightTimelinePlayTest : public GamePlayTest {
protected:
    static Ref<HUD> Hud() { return MireUI::Get<HUD>(); }
    static Ref<UIFightingTimelineRendererWidget> Timeline() {
        return Hud()->GetTransform()->Find("Fight/Timeline")->GetComponent<UIFightingTimelineRendererWidget>();
    }
    static Ref<Transform> Right() { return Timeline()->GetTransform()->Find("Right"); }
    static std::string TimeText() { return Right()->Find("Time")->GetComponent<TextLabel>()->Text(); }
    static std::string ShieldsText() { return Right()->Find("Shields")->GetComponent<TextLabel>()->Text(); }
    static Ref<UIFightingLine> Strip(int index) { return Timeline()->DrawnFightingLines()[index]; }

    // Reads the object's own switch, not its parents', so a part can count as shown while
    // something above it is hidden.
    static bool IsShown(const Ref<UIFightingLine>& strip, std::string_view path) {
        return strip->GetTransform()->Find(path)->GetSceneObject()->IsActiveSelf();
    }
    static std::string FlagSprite(const Ref<UIFightingLine>& strip, int index) {
        return Ref<UIFightingCaptureIcon>(strip->CaptureIcons()[index])->GetComponent<Image>()->GetSprite()->Name();
    }
    // Builds the expected start of the shields label, the flag icon and then the styled count; the
    // caller adds the total, as in "/3". The style comes from the same asset name that the test
    // expects the label to use.
    static std::string Held(int count, std::string_view style) {
        return Format("{0}{1}", UIExtensions::FontIcon("icon-flag_secondary-blue-timer"),
                      Assets::Load<TextStyle>(style)->ApplyStyleToString(Format("{0}", count)));
    }

    // The opening script that would lift the new game's black screen is not written yet.
    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    // What the fight controller does when a pre-fight starts.
    void StartAFight(const FakeFight& fight) {
        Hud()->DrawFightingTimeline(fight.Data());
        Hud()->SetMode(HUDMode::Fight);
        // One step passes before the caller reads positions and sizes.
        Step();
    }

    void EndTheFight() {
        Hud()->HideFightingTimeline();
        Hud()->SetMode(HUDMode::Common);
        Step();
    }
};

// The first line lasts 30 + 20 + 10 = 60 seconds and the second 10 + 80 = 90, so the second sets
// the length of the whole timeline. The player holds two of the three points.
const std::vector<LineSetup> TWO_LINES = {
    {{Spawn(30), Pause(20), Spawn(10)}, {TeamType::Player, TeamType::Player}},
    {{Pause(10), Spawn(80)}, {TeamType::WildZombie}},
};

TEST_F(FightTimelinePlayTest, TheTimelineShowsEachLinesWavesFlagsAndTheTimeLeftAndFollowsTheScript) {
    StartNewGameAndLiftTheFade();
    FakeFight fight(TWO_LINES);
    StartAFight(fight);
    const Ref<SceneObject> timeline = Timeline()->GetSceneObject();
    ASSERT_TRUE(timeline->IsActiveInHierarchy());
    // Stops the test here if a strip is missing, since the checks below fetch strips by index.
    ASSERT_EQ(Timeline()->DrawnFightingLines().Count(), 2);
    EXPECT_EQ(Strip(0)->CreatedPhases().Count(), 3);
    EXPECT_EQ(Strip(1)->CreatedPhases().Count(), 2);
    EXPECT_EQ(TimeText(), UIExtensions::FontIcon("icon_time") + "01:30") << "the longest line lasts 90 seconds";
    EXPECT_EQ(ShieldsText(), Held(2, "style_bad") + "/3");
    EXPECT_EQ(FlagSprite(Strip(0), 0), "icon-flag_secondary-blue");
    EXPECT_EQ(FlagSprite(Strip(1), 0), "icon-flag_secondary-red");
    EXPECT_EQ(Strip(0)->GetTransform()->Find("Direction")->GetComponent<Image>()->GetSprite()->Name(), "ui_arrow_up");
    EXPECT_EQ(Strip(1)->GetTransform()->Find("Direction")->GetComponent<Image>()->GetSprite()->Name(),
              "ui_arrow_right");
    const float travel = Strip(0)->GetTransform()->Find("Viewport")->GetComponent<RectTransform>()->GetRect().width;
    EXPECT_EQ(travel, 900) << "both strips span the longest line";
    // The first strip has two flags and the second one, so the first strip's row is the widest;
    // the labels start 10 units after it.
    EXPECT_EQ(Right()->GetComponent<RectTransform>()->AnchoredPosition().x, Strip(0)->CapturePointsWidth() + 10)
        << "the labels follow the widest row of flags";
    const Ref<SceneObject> goal = FindShown("Timeline/Goal");
    ASSERT_TRUE(goal) << "the timeline says what wins the fight";
    EXPECT_EQ(goal->GetComponent<TextLabel>()->Text(), MireLocBase::L("ui_fight_goal"));
    // Screen y grows upwards, so the smaller value is the lower one.
    EXPECT_LT(CenterOnScreen(goal->GetComponent<RectTransform>()).y, CenterOnScreen(Strip(1)->GetTransform()).y - 8)
        << "under the last strip";

    // Progress is a share of the longest line: 0.5 of 90 seconds is 45, inside the first line's
    // pause, and half of the 900 wide track is 450.
    fight.processor->OnProgressChanged(0.5f);
    EXPECT_EQ(Strip(0)->Slider()->AnchoredPosition().x, 450);
    EXPECT_TRUE(IsShown(Strip(0), "Viewport/Ahead")) << "the second wave of the first line ends at 60 of 90 s";
    Screenshot("fight-timeline");

    // 0.7 of 90 seconds is 63, past the first line's 60 but short of the second line's 90.
    fight.processor->OnProgressChanged(0.7f);
    EXPECT_TRUE(IsShown(Strip(0), "Viewport/Done"));
    EXPECT_FALSE(IsShown(Strip(0), "Viewport/Ahead"));
    EXPECT_FALSE(IsShown(Strip(1), "Viewport/Done"));
    fight.processor->OnProgressChanged(1.2f);
    EXPECT_EQ(Strip(1)->Slider()->AnchoredPosition().x, 900) << "a script that overruns keeps the marker at the end";

    // The third point was the last one in wild hands, so the count reaches 3 of 3 and changes from
    // the bad style to the good one.
    fight.Capture(2, TeamType::Player);
    EXPECT_EQ(ShieldsText(), Held(3, "style_good") + "/3");
    EXPECT_EQ(FlagSprite(Strip(1), 0), "icon-flag_secondary-blue");
    Step();
    Screenshot("fight-timeline-all-held");

    // Kept now because the list of drawn strips is empty once the fight has ended.
    const Ref<UIFightingCaptureIcon> flag = Strip(0)->CaptureIcons()[0];
    EndTheFight();
    EXPECT_FALSE(timeline->IsActiveSelf()) << "outside a fight";
    EXPECT_TRUE(Timeline()->DrawnFightingLines().IsEmpty());
    EXPECT_FALSE(flag->IsSubscribed()) << "a flag back in its pool lets go of its point";
    // A listener left behind would let a later event of this fight reach strips that are no longer
    // drawn.
    EXPECT_EQ(fight.processor->OnProgressChanged.ListenerCount(), 0);
    for (const Ref<FightingCapturePoint>& point : fight.points) EXPECT_EQ(point->OnCapturedByTeam.ListenerCount(), 0);
}

TEST_F(FightTimelinePlayTest, TheClockCountsWholeMinutesAndALevelWithoutPointsHidesTheCount) {
    StartNewGameAndLiftTheFade();
    // Minutes are not carried over into hours: 3700 seconds are 61 minutes, 3660 seconds, and 40
    // more.
    const std::pair<int, std::string> clocks[] = {{125, "02:05"}, {3700, "61:40"}, {0, "00:00"}};
    for (const auto& [seconds, shown] : clocks) {
        // One line with a single wave and no owners, so the wave's length is the whole time on the
        // clock.
        FakeFight fight({{{Spawn(seconds)}, {}}});
        StartAFight(fight);
        EXPECT_EQ(TimeText(), UIExtensions::FontIcon("icon_time") + shown);
        EXPECT_FALSE(Right()->Find("Shields")->GetSceneObject()->IsActiveSelf()) << "no capture points";
        EXPECT_FALSE(Right()->Find("Space")->GetSceneObject()->IsActiveSelf());
        EndTheFight();
    }
}

TEST_F(FightTimelinePlayTest, AScriptOfMoreLinesThanTheLevelDrawsOnlyTheLevelsAndASecondFightReplacesTheFirst) {
    StartNewGameAndLiftTheFade();
    FakeFight fight(TWO_LINES);
    // The preset keeps both scripts while the level is left with one line, so the second script
    // has no line to be drawn for.
    fight.level->fightingLines.RemoveAt(1);
    StartAFight(fight);
    EXPECT_EQ(Timeline()->DrawnFightingLines().Count(), 1);

    FakeFight next(TWO_LINES);
    // The first fight is deliberately not ended: drawing the second must by itself remove the old
    // strip and its listeners.
    StartAFight(next);
    EXPECT_EQ(Timeline()->DrawnFightingLines().Count(), 2) << "the first fight's strip is gone";
    EXPECT_EQ(fight.processor->OnProgressChanged.ListenerCount(), 0);
    // Point 0 belongs to the line that was drawn, so it is one the timeline had reason to listen
    // to.
    EXPECT_EQ(fight.points[0]->OnCapturedByTeam.ListenerCount(), 0);
    EndTheFight();
}

}  // namespace
}  // namespace hollowmere

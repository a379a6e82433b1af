/*
 * Draws fight scripts on a small strip built from the markup below and reads the outcome back from
 * the scene tree. Segments flattens the strip's children into strings of name and width, so one
 * comparison covers merging, padding and left-to-right order. Draw gets the script, the total time
 * up to which a short line is padded, and the line's index, which decides the marker.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/LayoutElement.h"
#include "game/ui/hud/fights/UIFightingLine.h"
#include "support/UITest.h"
#include "support/game/FightScripts.h"

namespace hollowmere {
namespace {

// One strip of the timeline, as the HUD draws it but without flags.
constexpr char STRIP[] = R"(
rect: {size: [10, 10]}
HorizontalLayoutGroup: {controlWidth: true, controlHeight: true}
ContentSizeFitter: {horizontal: Preferred}
UIFightingLine:
  spawnPhase: Spawn
  pausePhase: Pause
  viewportRect: Viewport
  overlayProgressObj: Viewport/Ahead
  overlayFullObj: Viewport/Done
  slider: Viewport/Marker
  slider1: Viewport/Marker/First
  slider2: Viewport/Marker/Other
children:
  Spawn: {rect: {size: [10, 10]}, LayoutElement: {preferredHeight: 10}}
  Pause: {rect: {size: [10, 10]}, LayoutElement: {preferredHeight: 10}}
  Viewport:
    rect: stretch
    LayoutElement: {ignoreLayout: true}
    children:
      Ahead: {rect: stretch}
      Done: {rect: {size: [4, 4]}}
      Marker:
        rect: {anchor: left, size: [5, 12]}
        children:
          First: {rect: {size: [5, 12]}}
          Other: {rect: {size: [5, 12]}}
)";

class FightTimelineStripTest : public UITest {
protected:
    // Each call builds a strip of its own, so the cases of a loop, or two lines in one test, do
    // not share segments.
    Ref<UIFightingLine> ShowStrip() { return Show(STRIP)->GetComponent<UIFightingLine>(); }

    // The strip's segments from left to right as "Spawn Phase 300", the trailing pause included.
    static std::vector<std::string> Segments(const Ref<UIFightingLine>& strip) {
        std::vector<std::string> segments;
        for (const Ref<Transform>& child : strip->GetTransform()->Children()) {
            const Ref<SceneObject> object = child->GetSceneObject();
            const Ref<LayoutElement> element = object->GetComponent<LayoutElement>();
            // Viewport drops out because it ignores the layout. The Spawn and Pause patterns have
            // layout elements themselves, so they stay out of the list only while they are
            // inactive.
            if (!object->IsActiveSelf() || !element || element->IgnoreLayout()) continue;
            segments.push_back(Format("{0} {1}", object->Name(), element->PreferredWidth()));
        }
        return segments;
    }
};

TEST_F(FightTimelineStripTest, PhasesAreDrawnTenUnitsASecondWithNeighbouringSpawnsAsOneAndShortLinesPadded) {
    struct Case {
        Ref<FightingLineData> line;
        float totalTime;
        std::vector<std::string> segments;
        int createdCount;
    };
    // At ten units a second, Spawn(5) and Spawn(7) join into one segment of 120. A spawn of zero
    // length draws nothing, yet the pauses on either side of it stay two segments of 50. A script
    // of 60 seconds in a total of 90 gets a pause of 300 at the end, while a gap of 0.0005 seconds
    // is too small to be padded.
    const Case cases[] = {
        {Script({Spawn(30), Pause(20), Spawn(10)}), 60, {"Spawn Phase 300", "Pause Phase 200", "Spawn Phase 100"}, 3},
        {Script({Spawn(5), Spawn(7)}), 12, {"Spawn Phase 120"}, 1},
        {Script({Pause(5), Spawn(0), Pause(5)}), 10, {"Pause Phase 50", "Pause Phase 50"}, 2},
        {Script({Spawn(60)}), 90, {"Spawn Phase 600", "Pause Phase 300"}, 1},
        {Script({Pause(3)}), 3.0005f, {"Pause Phase 30"}, 1},
    };
    for (const Case& c : cases) {
        const Ref<UIFightingLine> strip = ShowStrip();
        strip->Draw(c.line, c.totalTime, 0, nullptr);
        EXPECT_EQ(Segments(strip), c.segments) << c.totalTime;
        // The case with a total of 90 tells the two counts apart: two segments are visible, but
        // only the spawn was created as a phase.
        EXPECT_EQ(strip->CreatedPhases().Count(), c.createdCount) << "a trailing pause is not a phase";
        // Later siblings are drawn on top, so Viewport has to end up behind all the new segments
        // in child order.
        EXPECT_EQ(strip->GetTransform()->GetChild(strip->GetTransform()->ChildCount() - 1)->GetSceneObject()->Name(),
                  "Viewport")
            << "the marker draws over the segments";
    }
}

TEST_F(FightTimelineStripTest, OnlyTheFirstLineHasTheBigMarkerAndClearingTakesTheSegmentsAway) {
    const Ref<UIFightingLine> first = ShowStrip();
    const Ref<UIFightingLine> second = ShowStrip();
    // This is checked before any Draw, so the finished look must be hidden from the start.
    EXPECT_FALSE(first->GetTransform()->Find("Viewport/Done")->GetSceneObject()->IsActiveSelf());
    first->Draw(Script({Spawn(4)}), 4, 0, nullptr);
    // Only the index differs between the two calls: 0 turns on First, and 1 turns on Other.
    second->Draw(Script({Spawn(4)}), 4, 1, nullptr);
    EXPECT_TRUE(first->GetTransform()->Find("Viewport/Marker/First")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(first->GetTransform()->Find("Viewport/Marker/Other")->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(second->GetTransform()->Find("Viewport/Marker/First")->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(second->GetTransform()->Find("Viewport/Marker/Other")->GetSceneObject()->IsActiveSelf());

    const Ref<RectTransform> done = first->GetTransform()->Find("Viewport/Done")->GetComponent<RectTransform>();
    // The markup gives Done a size of 4 by 4, so full anchors and a zero size delta show that the
    // strip stretched it itself.
    EXPECT_EQ(done->AnchorMin(), (Vector2{0, 0})) << "the finished look covers the whole strip";
    EXPECT_EQ(done->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(done->SizeDelta(), (Vector2{0, 0}));

    first->Clear();
    Step();
    // Both records must be emptied: the segments in the scene tree and the strip's own list of
    // phases.
    EXPECT_TRUE(Segments(first).empty());
    EXPECT_TRUE(first->CreatedPhases().IsEmpty());
}

}  // namespace
}  // namespace hollowmere

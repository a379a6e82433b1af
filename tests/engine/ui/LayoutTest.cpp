/*
 * Checks where the layout puts rectangles, from anchors and margins through rows, columns and
 * grids to nested canvases. A test shows a small YAML tree, changes a size, a text or an active
 * flag, and then lets the layout run, either with Step or at once with Layout::RebuildNow.
 * WorldRect is in screen pixels with y running up, whereas PlaceOf gives canvas units from the
 * parent's top left corner.
 */
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "support/UITest.h"

namespace engine {
namespace {

class LayoutTest : public UITest {
protected:
    // In canvas units from the parent's top left corner, with y running down.
    static Rect PlaceOf(std::string_view path) {
        const Rect own = Shown(path)->WorldRect();
        const Rect parent = Shown(path)->ParentRect()->WorldRect();
        // Turns y round by measuring from the two upper edges. The division by 2 is the root
        // canvas's scale factor, so this holds while that factor is 2.
        return {Vector2(own.x - parent.x, parent.YMax() - own.YMax()) / 2, own.Size() / 2};
    }
};

TEST_F(LayoutTest, ShortFormsPlaceRectanglesInScreenPixels) {
    // Sizes and margins are in canvas units, two pixels each, and margins go left, top, right,
    // bottom. For the third case x is 1280 - 80 - 10 = 1190 and y is 720 - 40 - 10 = 670. In the
    // fourth the width is 1280 - 20 - 60 = 1200.
    const std::pair<const char*, Rect> cases[] = {
        {"rect: stretch", {0, 0, 1280, 720}},
        {"rect: {size: [40, 20]}", {600, 340, 80, 40}},
        {"rect: {anchor: top-right, size: [40, 20], margin: 5}", {1190, 670, 80, 40}},
        {"rect: {anchor: stretch-bottom, height: 20, margin: [10, 0, 30, 4]}", {20, 8, 1200, 40}},
        {"rect: {anchor: left, size: [40, 20], position: [5, 10]}", {10, 360, 80, 40}},
        {"{extends: controls/toggle, rect: {anchor: bottom-left}}", {0, 0, 28, 28}},
    };
    for (const auto& [yaml, expected] : cases) EXPECT_EQ(Show(yaml)->WorldRect(), expected) << yaml;
    EXPECT_THROW(Show("rect: sideways"), Exception);
}

TEST_F(LayoutTest, RectanglesFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    const Ref<RectTransform> root = Show(R"(
        rect: {size: [100, 50]}
        children:
          Fill: {rect: {anchor: stretch, margin: 5}}
          Pin: {rect: {anchor: top-right, size: [10, 10]}})");
    root->SetSizeDelta({200, 80});
    EXPECT_EQ(PlaceOf("Fill"), Rect(5, 5, 190, 70));

    const Ref<RectTransform> pin = Shown("Pin");
    pin->SetPosition({700, 400, 0});
    // The parent is 400 by 160 pixels round (640, 360), so its top right corner, the pin's anchor,
    // is at (840, 440). From there to (700, 400) it is (-140, -40) pixels, or half as many units.
    EXPECT_EQ(pin->AnchoredPosition(), Vector2(-70, -20));
    const Rect onScreen = pin->WorldRect();
    pin->SetParent(canvas, Keep::World);
    EXPECT_EQ(pin->WorldRect(), onScreen);
    EXPECT_EQ(Instantiate(pin, canvas)->WorldRect(), onScreen);
}

TEST_F(LayoutTest, RowSharesOutSpareRoomAndShrinksTowardsTheMinimum) {
    const Ref<RectTransform> row = Show(R"(
        rect: {size: [200, 30]}
        HorizontalLayoutGroup: {padding: 5, spacing: 10, controlWidth: true, alignment: Left}
        children:
          Fixed: {rect: {height: 10}, LayoutElement: {minWidth: 20, preferredWidth: 60}}
          Ignored: {LayoutElement: {ignoreLayout: true}}
          Hidden: {rect: center, active: false}
          Flexible: {rect: {height: 20}, LayoutElement: {minWidth: 40, flexibleWidth: 1}})");
    // Padding leaves 190. Fixed takes the 60 it prefers, the spacing 10, and Flexible the
    // remaining 120. The ignored and the hidden child take no room and no spacing.
    EXPECT_EQ(PlaceOf("Fixed"), Rect(5, 10, 60, 10));
    EXPECT_EQ(PlaceOf("Flexible"), Rect(75, 5, 120, 20));

    row->SetSizeDelta({100, 30});
    Layout::RebuildNow(row);
    // 80 units are left for the two, between their minimum of 60 and their preferred 100. That is
    // halfway, so Fixed shrinks halfway from 60 to 20, to 40, and Flexible starts at 5 + 40 + 10.
    EXPECT_EQ(PlaceOf("Flexible"), Rect(55, 5, 40, 20));

    FindShown("Fixed")->SetActive(false);
    Step();
    EXPECT_EQ(PlaceOf("Flexible"), Rect(5, 5, 90, 20));
}

TEST_F(LayoutTest, OneRebuildSettlesWrappedTextInNestedFitters) {
    const Ref<RectTransform> column = Show(R"(
        rect: {width: 70}
        VerticalLayoutGroup: {padding: 5, controlWidth: true, expandWidth: true}
        ContentSizeFitter: {vertical: Preferred}
        children:
          Text: {TextLabel: one, ContentSizeFitter: {vertical: Preferred}}
          Below: {rect: {height: 10}})");
    // 5 + 12 + 10 + 5, with 12 for the one line of text.
    EXPECT_EQ(column->Size().y, 32);

    Shown<TextLabel>("Text")->SetText("graveyard graveyard graveyard");
    Layout::RebuildNow(column);
    // At a width of 60 the three words take a line each, so the text is 36 high. Its height
    // depends on the width that the column gives it, and the column's height on the text, yet a
    // single rebuild must settle both.
    EXPECT_EQ(column->Size().y, 56);
    EXPECT_EQ(PlaceOf("Below").y, 41);
}

TEST_F(LayoutTest, DisabledLayoutKeepsItsLastResult) {
    const Ref<RectTransform> column = Show(R"(
        VerticalLayoutGroup:
        ContentSizeFitter: {vertical: Preferred}
        children: {A: {rect: {height: 10}}, B: {rect: {height: 20}}})");
    // Both are switched off before A is hidden, or they would close the gap that A leaves.
    column->GetComponent<LayoutGroup>()->SetEnabled(false);
    column->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    FindShown("A")->SetActive(false);
    Step();
    EXPECT_EQ(column->Size().y, 30);
    EXPECT_EQ(PlaceOf("B").y, 10);

    column->GetComponent<LayoutGroup>()->SetEnabled(true);
    Step();
    // The group alone is on again, and it moves B up to where A was.
    EXPECT_EQ(PlaceOf("B").y, 0);
}

TEST_F(LayoutTest, GridPlacesItsLastCell) {
    // Five cells, 12 units apart. Three fit into a width of 37, so the last is the second of the
    // second row. At the bottom right the spare 3 and 13 units are added to (12, 12). With four
    // columns from the bottom right, the fifth cell begins the upper row at x = 3 * 12, even
    // though that is wider than the grid. Filled by columns of two, it begins the third column.
    const std::pair<const char*, Vector2> cases[] = {
        {"", {12, 12}},
        {"alignment: BottomRight", {15, 25}},
        {"startCorner: BottomRight, constraint: FixedColumnCount, constraintCount: 4", {36, 0}},
        {"startAxis: Vertical, constraint: FixedRowCount, constraintCount: 2", {24, 0}},
    };
    for (const auto& [settings, expected] : cases) {
        const Ref<RectTransform> grid =
            Show(std::string("rect: {size: [37, 35]}\n") + "GridLayoutGroup: {cellSize: [10, 10], spacing: [2, 2], " +
                 settings + "}");
        for (const char* name : {"A", "B", "C", "D", "Last"}) RectTransform::Create(name, grid);
        Step();
        EXPECT_EQ(PlaceOf("Last"), Rect(expected, {10, 10})) << settings;
        DestroyNow(grid->GetSceneObject());
    }
}

TEST_F(LayoutTest, ANestedCanvasAskingForAHigherScaleCoversItsParentAtTheWholeFactorBelowIt) {
    const Ref<RectTransform> layer = Show(R"(
        rect: stretch
        Canvas: {overrideSorting: true, minScaleFactor: 5}
        children:
          Corner: {rect: {anchor: top-right, size: [20, 10]}})");
    const Ref<Canvas> nested = layer->GetComponent<Canvas>();
    EXPECT_EQ(nested->ScaleFactor(), 4) << "twice the root's 2, since three times would pass the wish";
    EXPECT_EQ(layer->WorldRect(), Rect(0, 0, 1280, 720));
    EXPECT_EQ(Shown("Corner")->WorldRect(), Rect(1200, 680, 80, 40));

    // The factor is the largest whole multiple of the root's 2 that does not pass the wish, and
    // never less than 2 itself: 3.9 stays at 2 because 4 would be too much, while 6 is met
    // exactly.
    const std::pair<float, float> wishes[] = {{0, 2}, {1, 2}, {3.9f, 2}, {6, 6}};
    for (const auto& [wish, scale] : wishes) {
        nested->SetMinScaleFactor(wish);
        Step();
        EXPECT_EQ(nested->ScaleFactor(), scale) << wish;
        const Rect covered = layer->WorldRect();
        // Compared with a tolerance because 1280 / 6 units has no exact value in floating point.
        EXPECT_NEAR(covered.x, 0, 1e-3) << wish;
        EXPECT_NEAR(covered.y, 0, 1e-3) << wish;
        EXPECT_NEAR(covered.width, 1280, 1e-3) << wish;
        EXPECT_NEAR(covered.height, 720, 1e-3) << wish;
    }
}

}  // namespace
}  // namespace engine

/*
 * Draws a compact bar from one data record that holds the cell count, the two fill values and an
 * optional craft. Apply compares new values with the held record and passes a fresh one to Draw
 * when the bar needs it. Redraw works from the held record: it sets the width, fills the sliders,
 * tells the background grid its cell count and places the markers. FillSliders and PlaceMarkers
 * read the record without a test, so they may run only after Redraw has found one.
 */
#include "game/ui/tooltips/ProgressBarWiget_Simplified.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/definitions/CraftDef.h"
#include "game/ui/tooltips/ProgressCellAtlasSize.h"

namespace hollowmere {

REFLECT(ProgressBarWidget_SimplifiedData, MireWidgetDataBase) {
    FIELD(cellCount);
    FIELD(greenValue);
    FIELD(redValue);
    FIELD(craftDef);
}

REFLECT(ProgressBarWiget_Simplified, MireWidgetBase) {
    FIELD(greenBarSlider);
    FIELD(greenBarLayoutElement);
    FIELD(redBarSlider);
    FIELD(bgImage);
    FIELD(bronzeIconRectTr);
    FIELD(silverIconRectTr);
    FIELD(goldIconRectTr);
    FIELD(brokenHeartIconRectTr);
    FIELD(heartIconRectTr);
}

namespace {

// Any negative cell fails the range test in PlaceMarker, so a craft level of 0, which becomes 0 -
// 1 = -1, hides its marker as well.
constexpr int HIDDEN_CELL = -1;

// Which cell each marker stands over; a marker without a place stays hidden.
struct MarkerCells {
    int bronze = HIDDEN_CELL;
    int silver = HIDDEN_CELL;
    int gold = HIDDEN_CELL;
    int brokenHeart = HIDDEN_CELL;
    int heart = HIDDEN_CELL;
};

// Levels count from one and cells from zero, so level 3 stands over cell 2. A star craft returns
// early, and its autopsy type is then not looked at.
MarkerCells MarkerCellsOf(const CraftDef* craft) {
    MarkerCells cells;
    if (!craft) return cells;
    if (craft->isStarCraft) {
        cells.bronze = craft->bronzeLevel - 1;
        cells.silver = craft->silverLevel - 1;
        cells.gold = craft->goldLevel - 1;
        return cells;
    }
    switch (craft->autopsyTypeCraft) {
        case AutopsyTypeCraft::ExtractOrgan:
        case AutopsyTypeCraft::InsertOrgan:
            // Here the silver level places the broken heart and the gold level the whole one;
            // changing an organ uses the gold level alone.
            cells.brokenHeart = craft->silverLevel - 1;
            cells.heart = craft->goldLevel - 1;
            break;
        case AutopsyTypeCraft::ChangeOrgan: cells.heart = craft->goldLevel - 1; break;
        default: break;
    }
    return cells;
}

void PlaceMarker(const Weak<RectTransform>& weakMarker, int cell, int cellCount) {
    const Ref<RectTransform> marker = weakMarker;
    if (!marker) return;
    const bool shown = cell >= 0 && cell <= cellCount;
    marker->GetSceneObject()->SetActive(shown);
    // A hidden marker keeps its old position, which does no harm because it is placed anew before
    // it is used again.
    if (!shown) return;
    // With anchors and pivot both at the left middle, the x offset runs from the parent's left
    // edge to the marker's left edge: cell 2 lands at 2 * 7 = 14 pixels.
    const Vector2 leftMiddle(0, 0.5f);
    marker->SetAnchors(leftMiddle, leftMiddle);
    marker->SetPivot(leftMiddle);
    marker->SetAnchoredPosition({static_cast<float>(cell * ProgressBarWiget_Simplified::CELL_PIXEL_WIDTH), -0.5f});
}

}  // namespace

void ProgressBarWiget_Simplified::Apply(int cellCount, int greenValue, int redValue, const Ref<CraftDef>& craftDef) {
    if (HoldsValues(cellCount, greenValue, redValue, craftDef) && GetSceneObject()->IsActiveSelf()) return;
    Draw(New<ProgressBarWidget_SimplifiedData>(cellCount, greenValue, redValue, craftDef));
}

bool ProgressBarWiget_Simplified::HoldsValues(int cellCount, int greenValue, int redValue,
                                              const Ref<CraftDef>& craftDef) const {
    // Before the first draw there is no record, so this is false and Apply draws.
    return data && data->cellCount == cellCount && data->greenValue == greenValue && data->redValue == redValue &&
           data->craftDef == craftDef;
}

void ProgressBarWiget_Simplified::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    // A negative count becomes 0, which keeps the width from going negative and keeps the clamp
    // range 0 to cells in FillSliders valid. Six cells make a bar 42 pixels wide.
    const int cells = std::max(data->cellCount, 0);
    if (greenBarLayoutElement) {
        greenBarLayoutElement->SetPreferredWidth(static_cast<float>(cells * CELL_PIXEL_WIDTH));
    }
    FillSliders(cells);
    if (const Ref<ProgressCellAtlasSize> grid = bgImage ? bgImage->GetComponent<ProgressCellAtlasSize>() : nullptr) {
        grid->SetCellCount(cells);
    }
    PlaceMarkers();
}

void ProgressBarWiget_Simplified::FillSliders(int cells) {
    // The maximum stays at least 1 so that a bar without cells still has a usable range; its
    // values are clamped to 0.
    const float maximum = static_cast<float>(data->cellCount > 1 ? data->cellCount : 1);
    const auto fill = [&](const Weak<Slider>& weakSlider, int value) {
        const Ref<Slider> slider = weakSlider;
        if (!slider) return;
        slider->SetMaxValue(maximum);
        // A value beyond the bar fills it and no more: 9 on a bar of 6 cells becomes 6.
        slider->SetValue(static_cast<float>(std::clamp(value, 0, cells)));
    };
    fill(greenBarSlider, data->greenValue);
    fill(redBarSlider, data->redValue);
}

void ProgressBarWiget_Simplified::PlaceMarkers() {
    // All five markers are placed on each redraw, also those without a cell, so that none remains
    // from the craft drawn before.
    const MarkerCells cells = MarkerCellsOf(data->craftDef.Get());
    PlaceMarker(bronzeIconRectTr, cells.bronze, data->cellCount);
    PlaceMarker(silverIconRectTr, cells.silver, data->cellCount);
    PlaceMarker(goldIconRectTr, cells.gold, data->cellCount);
    PlaceMarker(brokenHeartIconRectTr, cells.brokenHeart, data->cellCount);
    PlaceMarker(heartIconRectTr, cells.heart, data->cellCount);
}

// Without a craft this sample shows the two fills and no markers.
void ProgressBarWiget_Simplified::TestDraw() { Apply(6, 3, 2, nullptr); }

Ref<RectTransform> ProgressBarWiget_Simplified::GreenFillRect() const {
    const Ref<Slider> slider = greenBarSlider;
    return slider ? slider->FillRect() : nullptr;
}

}  // namespace hollowmere

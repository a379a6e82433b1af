#include <optional>

#include "engine/ui/RectTransform.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

// A cell among others, as the bones or the brain among the organs, may have no clear place beside it at all. Its
// bubble then lies over the other cells of its own grid, as few of them as it can, with its tail on its own cell: they
// have bubbles of their own once lit, while the rest of the window, such as the body's picture and its skull counts,
// is read beside the bubble. Standing past a neighbour instead, its tail would seem to point at that neighbour.
bool UITooltip::TryOverTheGridsOtherCells(const Rect& screen, Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    if (!explainedGrid || !explained || isNarrowed) return false;
    // Followed from frame to frame, the bubble looks first at the width that served it last.
    if (overCellsShare > 1) {
        WidenTextsTo(overCellsShare);
        if (TryOverCellsAtThisWidth(screen, upperAnchor, offsetToDownPosition)) return true;
    }
    // Its lines may run longer, up to two and a half times their width, for a shorter bubble that fits beside it.
    constexpr float WIDEST_SHARE = 2.5f;
    constexpr float SHARE_STEP = 0.1f;
    for (float share = 1; share <= WIDEST_SHARE + 0.001f; share += SHARE_STEP) {
        WidenTextsTo(share);
        if (!TryOverCellsAtThisWidth(screen, upperAnchor, offsetToDownPosition)) continue;
        overCellsShare = share;
        return true;
    }
    overCellsShare = 1;
    NarrowTextsTo(1);
    return false;
}

bool UITooltip::TryOverCellsAtThisWidth(const Rect& screen, Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    const List<Weak<RectTransform>> firm = keptClear;
    for (const Weak<RectTransform>& part : givingWay.Items()) {
        if (!IsCellOfTheExplainedGrid(part)) keptClear.Add(part);
    }
    const Rect shown = ExplainedAndItsStack(explained);
    std::optional<PlaceCovering> best;
    for (const Candidate& candidate : PlacesByTheExplained(upperAnchor, offsetToDownPosition, screen)) {
        const Rect rect = GetCandidateRect(candidate.corner, candidate.anchor);
        if (!IsCandidateClear(rect, screen) || rect.Overlaps(shown) || !IsWithinTheTailsReach(rect, shown)) continue;
        const float covered = AreaCoveredOfPartsGivingWay(rect);
        if (!best || covered < best->covered) best = PlaceCovering{candidate, covered};
    }
    keptClear = firm;
    if (!best) return false;
    pickedCorner = best->place.corner;
    ApplyCornerIndex(best->place.anchor, {}, best->place.corner);
    return true;
}

bool UITooltip::IsCellOfTheExplainedGrid(const Weak<RectTransform>& part) const {
    const Ref<RectTransform> grid = explainedGrid;
    return grid && part && part->GetTransform()->Parent() == grid->GetTransform();
}

}  // namespace hollowmere

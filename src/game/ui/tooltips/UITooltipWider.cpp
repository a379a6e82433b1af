#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"

namespace hollowmere {

// A card among others, as the Dissection card beside the Soothing Draughts, may have no room beside it for a tall
// bubble that leaves their names readable; wider and shorter, the bubble may fit under the neighbour's name instead.
bool UITooltip::TryWiderClearOfPartsGivingWay(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition,
                                              bool& tried) {
    if (givingWay.IsEmpty() || !explained || isNarrowed) return false;
    // Followed from frame to frame, a bubble already widened only looks again at the width it has.
    if (isWidened && TryPlaceByTheExplainedClearOfAll(bounds, upperAnchor, offsetToDownPosition)) return true;
    if (isWidened) {
        isWidened = false;
        NarrowTextsTo(1);
        return false;
    }
    if (tried) return false;
    tried = true;
    // Each step lets the lines run a tenth of their width longer, up to two and a half times as long.
    constexpr float WIDEST_SHARE = 2.5f;
    constexpr float SHARE_STEP = 0.1f;
    for (float share = 1 + SHARE_STEP; share <= WIDEST_SHARE + 0.001f; share += SHARE_STEP) {
        WidenTextsTo(share);
        if (TryPlaceByTheExplainedClearOfAll(bounds, upperAnchor, offsetToDownPosition)) {
            isWidened = true;
            return true;
        }
    }
    NarrowTextsTo(1);
    return false;
}

// The first place by the element, as the covering search weighs them, that lies clear of the parts that give way as
// well as of those kept clear, and so close that its tail still reaches the element.
bool UITooltip::TryPlaceByTheExplainedClearOfAll(const Rect& bounds, Vector3 upperAnchor,
                                                 Vector3 offsetToDownPosition) {
    const List<Weak<RectTransform>> firm = keptClear;
    for (const Weak<RectTransform>& part : givingWay.Items()) keptClear.Add(part);
    const Rect shown = ExplainedAndItsStack(explained);
    std::optional<Candidate> found;
    for (const Candidate& candidate : PlacesByTheExplained(upperAnchor, offsetToDownPosition, bounds)) {
        const Rect rect = GetCandidateRect(candidate.corner, candidate.anchor);
        if (!IsCandidateClear(rect, bounds) || rect.Overlaps(shown) || !IsWithinTheTailsReach(rect, shown)) continue;
        found = candidate;
        break;
    }
    keptClear = firm;
    if (!found) return false;
    pickedCorner = found->corner;
    ApplyCornerIndex(found->anchor, {}, found->corner);
    return true;
}

bool UITooltip::IsWithinTheTailsReach(const Rect& candidate, const Rect& shown) const {
    constexpr float TAIL_REACH = 12;  // reference pixels
    const float across = Math::Max(candidate.XMin() - shown.XMax(), shown.XMin() - candidate.XMax());
    const float upDown = Math::Max(candidate.YMin() - shown.YMax(), shown.YMin() - candidate.YMax());
    const float reach = TAIL_REACH * Canvas::ScaleFactorAt(*this);
    return across <= reach && upDown <= reach;
}

void UITooltip::WidenTextsTo(float share) {
    for (const Ref<UITooltipTextWidget>& text : RootTransform()->GetComponentsInChildren<UITooltipTextWidget>())
        text->WidenTo(share);
    Layout::RebuildNow(RootTransform());
}

}  // namespace hollowmere

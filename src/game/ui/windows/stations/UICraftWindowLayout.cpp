/*
 * Decides whether the craft window shows its queue and resizes the panels to match.
 * ApplyQueueLayout drives it: it undoes an earlier compact layout, sets the content height for the
 * current window size, then either restores the back mask or hands the queue's room to the
 * recipes. Full sizes are captured before they are changed, and two flags record whether the
 * compact layout and the back mask have such a snapshot to return to.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/windows/stations/UICraftWindow.h"

// The two layouts of the craft window: with the queue below the recipes, or, where nothing may be queued, the
// recipes taking the queue's room.

namespace hollowmere {

namespace {

constexpr float NO_BOTTOM_OFFSET = 0.01f;

bool IsSmallWindowMode() {
    const Ref<GUIElements> elements = GUIElements::Instance();
    return elements && elements->GetUIWindowSizeType() == UIWindowSizeType::Small;
}

}  // namespace

void UICraftWindow::ApplyQueueLayout() {
    isQueueUiEnabled = !data || !data->IsAddToQueueDisabledForAllCrafts();
    // Has to come before the height is set: restoring afterwards would put back the height
    // captured on an earlier pass, which may belong to the other window size.
    RestoreLayoutIfCompact();
    if (contentRect) {
        const Vector2 size = contentRect->SizeDelta();
        contentRect->SetSizeDelta({size.x, IsSmallWindowMode() ? contentHeightSmall : contentHeightBig});
    }
    if (contentQueue) contentQueue->SetActive(isQueueUiEnabled);
    if (frameQueue) frameQueue->SetActive(isQueueUiEnabled);
    if (isQueueUiEnabled) {
        RestoreBackMaskFullLayout();
        return;
    }
    isQueueSelectedOnGamepad = false;
    ApplyCompactLayout();
    SetBackMaskBottomPadding(BackMaskBottomPaddingCompact);
}

void UICraftWindow::ApplyCompactLayout() {
    if (isCompactLayoutApplied || !craftScrollViewRect) return;
    const Ref<RectTransform> scrollView = craftScrollViewRect;
    const float bottom = scrollView->OffsetMin().y;
    // The gap under the scroll view is the room to reclaim; without one nothing changes, and the
    // flag stays false so that no restore follows.
    if (bottom <= NO_BOTTOM_OFFSET) return;
    CaptureFullLayoutSnapshot();
    if (contentRect) {
        const Vector2 size = contentRect->SizeDelta();
        // With a gap of 120 the content gets shorter by 120 plus CompactExtraHeightReduction,
        // while the scroll view's lower edge drops to 0.
        contentRect->SetSizeDelta({size.x, size.y - (bottom + CompactExtraHeightReduction)});
    }
    scrollView->SetOffsetMin({scrollView->OffsetMin().x, 0});
    if (fadeDownRect) {
        const Ref<RectTransform> fade = fadeDownRect;
        // The fade is placed from rects that the resizing above can affect, so the layout is
        // rebuilt first.
        if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
        // Seats the fade on the bottom edge of its parent.
        const RectTransform* parent = fade->ParentRect();
        const float parentBottom = parent ? parent->GetRect().y : 0;
        const float height = fade->GetRect().height;
        // With a parent bottom of -200, a height of 40 and a pivot of 0.5, the fade lands at -180.
        fade->SetAnchoredPosition({fade->AnchoredPosition().x, parentBottom + height * fade->Pivot().y});
    }
    isCompactLayoutApplied = true;
}

void UICraftWindow::CaptureFullLayoutSnapshot() {
    if (contentRect) fullContentSizeDelta = contentRect->SizeDelta();
    if (craftScrollViewRect) {
        fullCraftScrollSizeDelta = craftScrollViewRect->SizeDelta();
        fullCraftScrollAnchoredPosition = craftScrollViewRect->AnchoredPosition();
    }
    if (fadeDownRect) fullFadeDownAnchoredPosition = fadeDownRect->AnchoredPosition();
}

void UICraftWindow::RestoreLayoutIfCompact() {
    if (!isCompactLayoutApplied) return;
    if (contentRect) contentRect->SetSizeDelta(fullContentSizeDelta);
    if (craftScrollViewRect) {
        craftScrollViewRect->SetSizeDelta(fullCraftScrollSizeDelta);
        craftScrollViewRect->SetAnchoredPosition(fullCraftScrollAnchoredPosition);
    }
    if (fadeDownRect) fadeDownRect->SetAnchoredPosition(fullFadeDownAnchoredPosition);
    isCompactLayoutApplied = false;
}

void UICraftWindow::StoreBackMaskFullLayout() {
    // Captures once: a second capture after the padding was applied would store the padded mask as
    // the full one.
    if (hasStoredBackMaskLayout || !backMaskRect) return;
    fullBackMaskSizeDelta = backMaskRect->SizeDelta();
    fullBackMaskAnchoredPosition = backMaskRect->AnchoredPosition();
    hasStoredBackMaskLayout = true;
}

void UICraftWindow::SetBackMaskBottomPadding(float padding) {
    StoreBackMaskFullLayout();
    if (!backMaskRect) return;
    backMaskRect->SetOffsetMin({backMaskRect->OffsetMin().x, padding});
}

void UICraftWindow::RestoreBackMaskFullLayout() {
    if (!hasStoredBackMaskLayout || !backMaskRect) return;
    backMaskRect->SetSizeDelta(fullBackMaskSizeDelta);
    backMaskRect->SetAnchoredPosition(fullBackMaskAnchoredPosition);
}

}  // namespace hollowmere

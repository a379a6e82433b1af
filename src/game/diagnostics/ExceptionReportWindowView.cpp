/*
 * Puts a report on screen and handles closing and scrolling it. Show fills the labels and asks for
 * a few layout passes, which StepInput carries out on the following frames, because the text's
 * height decides whether there is anything to scroll. PrepareView does the one-time setup and is
 * reached from each path that changes visibility. The canScroll flag links the parts:
 * RebuildScroll works it out, ScrollByStick obeys it and RefreshTips offers the scroll tip by it.
 */
#include "engine/core/text/Unicode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"

namespace MirelightTechnology {

namespace {

constexpr float WHEEL_STEP_PER_FONT_SIZE = 1.25f;
constexpr float FALLBACK_WHEEL_STEP = 20;
constexpr float SCROLL_SPEED_GROWTH = 0.1f;
constexpr float SCROLL_SPEED_DECAY = 0.1f;

}  // namespace

void ExceptionReportWindow::Show(const std::string& title, const std::string& body) {
    if (!GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
    PrepareView();
    if (titleLabel) titleLabel->SetText(title);
    // Cuts from the end, so the report's own text survives before the log lines do. An exception
    // at its limits takes about 7500 of the 16000 code points, which leaves roughly 8500 for the
    // recent lines.
    if (bodyLabel) bodyLabel->SetText(Unicode::FirstCodePoints(body, MAX_BODY_LENGTH));
    SetRootVisible(true);
    // Starts the countdown again on each call, so new text in a window that is already open is
    // measured afresh.
    scrollRebuildFrames = SCROLL_REBUILD_FRAMES;
}

void ExceptionReportWindow::Hide() {
    // Without this check SetRootVisible would run the whole setup just to hide a view that has
    // never been shown.
    if (!isViewPrepared) return;
    SetRootVisible(false);
    canScroll = false;
    scrollVelocity = 0;
    scrollRebuildFrames = 0;
    // Time before the report was closed does not count towards a stall if a watch is still
    // running.
    silentSeconds = 0;
}

std::string ExceptionReportWindow::Title() const { return titleLabel ? titleLabel->Text() : ""; }

// Reads the label back, so the result is the text after the cut in Show, and empty when there is
// no label.
std::string ExceptionReportWindow::Body() const { return bodyLabel ? bodyLabel->Text() : ""; }

void ExceptionReportWindow::PrepareView() {
    if (isViewPrepared) return;
    // Has to be set before SetRootVisible below, which calls PrepareView itself; otherwise the two
    // would call each other without end. It also keeps the close handler from being added twice.
    isViewPrepared = true;
    const Ref<Transform> transform = GetTransform();
    // Catches a scale of practically zero, a length under 0.00001, at which the window would be
    // invisible even when shown.
    if (transform->LocalScale().SqrMagnitude() < 1e-10f) transform->SetLocalScale({1, 1, 1});
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SORTING_ORDER);
    }
    canvasGroup = GetSceneObject()->GetOrAddComponent<CanvasGroup>();
    SetRootVisible(false);
    if (closeButton) closeButton->onClick.Add(this, &ExceptionReportWindow::Hide);
    if (scrollRect) {
        scrollRect->SetHorizontal(false);
        scrollRect->SetVertical(true);
        const bool hasFontSize = bodyLabel && bodyLabel->FontSize() > 0;
        // The wheel step follows the text size: a font size of 20 gives 25, and a missing label or
        // size gives 20.
        const float step = hasFontSize ? bodyLabel->FontSize() * WHEEL_STEP_PER_FONT_SIZE : FALLBACK_WHEEL_STEP;
        SmoothMouseWheelScroll::EnsureForItem(Ref<ScrollRect>(scrollRect), step);
    }
    // Log text may contain angle brackets or tags, which are to be shown as written and not read
    // as formatting.
    if (bodyLabel) bodyLabel->SetRichText(false);
}

void ExceptionReportWindow::SetRootVisible(bool visible) {
    PrepareView();
    // This object is never switched off here, since the load watch has to go on stepping while the
    // window is hidden. In that case the canvas group alone hides the view.
    if (windowRoot && windowRoot.Get() != GetSceneObject().Get()) windowRoot->SetActive(visible);
    if (canvasGroup) {
        canvasGroup->SetAlpha(visible ? 1 : 0);
        canvasGroup->SetInteractable(visible);
        canvasGroup->SetBlocksRaycasts(visible);
    }
    windowVisible = visible;
}

void ExceptionReportWindow::OnEnable() { MireInput::OnInputChanged.Add(this, &ExceptionReportWindow::RefreshTips); }

void ExceptionReportWindow::OnDisable() { MireInput::OnInputChanged.Remove(this, &ExceptionReportWindow::RefreshTips); }

void ExceptionReportWindow::OnAfterFrame() { StepInput(); }

// One press of Back closes the report; holding it on does nothing more until it is let go.
void ExceptionReportWindow::StepInput() {
    if (!windowVisible || !MireInput::IsInitialized()) {
        backWasHeld = false;
        return;
    }
    const bool held = MireInput::GetKey(GameKey::Back);
    // The key-down test also catches a tap that is already over when the held state is read.
    if (!backWasHeld && (held || MireInput::GetKeyDown(GameKey::Back))) {
        MireInput::ClearKeyDown(GameKey::Back);
        MireInput::WaitForRelease(GameKey::Back);
        backWasHeld = true;
        Hide();
        return;
    }
    backWasHeld = held;
    if (scrollRebuildFrames > 0) {
        // The order matters: RebuildScroll settles canScroll and clears the velocity, and both the
        // tips and the stick step below depend on that.
        --scrollRebuildFrames;
        RebuildScroll();
        RefreshTips();
    }
    ScrollByStick();
}

void ExceptionReportWindow::RebuildScroll() {
    canScroll = false;
    scrollVelocity = 0;
    if (!scrollRect) return;
    Canvas::ForceUpdateCanvases();
    if (bodyLabel) {
        bodyLabel->ForceMeshUpdate();
        const Ref<RectTransform> bodyRect = RectTransform::Of(bodyLabel);
        const float width = bodyRect->Size().x;
        // The height is worked out for the current width, so a label not yet laid out, with a
        // width of 1 or less, is left alone until the next pass.
        if (width > 1) bodyRect->SetSize(Axis::Vertical, bodyLabel->PreferredSize(width).y);
    }
    const Ref<RectTransform> content = scrollRect->Content();
    if (content) Layout::RebuildNow(content);
    // Position 1 is the top, so each pass returns the report to its first line.
    scrollRect->SetVerticalNormalizedPosition(1);
    const Ref<RectTransform> viewport = scrollRect->Viewport();
    // One unit of slack keeps rounding from counting as overflow: in a viewport of 600, content of
    // 601 does not scroll and content of 602 does.
    canScroll = content && viewport && content->Size().y > viewport->Size().y + 1;
}

// Holding the stick speeds the scroll up towards a full step a frame; letting it go stops at once.
void ExceptionReportWindow::ScrollByStick() {
    if (!canScroll || !scrollRect || !MireInput::IsGamepadActive()) return;
    const float stick = MireInput::GetDirection2().y;
    // With the stick held fully up the velocity runs 0.1, 0.19, 0.271 and on towards 1, as nine
    // tenths of it is carried over each time. At the default speed of 0.03 a frame then moves at
    // most 3 percent of the scroll range.
    const float velocity = stick * (std::abs(scrollVelocity) + SCROLL_SPEED_GROWTH);
    scrollVelocity = velocity - velocity * SCROLL_SPEED_DECAY;
    float position = scrollRect->VerticalNormalizedPosition() + velocity * gamepadScrollSpeed;
    if (scrollRect->MovementType() == ScrollMovement::Clamped) position = Math::Clamp01(position);
    scrollRect->SetVerticalNormalizedPosition(position);
}

void ExceptionReportWindow::RefreshTips() {
    // An input change can arrive while the window is hidden; the tips are printed again after the
    // next Show anyway.
    if (!windowVisible || !buttonTips) return;
    try {
        List<MireGameKeyTip> tips;
        if (canScroll) tips.Add(MireGameKeyTip{GameKey::RightStickAsGameKey, "tip_scroll"});
        // At the keyboard the wheel scrolls, and Escape is named as a pad's Back is. Broken key bindings leave Back
        // without a key there, and then it is not offered.
        const bool backOnlyOnPad = !MireInput::HasKeyboardKey(GameKey::Back);
        tips.Add(MireGameKeyTip{GameKey::Back, "tip_back", true, backOnlyOnPad});
        buttonTips->Print(tips);
    } catch (...) {
        // The overlay listens to the log, so a failing tip must not write one.
    }
}

}  // namespace MirelightTechnology

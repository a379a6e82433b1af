/*
 * Moves the map picture under its viewport, by input each frame or by centring on a mark. Pan
 * steps are worked out in world space, turned into the viewport's own units and taken off the
 * content's anchored position, which is then clamped to the reach of the picture. Position zero
 * means centred, and half the size difference is the reach to either side. The panning methods do
 * nothing while a scroll part they need is missing.
 */
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/MapPageWidget.h"
#include "game/ui/windows/character/map/MapVirtualCursor.h"
#include "game/ui/windows/character/map/UIMapMilestone.h"

namespace hollowmere {

namespace {

// Compared with squared lengths to spare a root: 0.0001 stands for a push of length 0.01.
constexpr float MIN_DIRECTION_SQR = 0.0001f;

// Per axis, 0 where the viewport shows the whole content; else clamped so that the content covers the viewport.
float ClampAxis(float target, float slack) { return slack <= 0 ? 0 : Math::Clamp(target, -slack, slack); }

}  // namespace

bool MapPageWidget::HasScrollParts() const { return scrollRect && scrollViewport && scrollContent; }

// The foot names the keys that pan the map, while it is larger than its view and the keys are not walking milestones.
List<MireGameKeyTip> MapPageWidget::GetTips(Ref<GamepadNavigationItem>) {
    if (!HasScrollParts()) return {};
    const Vector2 slack = ContentHalfSlack();
    const bool pans = slack.x > 0 || slack.y > 0;
    // A pad pans with its second stick even while milestones can be pressed, so only the keyboard
    // loses the tip to them.
    if (!pans || (!MireInput::IsGamepadActive() && HasPressableMilestone())) return {};
    return {MireGameKeyTip::Pan("tip_pan_map")};
}

void MapPageWidget::OnFrame() {
    if (HasScrollParts()) PanByInput();
}

void MapPageWidget::PanByInput() {
    if (!MireInput::IsGamepadActive()) {
        // Asked anew each frame, so the keys pan again as soon as no marker can be pressed.
        if (!HasPressableMilestone()) PanMapByDirection(MireInput::GetDirection(), keyboardPanSpeed);
        return;
    }
    PanMapByDirection(MireInput::GetDirection2(), gamepadPanSpeed);
    const Ref<MapVirtualCursor> cursor = mapVirtualCursor;
    // The movement asked for is what counts, not the distance covered: a cursor held at the border
    // still pushes the map.
    if (cursor && cursor->DesiredMovementDelta().SqrMagnitude() > MIN_DIRECTION_SQR) {
        const Vector3 at = cursor->GetTransform()->Position();
        PanMapByCursorBorder({at.x, at.y}, cursor->DesiredMovementDelta());
    }
}

void MapPageWidget::PanMapByDirection(Vector2 direction, float speed) {
    if (direction.SqrMagnitude() <= MIN_DIRECTION_SQR || !HasScrollParts()) return;
    // Left-over scroll speed from a drag would otherwise add itself to this pan.
    scrollRect->StopMovement();
    // Speed is in interface units per second. A full push at 350, with a scale of 2 and a frame of
    // 0.02 s, gives 350 * 2 * 0.02 = 14 world units.
    const Vector2 worldDelta = direction * speed * MireUI::ScaleFactor() * Time::DeltaTime();
    MoveContentBy(GetViewportLocalDelta(worldDelta));
}

// The content moves against the push: pushing right brings what lies to the right into view.
void MapPageWidget::MoveContentBy(Vector2 localDelta) {
    const Ref<RectTransform> content = scrollContent;
    content->SetAnchoredPosition(ClampContentAnchoredPosition(content->AnchoredPosition() - localDelta));
}

void MapPageWidget::PanMapByCursorBorder(Vector2 cursorPos, Vector2 cursorDelta) {
    if (!HasScrollParts()) return;
    // Corner 0 is the bottom left and corner 2 the top right. The buffer is shared by all map
    // pages and overwritten on each use, so read it at once.
    viewportCornersBuffer = scrollViewport->WorldCorners();
    const float left = viewportCornersBuffer[0].x;
    const float bottom = viewportCornersBuffer[0].y;
    const float right = viewportCornersBuffer[2].x;
    const float top = viewportCornersBuffer[2].y;
    const Vector2 scaledMargin = GetViewportWorldDelta(Vector2(1, 1) * cursorBorderMargin);
    const Vector2 margin{Math::Abs(scaledMargin.x), Math::Abs(scaledMargin.y)};
    // An axis pans only when the cursor is in the border strip and pushes outward. With the left
    // edge at 100 and a margin of 10, a cursor at 105 pans on a step of -3 but not on +3, so it
    // can leave the strip freely.
    const bool panX =
        (cursorDelta.x < 0 && cursorPos.x < left + margin.x) || (cursorDelta.x > 0 && cursorPos.x > right - margin.x);
    const bool panY =
        (cursorDelta.y < 0 && cursorPos.y < bottom + margin.y) || (cursorDelta.y > 0 && cursorPos.y > top - margin.y);
    if (!panX && !panY) return;
    MoveContentBy(GetViewportLocalDelta({panX ? cursorDelta.x : 0, panY ? cursorDelta.y : 0}));
}

Vector2 MapPageWidget::GetViewportLocalDelta(Vector2 worldDelta) const {
    if (!scrollViewport) return worldDelta;
    // Converted as a vector, not a point, so the viewport's position does not enter into it.
    return scrollViewport->GetTransform()->InverseTransformVector({worldDelta.x, worldDelta.y, 0}).XY();
}

Vector2 MapPageWidget::GetViewportWorldDelta(Vector2 localDelta) const {
    if (!scrollViewport) return localDelta;
    return scrollViewport->GetTransform()->TransformVector({localDelta.x, localDelta.y, 0}).XY();
}

Vector2 MapPageWidget::ContentHalfSlack() const {
    if (!scrollContent || !scrollViewport) return {};
    // Content 1200 wide in a view 800 wide gives 200: it may move that far either way from the
    // centre. The value is negative where the content is the smaller.
    return (scrollContent->Size() - scrollViewport->Size()) / 2;
}

Vector2 MapPageWidget::ClampContentAnchoredPosition(Vector2 target) const {
    const Vector2 slack = ContentHalfSlack();
    return {ClampAxis(target.x, slack.x), ClampAxis(target.y, slack.y)};
}

void MapPageWidget::FocusOnPlayer() { CenterContentOn(playerIcon); }

void MapPageWidget::FocusOnMilestone(const Ref<UIMapMilestone>& milestone) {
    if (milestone) CenterContentOn(milestone->Rect());
}

void MapPageWidget::CenterContentOn(const Ref<RectTransform>& mark) {
    const Ref<RectTransform> content = scrollContent;
    if (!content || !mark || !scrollViewport) return;
    const Vector2 slack = ContentHalfSlack();
    // A mark at (300, -50) from the centre comes to the middle when the content moves to (-300,
    // 50).
    const Vector2 wanted = -mark->AnchoredPosition();
    content->SetAnchoredPosition({Math::Clamp(wanted.x, -slack.x, slack.x), Math::Clamp(wanted.y, -slack.y, slack.y)});
}

bool MapPageWidget::HasPressableMilestone() const {
    for (const Weak<UIMapMilestone>& marker : createdMilestones.Values()) {
        if (marker && marker->GetSceneObject()->IsActiveSelf() && marker->IsInteractable()) return true;
    }
    return false;
}

void MapPageWidget::CenterMapVirtualCursor() {
    const Ref<MapVirtualCursor> cursor = mapVirtualCursor;
    if (!cursor || !HasScrollParts()) return;
    viewportCornersBuffer = scrollViewport->WorldCorners();
    const Vector3 middle = (viewportCornersBuffer[0] + viewportCornersBuffer[2]) / 2;
    // Only x and y change; the cursor keeps its depth.
    cursor->SetPosition(middle.x, middle.y, cursor->GetTransform()->Position().z);
}

}  // namespace hollowmere

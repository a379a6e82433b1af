/*
 * Points the player to capture points that are being taken off screen, with banners held at the
 * screen's edge. The data object keeps tracked points and their banner records under the same
 * instance id; UpdateData copies progress and screen position into the records and then raises one
 * event. The overlay answers by working out direction and visibility, moving off-screen records to
 * the edge and drawing each banner. Tracking and untracking events take banner widgets from a pool
 * and return them, so Init has to create the pool before points are tracked.
 */
#include "game/ui/hud/fights/UIFightingOverlay.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/foundation/Pool.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"

namespace hollowmere {
namespace {

constexpr float PROGRESS_MARGIN = 0.0001f;
constexpr float MIN_DIRECTION_SQUARED = 1e-10f;
constexpr int BANNER_POOL_SIZE = 10;

}  // namespace

// The data

REFLECT(UICaptureBannerWidgetData, MireWidgetDataBase) {}
REFLECT(UIFightingOverlayData, MireWidgetDataBase) {}

int UIFightingOverlayData::InstanceIdOf(const Ref<FightingCapturePoint>& point) { return point->InstanceId(); }

void UIFightingOverlayData::TrackCapturePoint(const Ref<FightingCapturePoint>& point) {
    if (!point) return;
    const int id = InstanceIdOf(point);
    capturePoints.Set(id, point);
    // Starts with zero progress and zero vectors; UpdateData fills in the real progress and
    // position.
    const Ref<UICaptureBannerWidgetData> banner = New<UICaptureBannerWidgetData>(id, 0.0f, Vector2{}, Vector2{});
    drawingCapturePoints.Set(id, banner);
    OnCapturePointTracked(banner);
}

void UIFightingOverlayData::UntrackCapturePoint(const Ref<FightingCapturePoint>& point) {
    if (!point) return;
    const int id = InstanceIdOf(point);
    if (drawingCapturePoints.Contains(id)) {
        // Raised while the record is still in the map, because handlers need it to find their
        // banner by id.
        OnCapturePointUntracked(drawingCapturePoints[id]);
        drawingCapturePoints.Remove(id);
    }
    capturePoints.Remove(id);
}

void UIFightingOverlayData::UpdateData(Vector3) {
    if (!fightingGameController) return;
    for (const auto& [id, point] : capturePoints) {
        // A point that no longer exists is passed over, and its record keeps the last values.
        if (!point || !drawingCapturePoints.Contains(id)) continue;
        const Ref<UICaptureBannerWidgetData> banner = drawingCapturePoints[id];
        banner->CaptureProgress = point->currentProgress;
        const Vector3 screen = CameraSystem::WorldToScreenPoint(point->GetTransform()->Position());
        banner->ScreenPosition = {screen.x, screen.y};
    }
    // Raised once after the loop, so listeners see the records of the whole pass and redraw a
    // single time.
    OnDataUpdated();
}

// A banner

REFLECT(UICaptureBannerWidget, MireWidgetBase) {
    FIELD(pointerSprites);
    FIELD(progressBarImage);
    FIELD(glowImage);
    FIELD(pointerImage);
}

void UICaptureBannerWidget::Draw(Ref<UICaptureBannerWidgetData> record) {
    const float progress = record->CaptureProgress;
    // The margin hides a banner at both ends of a capture: 0.5 counts as being taken, while
    // 0.00005 and 1 do not.
    const bool isBeingTaken = progress > PROGRESS_MARGIN && progress < 1 - PROGRESS_MARGIN;
    GetSceneObject()->SetActive(isBeingTaken && record->IsOutOfScreen);
    // The fill shows what is left to take, so a progress of 0.25 fills three quarters.
    if (progressBarImage) progressBarImage->SetFillAmount(1 - progress);
    if (glowImage) glowImage->SetFillAmount(1 - progress);
    UpdatePointer(record->DirectionToCapturePoint);
    GetTransform()->SetPosition({record->ScreenPosition.x, record->ScreenPosition.y, 0});
}

// Six sprites a quarter give 24 directions; near the end of a quarter the next quarter's upright sprite is closer.
std::pair<int, int> UICaptureBannerWidget::PointerSpriteAndQuarters(Vector2 direction, int spriteCount) {
    float angle = Math::Atan2(direction.y, direction.x) * Math::RAD_TO_DEG;
    if (angle < 0) angle += 360;
    // Turns an angle counted counterclockwise from the right into one counted clockwise from
    // straight up. Right, at 0, becomes 90, and down, at 270, becomes 180. Starting from 450
    // rather than 90 keeps the value positive before the remainder is taken.
    const float screenAngle = std::fmod(450 - angle, 360.0f);
    const int quarter = Math::FloorToInt(screenAngle / 90) % 4;
    const float inQuarter = screenAngle - 90 * quarter;
    // Bounds the search by both the angle table and the sprites supplied, so the index found fits
    // each of them.
    const int candidates = std::min(static_cast<int>(std::size(SpriteAngles)), spriteCount);
    int nearest = 0;
    for (int i = 1; i < candidates; ++i) {
        if (Math::Abs(inQuarter - SpriteAngles[i]) < Math::Abs(inQuarter - SpriteAngles[nearest])) nearest = i;
    }
    // At 88 degrees into a quarter the next one is 2 away, so it wins if the best sprite is
    // further off than that. From quarter 3 the remainder wraps the result round to 0.
    if (90 - inQuarter < Math::Abs(inQuarter - SpriteAngles[nearest])) return {0, (quarter + 1) % 4};
    return {nearest, quarter};
}

void UICaptureBannerWidget::UpdatePointer(Vector2 direction) {
    // A point at the very centre has no direction, so the pointer keeps its last sprite and turn.
    if (direction.SqrMagnitude() < MIN_DIRECTION_SQUARED || pointerSprites.IsEmpty() || !pointerImage) return;
    const auto [sprite, quarters] = PointerSpriteAndQuarters(direction, pointerSprites.Count());
    pointerImage->SetSprite(pointerSprites[sprite]);
    // Quarters are counted clockwise while positive angles turn counterclockwise, hence the minus:
    // three quarters give -270.
    pointerImage->GetTransform()->SetLocalEulerAngles({0, 0, -90.0f * quarters});
}

void UICaptureBannerWidget::TestDraw() { throw NotSupportedException("A capture banner has no sample to draw"); }

// The overlay

REFLECT(UIFightingOverlay, MireWidgetBase) {
    FIELD(captureBannerWidgetTemplate);
    FIELD(clampWidgetOffsetFromScreenBorder);
}

void UIFightingOverlay::Init() {
    // Without a template no pool is made, and the tracking handler then creates no banners.
    if (!captureBannerWidgetTemplate) return;
    captureBannerWidgetTemplate->GetSceneObject()->SetActive(false);
    captureBannerWidgetPool = New<Pool>(Ref<Component>(captureBannerWidgetTemplate), GetTransform(), BANNER_POOL_SIZE,
                                        Pool::PoolType::ImmediateActivation);
}

void UIFightingOverlay::SetData(Ref<UIFightingOverlayData> record) {
    // Must come before the base call, because Unsubscribe works on the record held in data.
    if (data) Unsubscribe();
    MireWidget::SetData(record);
    if (!record) return;
    record->OnDataUpdated.Add(this, &UIFightingOverlay::HandleDataUpdated);
    record->OnCapturePointTracked.Add(this, &UIFightingOverlay::HandleCapturePointTracked);
    record->OnCapturePointUntracked.Add(this, &UIFightingOverlay::HandleCapturePointUntracked);
}

// Needs data to be set; SetData and Hide both check that before calling.
void UIFightingOverlay::Unsubscribe() {
    data->OnDataUpdated.Remove(this, &UIFightingOverlay::HandleDataUpdated);
    data->OnCapturePointTracked.Remove(this, &UIFightingOverlay::HandleCapturePointTracked);
    data->OnCapturePointUntracked.Remove(this, &UIFightingOverlay::HandleCapturePointUntracked);
}

void UIFightingOverlay::Redraw() {
    if (!data) return;
    const Bounds screen = MireUI::GetScreenBounds();
    const float inset = clampWidgetOffsetFromScreenBorder;
    // Shrinks the screen by the inset on each side. With centre (960, 540), extents of the same
    // numbers and an inset of 50, the area starts at (50, 50) and measures 1820 by 980.
    const Rect area{{screen.center.x - screen.extents.x + inset, screen.center.y - screen.extents.y + inset},
                    {2 * (screen.extents.x - inset), 2 * (screen.extents.y - inset)}};
    const Vector2 center{screen.center.x, screen.center.y};
    for (const auto& [id, banner] : drawingCapturePoints) {
        // The widgets and the records live in separate maps, so a banner whose record is gone is
        // skipped.
        if (!banner || !data->DrawingCapturePoints().Contains(id)) continue;
        const Ref<UICaptureBannerWidgetData> record = data->DrawingCapturePoints()[id];
        const Vector2 toPoint = record->ScreenPosition - center;
        // Taken before the position below is replaced by the edge point, and left at zero when the
        // point lies exactly on the centre.
        record->DirectionToCapturePoint = toPoint.SqrMagnitude() > 0 ? toPoint.Normalized() : Vector2{};
        const Vector2 point = record->ScreenPosition;
        const bool isOutside =
            point.x < area.XMin() || point.x >= area.XMax() || point.y < area.YMin() || point.y >= area.YMax();
        record->IsOutOfScreen = isOutside;
        // The banner is drawn from the record, so moving the record's position is what puts it on
        // the edge; UpdateData writes the projected position again on its next pass.
        if (isOutside) record->ScreenPosition = HUD::GetRectEdgeIntersection(center, point, area);
        banner->Draw(record);
    }
}

void UIFightingOverlay::HandleDataUpdated() { Redraw(); }

void UIFightingOverlay::HandleCapturePointTracked(Ref<UICaptureBannerWidgetData> record) {
    if (!captureBannerWidgetPool) return;
    const Ref<UICaptureBannerWidget> banner = captureBannerWidgetPool->GetOrCreateObject<UICaptureBannerWidget>();
    banner->Draw(record);
    banner->GetTransform()->SetParent(GetTransform(), Keep::Local);
    banner->GetTransform()->SetAsLastSibling();
    banner->GetSceneObject()->SetActive(true);
    drawingCapturePoints.Set(record->InstanceID, banner);
}

void UIFightingOverlay::HandleCapturePointUntracked(Ref<UICaptureBannerWidgetData> record) {
    if (!drawingCapturePoints.Contains(record->InstanceID)) return;
    if (const Ref<UICaptureBannerWidget> banner = drawingCapturePoints[record->InstanceID]) {
        // An id gets into the map only after a banner came out of the pool, so the pool exists
        // whenever this is reached.
        captureBannerWidgetPool->ReleaseObject(banner);
    }
    drawingCapturePoints.Remove(record->InstanceID);
}

void UIFightingOverlay::Hide() {
    MireWidget::Hide();
    if (data) Unsubscribe();
}

}  // namespace hollowmere

#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class FightingCapturePoint;
class FightingGameController;

class UICaptureBannerWidgetData : public MireWidgetDataBase {
public:
    void Construct(int instanceId, float progress, Vector2 direction, Vector2 screenPosition) {
        InstanceID = instanceId;
        CaptureProgress = progress;
        DirectionToCapturePoint = direction;
        ScreenPosition = screenPosition;
    }

    int InstanceID = 0;
    float CaptureProgress = 0;
    Vector2 DirectionToCapturePoint;  // unit length, or zero
    Vector2 ScreenPosition;
    bool IsOutOfScreen = false;
};

// The capture points that the player's side holds, and how far the enemies have taken each.
class UIFightingOverlayData : public MireWidgetDataBase {
public:
    Event<> OnDataUpdated;
    Event<Ref<UICaptureBannerWidgetData>> OnCapturePointTracked;
    Event<Ref<UICaptureBannerWidgetData>> OnCapturePointUntracked;

    void Construct(const Ref<FightingGameController>& controller) { fightingGameController = controller; }

    const OrderedMap<int, Weak<FightingCapturePoint>>& CapturePoint() const { return capturePoints; }
    const OrderedMap<int, Ref<UICaptureBannerWidgetData>>& DrawingCapturePoints() const { return drawingCapturePoints; }

    void TrackCapturePoint(const Ref<FightingCapturePoint>& point);
    void UntrackCapturePoint(const Ref<FightingCapturePoint>& point);
    void UpdateData(Vector3 playerPosition);

    static int InstanceIdOf(const Ref<FightingCapturePoint>& point);

private:
    Weak<FightingGameController> fightingGameController;
    OrderedMap<int, Weak<FightingCapturePoint>> capturePoints;
    OrderedMap<int, Ref<UICaptureBannerWidgetData>> drawingCapturePoints;
};

// A banner at the screen's edge: a point being taken out of view, with its progress and a pointer toward it.
class UICaptureBannerWidget : public MireWidget<UICaptureBannerWidgetData> {
public:
    static constexpr float SpriteAngles[] = {0, 19, 33, 45, 57, 71};

    using MireWidget::Draw;
    void Draw(Ref<UICaptureBannerWidgetData> record) override;
    void TestDraw() override;

    // The sprite and the quarter turns of the pointer for a direction.
    static std::pair<int, int> PointerSpriteAndQuarters(Vector2 direction, int spriteCount);

private:
    REFLECTED(UICaptureBannerWidget);

    void UpdatePointer(Vector2 direction);

    List<Ref<Sprite>> pointerSprites;
    Weak<Image> progressBarImage;
    Weak<Image> glowImage;
    Weak<Image> pointerImage;
};

// The banners of a fight, over the whole screen.
class UIFightingOverlay : public MireWidget<UIFightingOverlayData> {
public:
    void Init() override;
    void SetData(Ref<UIFightingOverlayData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

private:
    REFLECTED(UIFightingOverlay);

    void Unsubscribe();
    void HandleDataUpdated();
    void HandleCapturePointTracked(Ref<UICaptureBannerWidgetData> record);
    void HandleCapturePointUntracked(Ref<UICaptureBannerWidgetData> record);

    Weak<UICaptureBannerWidget> captureBannerWidgetTemplate;
    float clampWidgetOffsetFromScreenBorder = 20;
    OrderedMap<int, Weak<UICaptureBannerWidget>> drawingCapturePoints;
    Ref<Pool> captureBannerWidgetPool;
};

}  // namespace hollowmere

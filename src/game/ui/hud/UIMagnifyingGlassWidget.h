#pragma once

#include "game/foundation/SGuid.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace hollowmere {

class UIMagnifyingGlassWidgetData : public MireWidgetDataBase {
public:
    void Construct(SGuid id, Vector2 direction, Vector2 screenPoint) {
        uniqueId = id;
        directionToTarget = direction;
        screenPosition = screenPoint;
    }

    SGuid UniqueId() const { return uniqueId; }
    void SetUniqueId(SGuid value) { uniqueId = value; }
    Vector2 DirectionToTarget() const { return directionToTarget; }
    void SetDirectionToTarget(Vector2 value) { directionToTarget = value; }
    Vector2 ScreenPosition() const { return screenPosition; }
    void SetScreenPosition(Vector2 value) { screenPosition = value; }
    bool IsOutOfScreen() const { return isOutOfScreen; }
    void SetIsOutOfScreen(bool value) { isOutOfScreen = value; }

private:
    SGuid uniqueId;
    Vector2 directionToTarget;  // from the marker toward the object
    Vector2 screenPosition;
    bool isOutOfScreen = false;
};

// A marker of a world object with work waiting: a view bubble while the object is on screen, and off screen its icon
// with a pointer that turns in twelve steps toward it.
class UIMagnifyingGlassWidget : public MireWidget<UIMagnifyingGlassWidgetData> {
public:
    static constexpr int SpriteCount = 12;
    static constexpr float DegreesPerSprite = 30;
    static constexpr char OnScreenExitIconId[] = "icon_view_bubble";

    using MireWidget::Draw;
    void Draw(Ref<UIMagnifyingGlassWidgetData> record) override;
    void TestDraw() override;
    void UpdatePointer(Vector2 direction);
    // The pointer sprite for a direction: 0 is straight up, and the steps go clockwise.
    static int PointerIndexFor(Vector2 direction);

private:
    REFLECTED(UIMagnifyingGlassWidget);

    List<Ref<Sprite>> pointerSprites;
    Weak<Image> pointerImage;
    Weak<Image> iconImage;
    Ref<Sprite> originalIconSprite;
    Vector2 originalIconSize;
    bool originalIconCached = false;
};

}  // namespace hollowmere

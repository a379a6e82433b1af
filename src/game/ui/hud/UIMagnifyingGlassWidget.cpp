/*
 * Draws a marker for a world object either as a bubble on screen or as its own icon with a pointer
 * off screen. Each Draw picks the look from the record, turns the direction into one of twelve
 * sprites and moves the marker to the given screen point.
 */
#include "game/ui/hud/UIMagnifyingGlassWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {
namespace {

constexpr float MIN_DIRECTION_SQUARED = 1e-10f;

}  // namespace

REFLECT(UIMagnifyingGlassWidgetData, MireWidgetDataBase) {}

REFLECT(UIMagnifyingGlassWidget, MireWidgetBase) {
    FIELD(pointerSprites);
    FIELD(pointerImage);
    FIELD(iconImage);
}

// The record is read, not kept: the HUD hands a fresh position every frame.
void UIMagnifyingGlassWidget::Draw(Ref<UIMagnifyingGlassWidgetData> record) {
    GetSceneObject()->SetActive(true);
    // Must come before the first swap below, or the bubble would be remembered as the original
    // icon.
    if (!originalIconCached && iconImage) {
        originalIconSprite = iconImage->GetSprite();
        originalIconSize = RectTransform::Of(iconImage)->SizeDelta();
        originalIconCached = true;
    }
    const bool isOut = record->IsOutOfScreen();
    if (pointerImage) pointerImage->GetSceneObject()->SetActive(isOut);
    if (iconImage) {
        iconImage->GetSceneObject()->SetActive(true);
        const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
        if (!isOut && sprites && sprites->HasSprite(OnScreenExitIconId)) {
            iconImage->SetSprite(sprites->GetSprite(OnScreenExitIconId));
            iconImage->SetNativeSize();
        } else if (isOut && originalIconSprite) {
            iconImage->SetSprite(originalIconSprite);
            // The bubble's native size has replaced the icon's own, so the size is restored along
            // with the sprite.
            RectTransform::Of(iconImage)->SetSizeDelta(originalIconSize);
        }
    }
    if (isOut) UpdatePointer(record->DirectionToTarget());
    GetTransform()->SetPosition({record->ScreenPosition().x, record->ScreenPosition().y, 0});
}

// Turns a counterclockwise angle from the right into a clockwise bearing from the top. Right (1,
// 0) has angle 0, bearing 90 and index 3; down has angle 270, bearing 180 and index 6. A bearing
// of 350 rounds to 12, which the modulo brings back to 0.
int UIMagnifyingGlassWidget::PointerIndexFor(Vector2 direction) {
    float angle = Math::Atan2(direction.y, direction.x) * Math::RAD_TO_DEG;
    if (angle < 0) angle += 360;
    const float bearing = std::fmod(90 - angle + 360, 360.0f);
    return Math::RoundToInt(bearing / DegreesPerSprite) % SpriteCount;
}

void UIMagnifyingGlassWidget::UpdatePointer(Vector2 direction) {
    // A direction of almost no length has no bearing, so the pointer keeps its last sprite.
    if (direction.SqrMagnitude() < MIN_DIRECTION_SQUARED || pointerSprites.IsEmpty() || !pointerImage) return;
    const int index = PointerIndexFor(direction);
    if (!pointerSprites.HasIndex(index)) return;
    pointerImage->SetSprite(pointerSprites[index]);
    pointerImage->GetTransform()->SetLocalEulerAngles({});
}

void UIMagnifyingGlassWidget::TestDraw() { throw NotSupportedException("A work marker has no sample to draw"); }

}  // namespace hollowmere

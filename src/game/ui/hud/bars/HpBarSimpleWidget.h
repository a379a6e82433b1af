#pragma once

#include "engine/core/math/Gradient.h"
#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
class Slider;
class Sprite;
}  // namespace engine

namespace hollowmere {

// The plain hit-point bar of a fighter, in its team's colour.
class HpBarSimpleWidget : public MireWidget<HpBarSimpleWidgetData>,
                          public IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    void Redraw() override;
    void CustomUpdate() override;
    void TestDraw() override;

    // Shared with the player's bar: the size, then a value that stays visible.
    static void ApplySize(const Ref<LayoutElement>& layout, float width, float height);
    static void ApplyValue(const Ref<Slider>& slider, const Ref<RectTransform>& fillArea, int hp, int maxHp);

private:
    REFLECTED(HpBarSimpleWidget);

    Weak<LayoutElement> layoutElement;
    Weak<Slider> slider;
    Weak<Image> barImage;
    Weak<RectTransform> fillArea;
    Ref<Sprite> allySprite;
    Ref<Sprite> enemySprite;
};

// The player's own hit points in a fight.
class HpBarPlayerWidget : public MireWidget<HpBarPlayerWidgetData>,
                          public IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    void Redraw() override;
    void CustomUpdate() override;
    void TestDraw() override {}

private:
    REFLECTED(HpBarPlayerWidget);

    Weak<LayoutElement> layoutElement;
    Weak<Slider> slider;
    Weak<RectTransform> fillArea;
};

// The player's stamina in a fight; flashes when an attack is refused for want of it.
class StaminaBarPlayerWidget : public MireWidget<StaminaBarPlayerWidgetData>,
                               public IUIObjectBubbleWidgetWithoutRebuildingLayout {
public:
    void SetData(Ref<StaminaBarPlayerWidgetData> record) override;
    void Redraw() override;
    void CustomUpdate() override;
    void Hide() override;
    void TestDraw() override;

private:
    REFLECTED(StaminaBarPlayerWidget);

    void StartNotEnoughEffect();
    void AdvanceNotEnoughEffect();

    Weak<Slider> slider;
    Weak<RectTransform> fillArea;
    Gradient gradient;
    float animationTime = 0.4f;
    Weak<Image> animatableImage;
    bool isAnimating = false;
    float animatingTimer = 0;
};

}  // namespace hollowmere

/*
 * Draws a fighter's bar, the player's bar and the stamina bar by setting a slider's maximum and
 * then its value. The two hit-point widgets share ApplySize and ApplyValue; size is applied on a
 * redraw, the value on each CustomUpdate as well. The stamina bar reads its amount from the
 * resource system. The stamina system's event, passed on through the record's callback, only
 * starts a colour flash, which CustomUpdate then advances.
 */
#include "game/ui/hud/bars/HpBarSimpleWidget.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/StaminaSystem.h"
#include "game/ui/hud/bars/BarWidgetUtils.h"

namespace hollowmere {
namespace {

// Rounded up to whole pixels. Without a fill area the width is 0, which turns the one-pixel
// minimum off.
int FillWidth(const Ref<RectTransform>& fillArea) { return fillArea ? Math::CeilToInt(fillArea->GetRect().width) : 0; }

}  // namespace

REFLECT(HpBarWidgetData, MireWidgetDataBase) { FIELD(hpComponent); }

REFLECT_ENUM(HpBarSimpleWidgetData::SpriteType);

REFLECT(HpBarSimpleWidgetData, HpBarWidgetData) {
    FIELD(CustomWidth);
    FIELD(CustomHeight);
    FIELD(Sprite);
}

REFLECT(HpWidgetDataCustomParameters, Behaviour) {
    FIELD(hasCustomWidth);
    FIELD(customWidth);
    FIELD(hasCustomHeight);
    FIELD(customHeight);
}

REFLECT(HpBarPlayerWidgetData, HpBarSimpleWidgetData) {}
REFLECT(StaminaBarPlayerWidgetData, MireWidgetDataBase) {}

// Without a running game or a player both systems are null, and Subscribe and the widget's Redraw
// return early.
void StaminaBarPlayerWidgetData::Construct() {
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    staminaSystem = player ? player->staminaSystem : nullptr;
    StaminaResSystem = player ? PlayerStaminaGameResSystem::GetSystem() : nullptr;
}

void StaminaBarPlayerWidgetData::Subscribe() {
    // The flag keeps a second SetData with the same record from adding the handler twice.
    if (subscribedToDataChanges || !staminaSystem) return;
    subscribedToDataChanges = true;
    staminaSystem->OnNotEnoughStamina.Add(this, &StaminaBarPlayerWidgetData::NotEnoughStamina);
}

void StaminaBarPlayerWidgetData::Unsubscribe() {
    if (!subscribedToDataChanges) return;
    subscribedToDataChanges = false;
    if (staminaSystem) staminaSystem->OnNotEnoughStamina.Remove(this, &StaminaBarPlayerWidgetData::NotEnoughStamina);
}

void StaminaBarPlayerWidgetData::NotEnoughStamina() {
    if (onNotEnoughStamina) onNotEnoughStamina();
}

// Shared

void HpBarSimpleWidget::ApplySize(const Ref<LayoutElement>& layout, float width, float height) {
    if (!layout) return;
    // A size of zero or less, such as the player record's default of -1, keeps the layout's
    // present preferred size.
    layout->SetPreferredWidth(width > 0 ? width : layout->PreferredWidth());
    layout->SetPreferredHeight(height > 0 ? height : layout->PreferredHeight());
}

void HpBarSimpleWidget::ApplyValue(const Ref<Slider>& slider, const Ref<RectTransform>& fillArea, int hp, int maxHp) {
    if (!slider) return;
    slider->SetMaxValue(static_cast<float>(maxHp));
    slider->SetValue(
        static_cast<float>(BarWigdetUtils::ClampSliderValueToViewableState(FillWidth(fillArea), hp, maxHp)));
}

// A fighter's bar

REFLECT(HpBarSimpleWidget, MireWidgetBase) {
    FIELD(layoutElement);
    FIELD(slider);
    FIELD(barImage);
    FIELD(fillArea);
    FIELD(allySprite);
    FIELD(enemySprite);
}

void HpBarSimpleWidget::Redraw() {
    // Needs a record, as data is read here without a check.
    ApplySize(layoutElement, data->CustomWidth, data->CustomHeight);
    CustomUpdate();
    if (!barImage) return;
    if (data->Sprite == HpBarSimpleWidgetData::SpriteType::Enemy && enemySprite) barImage->SetSprite(enemySprite);
    if (data->Sprite == HpBarSimpleWidgetData::SpriteType::Ally && allySprite) barImage->SetSprite(allySprite);
}

void HpBarSimpleWidget::CustomUpdate() {
    if (data && data->hpComponent)
        ApplyValue(slider, fillArea, data->hpComponent->Hp(), data->hpComponent->MaxHpValue());
}

void HpBarSimpleWidget::TestDraw() { throw NotSupportedException("A fighter's bar has no sample to draw"); }

// The player's bar

REFLECT(HpBarPlayerWidget, MireWidgetBase) {
    FIELD(layoutElement);
    FIELD(slider);
    FIELD(fillArea);
}

void HpBarPlayerWidget::Redraw() {
    // These are the player record's own size fields, not the 30 by 5 that its Construct gives to
    // the base.
    HpBarSimpleWidget::ApplySize(layoutElement, data->CustomWidth, data->CustomHeight);
    CustomUpdate();
}

void HpBarPlayerWidget::CustomUpdate() {
    if (!data || !data->hpComponent) return;
    HpBarSimpleWidget::ApplyValue(slider, fillArea, data->hpComponent->Hp(), data->hpComponent->MaxHpValue());
}

// Stamina

REFLECT(StaminaBarPlayerWidget, MireWidgetBase) {
    FIELD(slider);
    FIELD(fillArea);
    FIELD(gradient);
    FIELD(animationTime);
    FIELD(animatableImage);
}

void StaminaBarPlayerWidget::SetData(Ref<StaminaBarPlayerWidgetData> record) {
    MireWidget::SetData(record);
    if (!record) return;
    // The callback is set before subscribing, so the first refusal already reaches this widget.
    record->onNotEnoughStamina = {this, &StaminaBarPlayerWidget::StartNotEnoughEffect};
    record->Subscribe();
}

void StaminaBarPlayerWidget::Redraw() {
    const Ref<PlayerStaminaGameResSystem> stamina = data ? data->StaminaResSystem : nullptr;
    if (!stamina || !slider) return;
    // The rounded numbers serve the one-pixel check, while the slider keeps the exact maximum:
    // 99.6 counts as 100 in the check only.
    const int max = Math::RoundToInt(stamina->Max());
    slider->SetMaxValue(stamina->Max());
    const int current = Math::RoundToInt(stamina->Get());
    slider->SetValue(
        static_cast<float>(BarWigdetUtils::ClampSliderValueToViewableState(FillWidth(fillArea), current, max)));
}

// Stamina is polled on every update, since the record's event tells of a refusal and not of a new
// amount.
void StaminaBarPlayerWidget::CustomUpdate() {
    if (isAnimating) AdvanceNotEnoughEffect();
    Redraw();
}

// A refusal during a flash starts it again from the beginning.
void StaminaBarPlayerWidget::StartNotEnoughEffect() {
    isAnimating = true;
    animatingTimer = 0;
}

// The image keeps the gradient's last colour when the flash is over.
void StaminaBarPlayerWidget::AdvanceNotEnoughEffect() {
    animatingTimer += Time::DeltaTime();
    // With the default 0.4 seconds, 0.1 seconds in gives the gradient's colour at 0.25. A time of
    // zero skips the division, and the flash ends in this same step.
    if (animatableImage && animationTime > 0)
        animatableImage->SetColor(gradient.Evaluate(animatingTimer / animationTime));
    if (animatingTimer < animationTime) return;
    isAnimating = false;
    animatingTimer = 0;
}

void StaminaBarPlayerWidget::Hide() {
    MireWidget::Hide();
    // The record must leave the event here, or later refusals would still call a hidden widget.
    if (data) data->Unsubscribe();
}

void StaminaBarPlayerWidget::TestDraw() { Draw(New<StaminaBarPlayerWidgetData>()); }

}  // namespace hollowmere

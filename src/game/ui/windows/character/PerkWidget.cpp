/*
 * Draws one perk from its record and passes pointer and gamepad events on to the record's
 * callbacks. OnCreate wires the button once, and the navigation item drives that same button.
 * Redraw then fills in the icon, dimming, timer and callbacks, and needs a record with perk data.
 * The full variant draws the base first and adds the name, the description and a timer position
 * that depends on the perk's type.
 */
#include "game/ui/windows/character/PerkWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/PerkDef.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

REFLECT(PerkWidgetData, MireWidgetDataBase) {}

REFLECT(PerkWidget, MireWidgetBase) {
    FIELD(button);
    FIELD(icon);
    FIELD(blackout);
    FIELD(selectionFrame);
    FIELD(durationLabel);
    FIELD(dbgImageText);
}

REFLECT(PerkWidgetFull, PerkWidget) {
    FIELD(perkName);
    FIELD(perkDescription);
    FIELD(durationPosWhenBuff);
    FIELD(durationPosWhenDefault);
}

namespace {

constexpr std::string_view PLACEHOLDER_ICON = "i_placeholder";
constexpr std::string_view TEST_PERK = "buff_alchomaster";

void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PerkWidgetData::Construct(Ref<PerkData> perk, bool active, Action press, Action over, Action out) {
    perkData = std::move(perk);
    isActive = active;
    onPress = std::move(press);
    onOver = std::move(over);
    onOut = std::move(out);
}

void PerkWidget::OnCreate() {
    MireWidget::OnCreate();
    if (button) {
        button->onDown.Add(this, &PerkWidget::OnPress);
        button->onEnter.Add(this, &PerkWidget::OnOver);
        button->onExit.Add(this, &PerkWidget::OnOut);
    }
    SetShown(selectionFrame, false);
    if (!gamepadNavigationItem) gamepadNavigationItem = GetComponent<GamepadNavigationItem>();
    if (gamepadNavigationItem && button) {
        const Ref<MireButton> pressed = button;
        // Pad focus and presses go through the button, so both kinds of input share one path. The
        // callbacks hold the button itself, not the widget's weak field.
        gamepadNavigationItem->SetCallbacks({this, [pressed] { pressed->ForceOnEnter(); }},
                                            {this, [pressed] { pressed->ForceOnExit(); }},
                                            {this, [pressed] { pressed->ForceOnClick(); }});
    }
}

void PerkWidget::Redraw() {
    MireWidget::Redraw();
    DrawIcon();
    // Kept as copies so that ClearCallbacks can drop them without touching the record; the next
    // Redraw brings them back.
    onPress = data->onPress;
    onOver = data->onOver;
    onOut = data->onOut;
    SetShown(blackout, !data->isActive);
    DrawDuration();
}

void PerkWidget::DrawIcon() {
    const Ref<PerkDef> perk = data->perkData->Definition();
    Ref<Sprite> sprite = perk ? EasySpritesCollection::Instance()->GetSprite(perk->IconId()) : nullptr;
    // Reached both when the perk has no definition and when its icon is not found.
    if (!sprite) sprite = EasySpritesCollection::Instance()->GetSprite(PLACEHOLDER_ICON);
    if (icon) {
        icon->SetSprite(sprite);
        if (sprite) icon->SetNativeSize();
    }
    if (dbgImageText) {
        dbgImageText->SetText(data->perkData->id);
        // The id shows only when even the placeholder sprite is missing.
        dbgImageText->GetSceneObject()->SetActive(!sprite);
    }
}

void PerkWidget::DrawDuration() {
    if (!durationLabel) return;
    const Ref<PerkDef> perk = data->perkData->Definition();
    // A perk without a definition hides its timer too.
    durationLabel->GetSceneObject()->SetActive(perk && !perk->hiddenTimer);
    durationLabel->SetText(PerkSystemData::GetFormattedDuration(data->perkData->currentDuration));
}

void PerkWidget::OnPress() {
    if (onPress && data) onPress(data);
}

void PerkWidget::OnOver() {
    // The frame and the tooltip do not depend on a callback, so they work for entries drawn
    // without any.
    SetShown(selectionFrame, true);
    UITooltip::ShowPerkWidget(this);
    if (onOver && data) onOver(data);
}

void PerkWidget::OnOut() {
    SetShown(selectionFrame, false);
    UITooltip::Hide();
    if (onOut && data) onOut(data);
}

void PerkWidget::ClearCallbacks() {
    onPress = {};
    onOver = {};
    onOut = {};
}

// A tooltip left behind by a hidden list would point at nothing.
void PerkWidget::OnDisable() {
    MireWidget::OnDisable();
    SetShown(selectionFrame, false);
    // Only a tooltip that points at this widget is taken down; one shown for another target stays.
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
}

void PerkWidget::TestDraw() { Draw(New<PerkWidgetData>(New<PerkData>(std::string(TEST_PERK)), true)); }

void PerkWidgetFull::Redraw() {
    PerkWidget::Redraw();
    const std::string& perkId = data->perkData->id;
    if (perkName) perkName->SetText(MireLocBase::L(perkId));
    // The description's key is the perk's id with a suffix: "buff_alchomaster" looks up
    // "buff_alchomaster_d".
    if (perkDescription) perkDescription->SetText(MireLocBase::L(perkId + "_d"));
    const Ref<PerkDef> perk = data->perkData->Definition();
    const bool buff = perk && perk->perkType == PerkType::Buff;
    // Set in both cases, because a pooled entry may last have shown a perk of the other type.
    if (durationLabel)
        durationLabel->GetRectTransform()->SetAnchoredPosition(buff ? durationPosWhenBuff : durationPosWhenDefault);
}

}  // namespace hollowmere

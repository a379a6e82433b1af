/*
 * Runs the hover cycle of the map's day and fight icons. Entering plays a sound, shows the
 * selection border and has the hint bubble fill itself; leaving takes border and bubble away
 * again. A day icon also changes its sprite, which depends on both the hover and the current day,
 * so both paths go through UpdateSprite.
 */
#include "game/ui/windows/character/map/UIMapActivityIcons.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ConstDef.h"
#include "game/ui/windows/character/map/UIMapActivityIconHint.h"

namespace hollowmere {

REFLECT_ENUM(MapDayType);
REFLECT_ENUM(UIMapFightIcon::Style);

REFLECT(UIMapDayActivityIcon, BaseVirtualCursorEventHandler) {
    FIELD(id);
    FIELD(dayId);
    FIELD(dayType);
    FIELD(iconImage);
    FIELD(selectionBorder);
    FIELD(expandedSprite);
    FIELD(collapsedSprite);
    FIELD(hint);
}

REFLECT(UIMapFightIcon, BaseVirtualCursorEventHandler) {
    FIELD(iconImage);
    FIELD(style);
    FIELD(selectionBorder);
    FIELD(hint);
}

namespace {

constexpr std::string_view HOVER_SOUND = "gui_hover_light";

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

int DayOfConstant(const std::string& constantId) {
    const Ref<ConstDef> constant = ConstDef::Get(constantId);
    // A missing constant reads as day 0.
    return constant ? constant->IntValue() : 0;
}

}  // namespace

// Day icons

void UIMapDayActivityIcon::Apply(bool unlocked, int currentDayNumber) {
    GetSceneObject()->SetActive(unlocked);
    // An icon without a day id is not the current day, whatever the number. A locked icon keeps
    // its last flag, which is worked out again once it is unlocked.
    if (unlocked && iconImage) isCurrentDay = !dayId.empty() && currentDayNumber == DayOfConstant(dayId);
    UpdateSprite();
}

void UIMapDayActivityIcon::UpdateSprite() {
    const Ref<Image> image = iconImage;
    if (!image) return;
    // Either reason is enough to expand, so the current day's icon stays expanded when the pointer
    // leaves it.
    const Ref<Sprite> sprite = isCurrentDay || isHovered ? expandedSprite : collapsedSprite;
    if (sprite) image->SetSprite(sprite);
}

void UIMapDayActivityIcon::OnHoverEnter() {
    MireAudio::PlayAndForget(HOVER_SOUND);
    // Set before UpdateSprite, which reads it to choose the sprite.
    isHovered = true;
    UpdateSprite();
    SetActive(selectionBorder, true);
    if (const Ref<UIMapActivityIconHint> bubble = hint) bubble->ShowAsDayIcon(dayType);
}

void UIMapDayActivityIcon::OnHoverExit() {
    isHovered = false;
    UpdateSprite();
    SetActive(selectionBorder, false);
    if (const Ref<UIMapActivityIconHint> bubble = hint) bubble->Hide();
}

// A move onto one of the icon's own children is no exit.
void UIMapDayActivityIcon::OnPointerExit(const PointerEvent& event) {
    if (event.fullyExited) OnHoverExit();
}

// Fight icons

void UIMapFightIcon::Apply(const Ref<Sprite>& sprite) {
    // Without a sprite the image keeps the one it has.
    if (const Ref<Image> image = iconImage; image && sprite) image->SetSprite(sprite);
}

void UIMapFightIcon::OnHoverEnter() {
    MireAudio::PlayAndForget(HOVER_SOUND);
    isHovered = true;
    SetActive(selectionBorder, true);
    const Ref<UIMapActivityIconHint> bubble = hint;
    // The name of the image's scene object selects the fight through FightIdForIcon, so renaming
    // that object changes or loses the hint.
    if (bubble && iconImage) bubble->ShowAsFightIcon(iconImage->GetSceneObject()->Name());
}

void UIMapFightIcon::OnHoverExit() {
    isHovered = false;
    SetActive(selectionBorder, false);
    if (const Ref<UIMapActivityIconHint> bubble = hint) bubble->Hide();
}

void UIMapFightIcon::OnPointerExit(const PointerEvent& event) {
    // As with day icons, the bubble stays while the pointer moves among the icon's children.
    if (event.fullyExited) OnHoverExit();
}

}  // namespace hollowmere

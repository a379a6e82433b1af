/*
 * Draws the time of day and the coming days: sun, moon and stars circle with the clock, and a ring
 * of day icons turns as days pass. Init measures the laid-out positions and fills the tables by
 * day number; after that, events from the environment engine drive the rest. The central state is
 * elementSlotIndices, which says for each element how many slots it stands from today, slot 0
 * being today. A turn leaves these slots alone while OnFrame moves the elements, and
 * CompleteDayWheelAnimation then commits the new slots and the new day together.
 */
#include "game/ui/hud/wheel/UIHUDWheel.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"

namespace hollowmere {
namespace {

// Times are fractions of a day, so day runs from 0.25 (6:00) up to but not including 0.8 (19:12).
constexpr float DAY_START = 0.25f;
constexpr float NIGHT_START = 0.8f;

// The remainder of a negative number is negative in C++, hence the second round: with six slots,
// -1 gives -1, then 5, and stays 5.
int WrapSlot(int slot) { return ((slot % UIHUDWheel::SLOT_COUNT) + UIHUDWheel::SLOT_COUNT) % UIHUDWheel::SLOT_COUNT; }

Vector2 OnCircle(Vector2 center, float radius, float angle) {
    return center + Vector2{Math::Cos(angle), Math::Sin(angle)} * radius;
}

Ref<Sprite> SpriteNamed(const List<Ref<Sprite>>& sprites, std::string_view name) {
    return sprites.Find([&](const Ref<Sprite>& sprite) { return sprite && sprite->Name() == name; });
}

// Null while there is no game or no save; the callers then use fixed values.
Ref<EnvironmentData> Clock() {
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    return save ? save->environmentData : nullptr;
}

}  // namespace

REFLECT(UIHUDWheelElement, UIBehaviour) {
    FIELD(icon);
    FIELD(iconColorDefault);
    FIELD(iconColorInactive);
}

REFLECT(UIHUDWheel, UIBehaviour, IMireGUIElement) {
    FIELD(underParent);
    FIELD(overParent);
    FIELD(elements);
    FIELD(dayIcons);
    FIELD(dayCustomWheelCenterIconDay);
    FIELD(dayCustomWheelCenterIconNight);
    FIELD(centerWheelIconDay);
    FIELD(centerWheelIconNight);
    FIELD(centerWheelIconDaySpriteDefault);
    FIELD(centerWheelIconNightSpriteDefault);
    FIELD(sun);
    FIELD(moon);
    FIELD(radius);
    FIELD(center);
    FIELD(gradientHorizon);
    FIELD(gradientSky);
    FIELD(sky);
    FIELD(horizon);
    FIELD(housesNight);
    FIELD(starsNight);
    FIELD(nightObjectsTweenFade);
    FIELD(dayWheelAngularSpeedDeg);
    FIELD(fadeOutCurrentArrowDuration);
    FIELD(fadeOutCurrentIconDuration);
    FIELD(fadeInNewCurrentIconDuration);
    FIELD(fadeInNewCurrentArrowDuration);
    FIELD(arrows);
}

void UIHUDWheel::Init() {
    EnvironmentEngine::OnNewDayStarted.Add(this, &UIHUDWheel::OnNewDayStartedAnimated);
    EnvironmentEngine::OnTimeOfDayChangedEvent.Add(this, &UIHUDWheel::OnTimeOfDayChanged);
    for (const std::string& dayId : MireConsts::ConstDefs::AllDays) {
        const Ref<ConstDef> constant = ConstDef::Get(dayId);
        // A day without a constant gets no entries, so later lookups by its number fall back to
        // their defaults.
        if (!constant) continue;
        const int number = constant->IntValue();
        dayNamesByDayNumber.Set(number, dayId);
        iconsByDayNumber.Set(number, SpriteNamed(dayIcons, dayId));
        customCenterIconDayByDayNumber.Set(number, SpriteNamed(dayCustomWheelCenterIconDay, dayId));
        customCenterIconNightByDayNumber.Set(number, SpriteNamed(dayCustomWheelCenterIconNight, dayId));
        const bool isSloth = dayId == MireConsts::ConstDefs::DAY_SLOTH;
        newDaySoundsByDayNumber.Set(number, isSloth ? ZOMBIE_BELL_SOUND_ID : NEW_DAY_BELL_SOUND_ID);
    }
    const Vector2 skyCenter = center ? center->AnchoredPosition() : Vector2{};
    for (const Weak<Image>& star : starsNight) {
        // Measured from the layout before the clock first moves the stars; a later reading would
        // take a moved place for the designed one.
        const Vector2 offset = RectTransform::Of(star)->AnchoredPosition() - skyCenter;
        starsNightRadiuses.Add(offset.Magnitude());
        // The offset cancels the turn that OnTimeOfDayChanged adds. At time 0 a star laid out at
        // angle A gets -90 + 180 + (A - 450) = A - 360 degrees, which is A again, so the layout
        // shows the sky at time 0.
        angleOffset.Add(Math::Atan2(offset.y, offset.x) - 5 * Math::PI / 2);
    }
    InitWheelLayout();
}

void UIHUDWheel::OnDestroy() {
    EnvironmentEngine::OnNewDayStarted.Remove(this, &UIHUDWheel::OnNewDayStartedAnimated);
    EnvironmentEngine::OnTimeOfDayChangedEvent.Remove(this, &UIHUDWheel::OnTimeOfDayChanged);
    // The tweens work on the wheel's own images, so they are ended along with it.
    StopDayWheelAnimation();
}

// The laid-out positions of the six elements define the slots.
void UIHUDWheel::InitWheelLayout() {
    // Reads the elements where they stand, so it has to run before a turn has moved them;
    // wheelLayoutInitialized keeps OnNewDayStarted from running it a second time. Angles and radii
    // are taken from the origin of the elements' anchored positions.
    wheelCenterPos = {};
    slotAngles.Clear();
    slotRadii.Clear();
    elementSlotIndices.Clear();
    elementAnimStartAngles = List<float>(elements.Count(), 0);
    for (int i = 0; i < elements.Count(); ++i) {
        const Vector2 position = elements[i]->GetRectTransform()->AnchoredPosition();
        slotAngles.Add(Math::Atan2(position.y, position.x));
        slotRadii.Add(position.Magnitude());
        elementSlotIndices.Add(i);
        PlaceElementAtSlot(i);
    }
    for (int arrow = 0; arrow < arrows.Count(); ++arrow) {
        if (!arrows[arrow]) continue;
        arrows[arrow]->GetSceneObject()->SetActive(true);
        SetArrowAlpha(arrow, 0);
    }
    if (slotAngles.Count() >= 2) {
        // The signed way from slot 1 to slot 0, which is how far an element moves in one day.
        // DeltaAngle takes the short way round: from 170 to -170 degrees it gives 20, not -340.
        // This one step serves all gaps, so unevenly spaced slots would make the icons jump when
        // the turn ends.
        const float stepDegrees = Math::DeltaAngle(slotAngles[1] * Math::RAD_TO_DEG, slotAngles[0] * Math::RAD_TO_DEG);
        dayWheelOneStepRad = stepDegrees * Math::DEG_TO_RAD;
    }
    wheelLayoutInitialized = true;
}

void UIHUDWheel::PlaceElement(int element, float angle, float elementRadius) {
    elements[element]->GetRectTransform()->SetAnchoredPosition(OnCircle(wheelCenterPos, elementRadius, angle));
}

void UIHUDWheel::PlaceElementAtSlot(int element) {
    const int slot = elementSlotIndices[element];
    PlaceElement(element, slotAngles[slot], slotRadii[slot]);
}

// Time of day

void UIHUDWheel::OnTimeOfDayChanged(float time, bool) {
    // Time 0 gives -90 degrees, the lowest point; 0.25 gives 0, the right side; 0.5 gives 90, the
    // top. The moon stands opposite.
    const float angle = (time * 360 - 90) * Math::DEG_TO_RAD;
    const Vector2 skyCenter = center ? center->AnchoredPosition() : Vector2{};
    if (sun) sun->SetAnchoredPosition(OnCircle(skyCenter, radius, angle));
    if (moon) moon->SetAnchoredPosition(OnCircle(skyCenter, radius, angle + Math::PI));
    for (int i = 0; i < starsNight.Count() && i < starsNightRadiuses.Count(); ++i) {
        const float starAngle = angle + Math::PI + angleOffset[i];
        RectTransform::Of(starsNight[i])->SetAnchoredPosition(OnCircle(skyCenter, starsNightRadiuses[i], starAngle));
    }
    if (sky) sky->SetColor(gradientSky.Evaluate(time));
    if (horizon) horizon->SetColor(gradientHorizon.Evaluate(time));

    const bool isDay = time >= DAY_START && time < NIGHT_START;
    // The clock reports far more often than day and night change, so the fades start just at the
    // change and are not restarted by each report. forceTimeDependentChange lets one through
    // regardless and is then cleared.
    if (isDay == isDayTime && !forceTimeDependentChange) return;
    isDayTime = isDay;
    SetNightObjectsAlpha(isDay ? 0 : 1);
    forceTimeDependentChange = false;
}

void UIHUDWheel::SetNightObjectsAlpha(float alpha) {
    if (housesNight) Tweens::Fade(housesNight, alpha, nightObjectsTweenFade);
    for (const Weak<Image>& star : starsNight) {
        if (star) Tweens::Fade(star, alpha, nightObjectsTweenFade);
    }
}

// Days

int UIHUDWheel::DayNumberOf(int day) const { return EnvironmentData::GetDayNumberFromDay(day); }

int UIHUDWheel::NextDayNumber() const {
    const Ref<EnvironmentData> clock = Clock();
    return clock ? clock->NextDayNumber() : 0;
}

// Without a clock the next day counts as one day ahead.
int UIHUDWheel::DiffToNextDay() const {
    const Ref<EnvironmentData> clock = Clock();
    return clock ? clock->GetDiffInDaysBetweenCurrentAndNext() : 1;
}

// The arrow at index n belongs to a next day n days ahead. There is none when the distance lies
// outside the list or its place is unassigned.
std::optional<int> UIHUDWheel::ArrowIndex() const {
    const int index = DiffToNextDay();
    if (index < 0 || index >= arrows.Count() || !arrows[index]) return std::nullopt;
    return index;
}

void UIHUDWheel::SetArrowAlpha(int arrow, float alpha) {
    if (arrows.HasIndex(arrow) && arrows[arrow]) arrows[arrow]->SetAlpha(alpha);
}

// Searches the table backwards, from slot to element. The slots are a rearrangement of the element
// numbers, so at most one matches; -1 means none.
int UIHUDWheel::ElementInSlot(int slot) const { return elementSlotIndices.IndexOf(slot); }

void UIHUDWheel::SetElementActive(int element, bool active) {
    const Ref<UIHUDWheelElement> shown = elements[element];
    // The parent decides whether the icon is drawn above or below. The local position is kept, so
    // both parents must share the same origin or the icon would jump.
    shown->GetTransform()->SetParent(active ? overParent : underParent, Keep::Local);
    shown->Icon()->SetColor(active ? shown->IconColorDefault() : shown->IconColorInactive());
}

void UIHUDWheel::ApplyWheelVisualState(int day) {
    // A fade still running would write over the colours set below.
    KillDayWheelTweens();
    const int today = DayNumberOf(day);
    const int next = NextDayNumber();
    for (int i = 0; i < elements.Count(); ++i) {
        // The slot is the distance from today in days: on day 10 the element in slot 2 shows day
        // 12. The slots must therefore already be those of the given day.
        const int number = DayNumberOf(day + elementSlotIndices[i]);
        elements[i]->Icon()->SetSprite(iconsByDayNumber.GetOrDefault(number, nullptr));
        SetElementActive(i, number == today || number == next);
    }
    for (int arrow = 0; arrow < arrows.Count(); ++arrow) SetArrowAlpha(arrow, 0);
    if (const std::optional<int> arrow = ArrowIndex()) SetArrowAlpha(*arrow, 1);
}

void UIHUDWheel::ApplyCenterIcons(int day) {
    const int number = DayNumberOf(day);
    Ref<Sprite> daySprite = centerWheelIconDaySpriteDefault;
    Ref<Sprite> nightSprite = centerWheelIconNightSpriteDefault;
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    const Ref<KnowledgeSystem> knowledge = save ? save->knowledgeSystem : nullptr;
    const std::string dayId = dayNamesByDayNumber.GetOrDefault(number, "");
    if (knowledge && knowledge->unlockedCustomHudDaySprites.Contains(dayId)) {
        // Day and night pictures are replaced separately, so a day with one custom picture keeps
        // the default for the other.
        if (const Ref<Sprite> custom = customCenterIconDayByDayNumber.GetOrDefault(number, nullptr)) daySprite = custom;
        if (const Ref<Sprite> custom = customCenterIconNightByDayNumber.GetOrDefault(number, nullptr))
            nightSprite = custom;
    }
    if (centerWheelIconDay) centerWheelIconDay->SetSprite(daySprite);
    if (centerWheelIconNight) centerWheelIconNight->SetSprite(nightSprite);
}

// Sets the wheel to a day, either at once or by a turn. The centre icons change straight away in
// both cases, while lastAppliedWheelDay follows when the wheel has really reached the day.
void UIHUDWheel::OnNewDayStarted(int day, bool animate) {
    if (!wheelLayoutInitialized) InitWheelLayout();
    ApplyCenterIcons(day);
    if (!animate) {
        StopDayWheelAnimation();
        for (int i = 0; i < elements.Count(); ++i) {
            // Puts element i back in slot i, whatever earlier turns have done, so the result does
            // not depend on the day shown before.
            elementSlotIndices[i] = i;
            PlaceElementAtSlot(i);
        }
        ApplyWheelVisualState(day);
        lastAppliedWheelDay = day;
        return;
    }
    // A negative day means that none has been applied yet, and the turn is then a single step.
    const int steps = lastAppliedWheelDay < 0 ? 1 : day - lastAppliedWheelDay;
    // The same or an earlier day neither turns the wheel nor rings the bell.
    if (steps < 1) {
        lastAppliedWheelDay = day;
        return;
    }
    const std::string sound = newDaySoundsByDayNumber.GetOrDefault(DayNumberOf(day), "");
    if (!sound.empty()) MireAudio::Play(sound);
    // Full rounds change no position: on six slots, eight days turn the wheel by two, and six days
    // by none, which leaves just the icons to refresh.
    const int wrappedSteps = steps % SLOT_COUNT;
    // An inactive wheel gets no frames to turn in, so it is set in place directly.
    if (wrappedSteps == 0 || !GetSceneObject()->IsActiveInHierarchy()) {
        SnapByDays(day, wrappedSteps);
        return;
    }
    // A turn cut short here has committed neither its slots nor its day. If the turn from day 10
    // to 11 is interrupted by day 12, the steps count from 10 and come to 2, starting from the
    // slots of day 10, so no day is lost.
    StopDayWheelAnimation();
    StartDayWheelAnimation(day, wrappedSteps);
}

void UIHUDWheel::SnapByDays(int day, int steps) {
    StopDayWheelAnimation();
    if (steps > 0) {
        for (int i = 0; i < elements.Count(); ++i) {
            // Each element moves closer to today by the days passed; with six slots, the one in
            // slot 0 goes to slot 5 after one day.
            elementSlotIndices[i] = WrapSlot(elementSlotIndices[i] - steps);
            PlaceElementAtSlot(i);
        }
    }
    ApplyWheelVisualState(day);
    lastAppliedWheelDay = day;
}

// The turn

void UIHUDWheel::StartDayWheelAnimation(int day, int steps) {
    pendingDay = day;
    pendingDayWheelSlotDelta = steps;
    oldCurrentElementIndex = ElementInSlot(0);
    // The element now in slot `steps` is the one that arrives at slot 0.
    newCurrentElementIndex = ElementInSlot(steps);
    const int toNext = DiffToNextDay();
    // Finds the next day's element by its slot before the turn: with one step and a next day two
    // ahead it stands in slot 3 and ends in slot 2. A distance beyond the wheel gives -1 and
    // lights nothing.
    const int nextDayElement = toNext >= 0 && toNext <= 5 ? ElementInSlot(WrapSlot(steps + toNext)) : -1;

    dayWheelRotationProgress = 0;
    isDayWheelAnimating = true;
    const float speed = dayWheelAngularSpeedDeg * Math::DEG_TO_RAD;
    // Time follows from distance: a 60 degree step at 30 degrees a second takes two seconds.
    // Without a speed it is 0, and the next frame finishes the turn.
    dayWheelRotationDuration = speed > 0 ? Math::Abs(dayWheelOneStepRad * static_cast<float>(steps)) / speed : 0;

    for (int i = 0; i < elements.Count(); ++i) {
        elementAnimStartAngles[i] = slotAngles[elementSlotIndices[i]];
        // Icons already show the day of the slot they are heading for. After one step, slot 3
        // becomes slot 2 and keeps its picture; slot 0 wraps to 5 and changes to the day five
        // ahead.
        const int shownDay = DayNumberOf(day + WrapSlot(elementSlotIndices[i] - steps));
        elements[i]->Icon()->SetSprite(iconsByDayNumber.GetOrDefault(shownDay, nullptr));
    }
    KillDayWheelTweens();
    // All go dark first, so the fades below start from the inactive colour and need to name just
    // the elements that differ.
    for (int i = 0; i < elements.Count(); ++i) SetElementActive(i, false);
    for (int arrow = 0; arrow < arrows.Count(); ++arrow) SetArrowAlpha(arrow, 0);
    // The arrow fades out while the icons move under it; CompleteDayWheelAnimation brings it back.
    if (const std::optional<int> arrow = ArrowIndex()) {
        Tweens::Kill(arrows[*arrow]);
        SetArrowAlpha(*arrow, 1);
        dayWheelTweens.Add(Tweens::Fade(arrows[*arrow], 0, fadeOutCurrentArrowDuration));
    }

    const Ref<UIHUDWheelElement> oldCurrent = oldCurrentElementIndex >= 0 ? elements[oldCurrentElementIndex] : nullptr;
    // The old current element stays out of this fade if it must end lit. With six slots, one step
    // and a next day five ahead, slot 6 wraps to 0, so it is itself the next day's element.
    if (oldCurrent && oldCurrentElementIndex != newCurrentElementIndex && nextDayElement != oldCurrentElementIndex) {
        SetElementActive(oldCurrentElementIndex, true);
        FadeElementTo(oldCurrentElementIndex, oldCurrent->IconColorInactive(), fadeOutCurrentIconDuration);
    }
    if (newCurrentElementIndex >= 0) {
        elements[newCurrentElementIndex]->GetTransform()->SetParent(overParent, Keep::Local);
        FadeElementTo(newCurrentElementIndex, elements[newCurrentElementIndex]->IconColorDefault(),
                      fadeInNewCurrentIconDuration);
    }
    if (nextDayElement >= 0 && nextDayElement != newCurrentElementIndex) {
        elements[nextDayElement]->GetTransform()->SetParent(overParent, Keep::Local);
        FadeElementTo(nextDayElement, elements[nextDayElement]->IconColorDefault(), fadeInNewCurrentIconDuration);
    }
}

// Takes the target's hue at once and tweens only the alpha.
void UIHUDWheel::FadeElementTo(int element, Color color, float seconds) {
    const Ref<Image> icon = elements[element]->Icon();
    // Needed because the fade moves the alpha alone, and the hue of the old colour would remain.
    icon->SetColor(color.WithAlpha(icon->GetColor().a));
    dayWheelTweens.Add(Tweens::Fade(icon, color.a, seconds));
}

void UIHUDWheel::OnFrame() {
    if (isDayWheelAnimating) AdvanceDayWheelAnimation();
    for (const Weak<Image>& arrow : arrows) {
        // Whatever alpha the turn gives it, the arrow whose object bears this name is kept
        // switched off.
        if (arrow && arrow->GetSceneObject()->Name() == "Arrow2") arrow->SetEnabled(false);
    }
}

void UIHUDWheel::AdvanceDayWheelAnimation() {
    // A zero duration counts as a whole turn in one frame and avoids the division.
    const float step = dayWheelRotationDuration > 0 ? Time::DeltaTime() / dayWheelRotationDuration : 1;
    dayWheelRotationProgress = Math::Clamp01(dayWheelRotationProgress + step);
    const int steps = pendingDayWheelSlotDelta;
    for (int i = 0; i < elements.Count(); ++i) {
        const float angle = elementAnimStartAngles[i] + dayWheelRotationProgress * dayWheelOneStepRad * steps;
        // The radius is blended between neighbouring slots, since these may lie at different
        // distances. With two steps at progress 0.75, 1.5 slots are travelled: an element from
        // slot 3 is halfway between slots 2 and 1. At the end the fraction is 0 and the radius is
        // that of the final slot.
        const float travelled = static_cast<float>(steps) * dayWheelRotationProgress;
        const int whole = Math::FloorToInt(travelled);
        const int from = WrapSlot(elementSlotIndices[i] - whole);
        const int to = WrapSlot(elementSlotIndices[i] - whole - 1);
        const float elementRadius = Math::Lerp(slotRadii[from], slotRadii[to], Math::Clamp01(travelled - whole));
        PlaceElement(i, angle, elementRadius);
    }
    if (dayWheelRotationProgress >= 1) CompleteDayWheelAnimation();
}

void UIHUDWheel::CompleteDayWheelAnimation() {
    isDayWheelAnimating = false;
    for (int i = 0; i < elements.Count(); ++i) {
        // Commits the turn and places each element exactly on its slot, clearing away what
        // rounding the running angle has left.
        elementSlotIndices[i] = WrapSlot(elementSlotIndices[i] - pendingDayWheelSlotDelta);
        PlaceElementAtSlot(i);
    }
    lastAppliedWheelDay = pendingDay;
    ApplyWheelVisualState(pendingDay);
    if (const std::optional<int> arrow = ArrowIndex()) {
        // Has to follow ApplyWheelVisualState, which ends the wheel's tweens and shows the arrow
        // in full; here it is set back to 0 and faded in.
        Tweens::Kill(arrows[*arrow]);
        SetArrowAlpha(*arrow, 0);
        dayWheelTweens.Add(Tweens::Fade(arrows[*arrow], 1, fadeInNewCurrentArrowDuration));
    }
}

// Leaves the elements wherever the turn has brought them and the slots as they were before it, so
// a caller that goes on showing the wheel must place them again.
void UIHUDWheel::StopDayWheelAnimation() {
    isDayWheelAnimating = false;
    KillDayWheelTweens();
}

void UIHUDWheel::KillDayWheelTweens() {
    // Finished tweens stay in the list until this runs, so it may be asked to end some that are
    // already over.
    for (const Ref<Tween>& tween : dayWheelTweens) Tweens::Kill(tween);
    dayWheelTweens.Clear();
}

}  // namespace hollowmere

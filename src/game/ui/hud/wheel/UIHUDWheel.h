#pragma once

#include "engine/core/math/Gradient.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Tween;
}  // namespace engine

namespace hollowmere {

// One day icon on the wheel.
class UIHUDWheelElement : public UIBehaviour {
public:
    Ref<Image> Icon() const { return icon; }
    Color IconColorDefault() const { return iconColorDefault; }
    Color IconColorInactive() const { return iconColorInactive; }

private:
    REFLECTED(UIHUDWheelElement);

    Weak<Image> icon;
    Color iconColorDefault{1, 1, 1, 1};  // today and the next day
    Color iconColorInactive{1, 1, 1, 0.4f};
};

// The HUD's clock: the sun and the moon circle a sky disc with the time of day, and a wheel of the six days of the
// week turns by a step with a bell when a day passes. Slot 0 holds today.
class UIHUDWheel : public UIBehaviour, public IMireGUIElement {
public:
    static constexpr char ZOMBIE_BELL_SOUND_ID[] = "zombie_bell";
    static constexpr char NEW_DAY_BELL_SOUND_ID[] = "new_day_bell";
    static constexpr int SLOT_COUNT = 6;

    void Init() override;

    void OnNewDayStarted(int day, bool animate);
    void OnNewDayStartedAnimated(int day) { OnNewDayStarted(day, true); }
    void OnTimeOfDayChanged(float time, bool isFake);
    // The next time update applies the day or night look even without a change.
    void ForceTimeDependentChange() { forceTimeDependentChange = true; }

    bool IsDayWheelAnimating() const { return isDayWheelAnimating; }
    int LastAppliedWheelDay() const { return lastAppliedWheelDay; }
    // The slot that each element stands in now.
    const List<int>& ElementSlotIndices() const { return elementSlotIndices; }

protected:
    void OnDestroy() override;

private:
    REFLECTED(UIHUDWheel);
    void OnFrame() override;

    void InitWheelLayout();
    void PlaceElement(int element, float angle, float radius);
    void PlaceElementAtSlot(int element);
    void ApplyWheelVisualState(int day);
    void ApplyCenterIcons(int day);
    void SnapByDays(int day, int steps);
    void StartDayWheelAnimation(int day, int steps);
    void AdvanceDayWheelAnimation();
    void CompleteDayWheelAnimation();
    void StopDayWheelAnimation();
    void KillDayWheelTweens();
    void SetNightObjectsAlpha(float alpha);
    void SetElementActive(int element, bool active);
    void FadeElementTo(int element, Color color, float seconds);
    int ElementInSlot(int slot) const;
    int DayNumberOf(int day) const;
    int DiffToNextDay() const;
    int NextDayNumber() const;
    std::optional<int> ArrowIndex() const;
    void SetArrowAlpha(int arrow, float alpha);

    Weak<Transform> underParent;
    Weak<Transform> overParent;
    List<Weak<UIHUDWheelElement>> elements;
    List<Ref<Sprite>> dayIcons;
    List<Ref<Sprite>> dayCustomWheelCenterIconDay;
    List<Ref<Sprite>> dayCustomWheelCenterIconNight;
    Weak<Image> centerWheelIconDay;
    Weak<Image> centerWheelIconNight;
    Ref<Sprite> centerWheelIconDaySpriteDefault;
    Ref<Sprite> centerWheelIconNightSpriteDefault;
    Weak<RectTransform> sun;
    Weak<RectTransform> moon;
    float radius = 20;
    Weak<RectTransform> center;
    Gradient gradientHorizon;
    Gradient gradientSky;
    Weak<Image> sky;
    Weak<Image> horizon;
    Weak<Image> housesNight;
    List<Weak<Image>> starsNight;
    float nightObjectsTweenFade = 1;
    float dayWheelAngularSpeedDeg = 120;
    float fadeOutCurrentArrowDuration = 0.5f;
    float fadeOutCurrentIconDuration = 0.25f;
    float fadeInNewCurrentIconDuration = 0.25f;
    float fadeInNewCurrentArrowDuration = 0.5f;
    List<Weak<Image>> arrows;  // arrow i points at slot i

    OrderedMap<int, Ref<Sprite>> iconsByDayNumber;
    OrderedMap<int, Ref<Sprite>> customCenterIconDayByDayNumber;
    OrderedMap<int, Ref<Sprite>> customCenterIconNightByDayNumber;
    OrderedMap<int, std::string> dayNamesByDayNumber;
    OrderedMap<int, std::string> newDaySoundsByDayNumber;
    bool isDayTime = false;
    bool forceTimeDependentChange = false;
    List<float> starsNightRadiuses;
    List<float> angleOffset;
    Vector2 wheelCenterPos;
    List<float> slotAngles;  // radians
    List<float> slotRadii;
    List<int> elementSlotIndices;
    List<float> elementAnimStartAngles;
    bool isDayWheelAnimating = false;
    float dayWheelRotationProgress = 0;
    float dayWheelRotationDuration = 0;
    int pendingDay = 0;
    int pendingDayWheelSlotDelta = 0;
    int oldCurrentElementIndex = -1;
    int newCurrentElementIndex = -1;
    int lastAppliedWheelDay = -1;  // none yet
    float dayWheelOneStepRad = 0;
    bool wheelLayoutInitialized = false;
    List<Ref<Tween>> dayWheelTweens;
};

}  // namespace hollowmere

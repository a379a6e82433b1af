/*
 * Lists the tuning fields for reflection, builds the three built-in wobble presets and looks up
 * resistance curves by id. The presets serve both as initial values of the settings and for the
 * reset to defaults. The mini-game picks among the settings' presets by who is pulling and takes
 * its wobble direction from OscillationAxis().
 */
#include "game/player/fishing/FishingSettings.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(FishingCurve) {
    FIELD(id);
    FIELD(curve);
}

REFLECT(FishDriftStateSettings, Object) {
    FIELD(minAmplitude);
    FIELD(maxAmplitude);
    FIELD(minDuration);
    FIELD(maxDuration);
    FIELD(frequency);
    FIELD(minSplashPeriodTime);
    FIELD(oscillationAxis);
    FIELD(enableRandomization);
}

REFLECT(ReservoirConfig) {
    FIELD(fishSpawnHorOffset);
    FIELD(fishSpawnVertOffset);
    FIELD(progressRange);
}

REFLECT(FishingSettings, Asset) {
    FIELD(curvePresets);
    FIELD(defaultReservoirConfig);
    FIELD(pullingProgressConst);
    FIELD(idleProgressConst);
    FIELD(curveMultiplier);
    FIELD(ropeGradient);
    FIELD(tensionBarGradient);
    FIELD(bothPullingDrift);
    FIELD(fishPullingOnlyDrift);
    FIELD(idleDrift);
    FIELD(driftFadeOutDuration);
    FIELD(frequencyTransitionSpeed);
    FIELD(axisTransitionSpeed);
}

FishDriftStateSettings::FishDriftStateSettings(float minAmplitude, float maxAmplitude, float minDuration,
                                               float maxDuration, float frequency, Vector3 axis, bool randomized)
    : minAmplitude(minAmplitude),
      maxAmplitude(maxAmplitude),
      minDuration(minDuration),
      maxDuration(maxDuration),
      frequency(frequency),
      oscillationAxis(axis),
      enableRandomization(randomized) {}

Vector3 FishDriftStateSettings::OscillationAxis() const {
    if (oscillationAxis.SqrMagnitude() <= 0.001f) return Vector3::ZERO;
    return oscillationAxis.Normalized();
}

// The fields are copied one by one, so a field added to the class has to be added here too.
void FishDriftStateSettings::CopyFrom(const FishDriftStateSettings& other) {
    minAmplitude = other.minAmplitude;
    maxAmplitude = other.maxAmplitude;
    minDuration = other.minDuration;
    maxDuration = other.maxDuration;
    frequency = other.frequency;
    minSplashPeriodTime = other.minSplashPeriodTime;
    oscillationAxis = other.oscillationAxis;
    enableRandomization = other.enableRandomization;
}

// Both amplitudes are equal, so randomizing varies just the duration, here between 0.35 and 0.8 s.
// The splash period is not a constructor argument and stays at the class default.
Ref<FishDriftStateSettings> FishingSettings::BothPullingPreset() {
    return New<FishDriftStateSettings>(0.4f, 0.4f, 0.35f, 0.8f, 7.0f, Vector3{0, 0, 1}, true);
}

Ref<FishDriftStateSettings> FishingSettings::FishPullingOnlyPreset() {
    return New<FishDriftStateSettings>(0.25f, 0.25f, 0.6f, 1.2f, 4.25f, Vector3{0, 0, 1}, true);
}

Ref<FishDriftStateSettings> FishingSettings::IdlePreset() {
    return New<FishDriftStateSettings>(0.1f, 0.1f, 1.0f, 2.0f, 2.0f, Vector3{0, 0, 1}, true);
}

// Puts new preset objects in place instead of rewriting the old ones, so a wobble in play takes
// them up as a changed preset. The three numbers repeat the initializers in the class and have to
// match them.
void FishingSettings::ResetDriftSettingsToDefaults() {
    bothPullingDrift = BothPullingPreset();
    fishPullingOnlyDrift = FishPullingOnlyPreset();
    idleDrift = IdlePreset();
    driftFadeOutDuration = 0.35f;
    frequencyTransitionSpeed = 10;
    axisTransitionSpeed = 3;
}

// With duplicate ids the first entry wins. The result points into curvePresets, so it must not be
// kept past a change to that list.
const Curve* FishingSettings::GetCurveById(std::string_view id) const {
    for (const FishingCurve& preset : curvePresets.Items()) {
        if (preset.id == id) return &preset.curve;
    }
    Log::Error("[FishingSettings]: curve with id '{0}' not found", id);
    return nullptr;
}

}  // namespace hollowmere

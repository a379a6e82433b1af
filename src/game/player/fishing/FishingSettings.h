#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/math/Gradient.h"
#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

// A resistance curve over the seconds of play, named for the fish that use it.
struct FishingCurve {
    std::string id;
    Curve curve;
};

// How the bob and the fish wobble while one side pulls: amplitudes in world units, durations in seconds, the
// frequency in radians per second.
class FishDriftStateSettings : public Object {
public:
    float minAmplitude = 0.1f;
    float maxAmplitude = 0.1f;
    float minDuration = 1;
    float maxDuration = 2;
    float frequency = 2;
    float minSplashPeriodTime = 0.8f;  // seconds between two splashes of a resisting fish
    Vector3 oscillationAxis{0, 0, 1};
    bool enableRandomization = true;

    FishDriftStateSettings() = default;
    FishDriftStateSettings(float minAmplitude, float maxAmplitude, float minDuration, float maxDuration,
                           float frequency, Vector3 axis, bool randomized);

    // Normalized; zero for an axis too short to point anywhere.
    Vector3 OscillationAxis() const;
    void CopyFrom(const FishDriftStateSettings& other);

private:
    REFLECTED(FishDriftStateSettings);
};

// Where the fish of a reservoir shows: how far out from the fishing spot along its facing and how far below it, and
// how far the bob comes in at full progress.
struct ReservoirConfig {
    float fishSpawnHorOffset = 1.75f;
    float fishSpawnVertOffset = 0.2f;
    float progressRange = 0.7f;
};

// The tuning of the fishing mini-game, read from content/config/FishingSettings.yaml.
class FishingSettings : public MireSingletonSerializedSO<FishingSettings> {
public:
    static Ref<FishDriftStateSettings> BothPullingPreset();
    static Ref<FishDriftStateSettings> FishPullingOnlyPreset();
    static Ref<FishDriftStateSettings> IdlePreset();

    List<FishingCurve> curvePresets;
    ReservoirConfig defaultReservoirConfig;
    float pullingProgressConst = 0;
    float idleProgressConst = 0;
    float curveMultiplier = 0;
    Gradient ropeGradient;
    Gradient tensionBarGradient;  // for a tension bar; the mini-game itself does not read it
    Ref<FishDriftStateSettings> bothPullingDrift = BothPullingPreset();
    Ref<FishDriftStateSettings> fishPullingOnlyDrift = FishPullingOnlyPreset();
    Ref<FishDriftStateSettings> idleDrift = IdlePreset();
    float driftFadeOutDuration = 0.35f;   // seconds
    float frequencyTransitionSpeed = 10;  // per second
    float axisTransitionSpeed = 3;        // vector length per second

    void ResetDriftSettingsToDefaults();
    // None, with an error, when no preset has the id.
    const Curve* GetCurveById(std::string_view id) const;

private:
    REFLECTED(FishingSettings);
};

}  // namespace hollowmere

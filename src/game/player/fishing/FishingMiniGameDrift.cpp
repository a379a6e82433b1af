/*
 * Works out a sine wobble whose size ends up in idleDriftOffset and whose direction is in
 * idleDriftAxis. UpdateIdleDrift() picks a preset by who is pulling, and ApplyPresetTargets()
 * turns it into targets that amplitude, frequency and axis then glide towards. Outside the play
 * stage the remaining offset fades to zero before the state is wiped. While isFadingOut is set,
 * the fade takes the whole update and no preset is looked at.
 */
#include <limits>

#include "game/definitions/FishingDef.h"
#include "game/player/fishing/FishingMiniGame.h"
#include "game/player/fishing/FishingSettings.h"

namespace hollowmere {

namespace {

constexpr float TWO_PI = 2 * Math::PI;
constexpr float DEFAULT_FADE_DURATION = 0.35f;  // seconds
constexpr float INSTANT_FADE_SPEED = 1000;

bool HasLeftOverOffset(float offset) { return Math::Abs(offset) > std::numeric_limits<float>::denorm_min(); }

}  // namespace

// The case with both sides pulling has to be tested first, since the second test is true for it as
// well. A player who pulls while the fish rests gets the idle preset.
Ref<FishDriftStateSettings> FishingMiniGame::WantedDriftPreset() const {
    if (!fishingSettings) return {};
    if (isFishResisting && isPlayerPulling) return fishingSettings->bothPullingDrift;
    if (isFishResisting) return fishingSettings->fishPullingOnlyDrift;
    return fishingSettings->idleDrift;
}

void FishingMiniGame::UpdateIdleDrift(float deltaTime) {
    if (isFadingOut) {
        FadeLeftOverOffset(deltaTime);
        return;
    }
    if (currentStage != Stage::PlayingWithFish) {
        ResetIdleDrift(false);
        return;
    }
    const Ref<FishDriftStateSettings> wanted = WantedDriftPreset();
    if (wanted && wanted != currentDriftPreset && wanted != pendingPreset) {
        ApplyPresetTargets(wanted);
        if (!isFadingOut) currentDriftPreset = wanted;
    } else if (currentDriftPreset && currentDriftPreset->enableRandomization &&
               (idleDriftDuration <= 0 || idleDriftTimer >= idleDriftDuration)) {
        // A randomized preset gets a new duration and amplitude once its time is up; frequency and
        // axis keep their targets.
        DrawPresetTargets(currentDriftPreset);
    }
    idleDriftTimer += deltaTime;
    const float frequencySpeed = fishingSettings ? fishingSettings->frequencyTransitionSpeed : 10.0f;
    const float axisSpeed = fishingSettings ? fishingSettings->axisTransitionSpeed : 3.0f;
    idleDriftAmplitude =
        Math::MoveTowards(idleDriftAmplitude, idleDriftAmplitudeTarget, idleDriftAmplitudeSpeed * deltaTime);
    idleDriftFrequency = Math::MoveTowards(idleDriftFrequency, idleDriftFrequencyTarget, frequencySpeed * deltaTime);
    idleDriftAxis = Vector3::MoveTowards(idleDriftAxis, idleDriftAxisTarget, axisSpeed * deltaTime);
    // The phase adds up frame by frame, so a changing frequency bends the wave without a jump in
    // the offset. At 7 radians per second a frame of 0.02 s adds 0.14. Taking off one turn is
    // enough as long as a frame adds less than a full one.
    idleDriftPhase += idleDriftFrequency * deltaTime;
    if (idleDriftPhase > TWO_PI) idleDriftPhase -= TWO_PI;
    idleDriftOffset = idleDriftAmplitude * Math::Sin(idleDriftPhase);
}

// True once the offset has come back to rest.
bool FishingMiniGame::FadeLeftOverOffset(float deltaTime) {
    idleDriftOffset = Math::MoveTowards(idleDriftOffset, 0.0f, idleDriftOffsetFadeSpeed * deltaTime);
    if (idleDriftOffset != 0) return false;
    isFadingOut = false;
    idleDriftAmplitude = 0;
    // A sine falls below zero just after pi, so a wobble that follows a positive offset carries on
    // to the other side instead of turning back.
    idleDriftPhase = lastOffsetWasPositive ? Math::PI : 0.0f;
    if (const Ref<FishDriftStateSettings> next = std::exchange(pendingPreset, {})) {
        currentDriftPreset = next;
        ApplyPresetTargets(next);
    } else {
        ResetIdleDrift(true);
    }
    return true;
}

void FishingMiniGame::ApplyPresetTargets(const Ref<FishDriftStateSettings>& preset) {
    if (!currentDriftPreset && !pendingPreset && HasLeftOverOffset(idleDriftOffset)) {
        // What an earlier wobble left fades out before the new one starts from rest.
        pendingPreset = preset;
        lastOffsetWasPositive = idleDriftOffset > 0;
        const float fadeDuration = fishingSettings ? fishingSettings->driftFadeOutDuration : DEFAULT_FADE_DURATION;
        idleDriftOffsetFadeSpeed = fadeDuration > 0 ? Math::Abs(idleDriftOffset) / fadeDuration : INSTANT_FADE_SPEED;
        isFadingOut = true;
        return;
    }
    DrawPresetTargets(preset);
    const float wriggle = fishingDef ? fishingDef->wriggleCoef : 1.0f;
    idleDriftFrequencyTarget = preset->frequency * wriggle;
    idleDriftAxisTarget = preset->OscillationAxis();
    // The first preset after a reset takes its axis and frequency at once; later ones are
    // approached at the transition speeds.
    if (!presetInitialized) {
        idleDriftAxis = idleDriftAxisTarget;
        idleDriftFrequency = idleDriftFrequencyTarget;
        presetInitialized = true;
    }
}

void FishingMiniGame::DrawPresetTargets(const Ref<FishDriftStateSettings>& preset) {
    idleDriftTimer = 0;
    if (preset->enableRandomization) {
        idleDriftDuration = GetRandomFloatInRange(preset->minDuration, preset->maxDuration, 2);
        idleDriftAmplitudeTarget = GetRandomFloatInRange(preset->minAmplitude, preset->maxAmplitude, 2);
    } else {
        idleDriftDuration = preset->minDuration;
        idleDriftAmplitudeTarget = preset->minAmplitude;
    }
    const float gap = Math::Abs(idleDriftAmplitudeTarget - idleDriftAmplitude);
    // The amplitude gets there in half the duration, but takes at least 0.25 s: a gap of 0.15 with
    // a duration of 1.2 s moves at 0.15 / 0.6 = 0.25 per second. With no duration the gap itself
    // is the speed, which makes it one second.
    idleDriftAmplitudeSpeed = idleDriftDuration > 0 ? gap / Math::Max(idleDriftDuration * 0.5f, 0.25f) : gap;
}

void FishingMiniGame::ResetIdleDrift(bool immediately) {
    // With a fade already running, even a call that is not immediate falls through to the full
    // wipe. UpdateIdleDrift() keeps clear of that by handling the fade first.
    if (!immediately && !isFadingOut && HasLeftOverOffset(idleDriftOffset)) {
        const float fadeDuration = fishingSettings ? fishingSettings->driftFadeOutDuration : DEFAULT_FADE_DURATION;
        // The speed is fixed when the fade starts, so it is even and lasts the set time: 0.14 over
        // 0.35 s is 0.4 per second.
        idleDriftOffsetFadeSpeed = fadeDuration > 0 ? Math::Abs(idleDriftOffset) / fadeDuration : INSTANT_FADE_SPEED;
        lastOffsetWasPositive = idleDriftOffset > 0;
        isFadingOut = true;
        return;
    }
    idleDriftTimer = idleDriftDuration = idleDriftPhase = 0;
    idleDriftAmplitude = idleDriftAmplitudeTarget = idleDriftAmplitudeSpeed = 0;
    idleDriftFrequency = idleDriftFrequencyTarget = 0;
    idleDriftOffset = idleDriftOffsetFadeSpeed = 0;
    idleDriftAxis = idleDriftAxisTarget = Vector3{0, 0, 1};
    currentDriftPreset = nullptr;
    pendingPreset = nullptr;
    presetInitialized = false;
    isFadingOut = false;
    lastOffsetWasPositive = false;
}

}  // namespace hollowmere

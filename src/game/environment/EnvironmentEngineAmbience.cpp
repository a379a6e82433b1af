/*
 * Chooses the ambient sounds for a time of day and hands them to the mixer, which also receives
 * the override on top of them. Each time change updates the ambient pair and the additional sound.
 * Overrides are kept in a list of requests, of which the latest with a sound id wins, and each
 * push or clear picks the winner again.
 */
#include "game/audio/AmbientSoundMixer.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundHandler.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/TimeOfDayPresets.h"
#include "game/environment/WeatherSystem.h"

// The half of the clock that turns the time of day into ambient sound, with the loops that sound zones lay over it.

namespace hollowmere {

void EnvironmentEngine::UpdateAmbientPair(float time, bool hardCutSound) {
    // Needs an active preset set; OnTimeOfDayChanged returns early without one.
    const Ref<SoundEnvironmentConfig> table = timesOfDay->soundEnvironmentConfig;
    if (table) {
        // The table gets the length of a gameplay day in seconds, 300 for 5 minutes, to express
        // its crossfade as a fraction of the day.
        const float crossfade = table->GetCrossfadeDuration01(gameplayDayInMinutes * SECONDS_PER_MINUTE);
        SoundEnvironmentConfig::FindPair(table->sounds, time, crossfade, soundId1, soundId2, soundTimeLerp);
    } else {
        soundId1.clear();
        soundId2.clear();
        soundTimeLerp = 0;
    }
    ambientMixer->SetAmbientPair(soundId1, soundId2, soundTimeLerp, !hardCutSound);
}

void EnvironmentEngine::UpdateAdditionalSound(float time) {
    if (!additionalSoundConfig || additionalSoundConfig->sounds.IsEmpty()) {
        StopAdditionalSound();
        return;
    }
    const std::string segment = SoundEnvironmentConfig::FindActiveSegment(additionalSoundConfig->sounds, time);
    // This runs at every time change, so an unchanged segment must return here or its sound would
    // restart each time.
    if (segment == currentAdditionalSoundId) return;
    StopAdditionalSound();
    // Set after the stop, which clears the id. It stays set even if playing fails, so the warning
    // comes once per segment and not at each update.
    currentAdditionalSoundId = segment;
    if (segment.empty()) return;
    additionalSoundHandler = MireAudio::Play(segment, false);
    if (!additionalSoundHandler) Log::Warning("EnvironmentEngine: failed to play additional sound [{0}]", segment);
}

void EnvironmentEngine::StopAdditionalSound() {
    if (additionalSoundHandler) additionalSoundHandler->Stop();
    additionalSoundHandler = nullptr;
    currentAdditionalSoundId.clear();
}

void EnvironmentEngine::PushOverrodeAmbientSound(const Ref<Object>& requester, std::string soundId, bool crossfade) {
    OverrideRequest* existing = nullptr;
    for (int index = 0; index < overrideRequests.Count() && !existing; index++) {
        if (overrideRequests[index].requester == requester) existing = &overrideRequests[index];
    }
    if (existing) {
        // A requester has one entry and keeps its place. If A pushes, then B, then A again, B
        // still wins.
        existing->soundId = std::move(soundId);
        existing->crossfade = crossfade;
    } else {
        overrideRequests.Add({requester, std::move(soundId), crossfade});
    }
    ApplyTopOverrodeAmbientSound(crossfade);
}

void EnvironmentEngine::ClearOverrodeAmbientSound(const Ref<Object>& requester, bool crossfade) {
    for (int index = overrideRequests.Count() - 1; index >= 0; index--) {
        if (overrideRequests[index].requester == requester) {
            overrideRequests.RemoveAt(index);
            break;
        }
    }
    // The next request down takes over with its own crossfade setting; the one passed here counts
    // only when none with a sound is left.
    ApplyTopOverrodeAmbientSound(crossfade);
}

void EnvironmentEngine::ApplyTopOverrodeAmbientSound(bool fallbackCrossfade) {
    std::string soundId;
    bool crossfade = fallbackCrossfade;
    for (int index = overrideRequests.Count() - 1; index >= 0; index--) {
        // A request with an empty id holds its place but lets the one below it be heard.
        if (overrideRequests[index].soundId.empty()) continue;
        soundId = overrideRequests[index].soundId;
        crossfade = overrideRequests[index].crossfade;
        break;
    }
    // A change below the winner, or a new winner with the same sound, leaves the mixer alone.
    if (soundId == currentOverrodeAmbientSoundId) return;
    currentOverrodeAmbientSoundId = soundId;
    ambientMixer->SetSwitchDuration(overrodeAmbientSoundSwitchTime);
    ambientMixer->SetOverride(soundId, crossfade);
}

void EnvironmentEngine::SyncIndoorAudioSnapshot() {
    if (const Ref<WeatherSystem> weather = WeatherSystem::Instance())
        weather->GetAudioMixerStateController()->SetIndoorVariant(ResolveIndoorAudioLayer());
}

AudioMixerSnapshotLayer EnvironmentEngine::ResolveIndoorAudioLayer() const {
    // The names matter only for indoor sets; an outdoor set gets the default layer whatever it is
    // called.
    if (!timesOfDay || !timesOfDay->indoorPreset) return AudioMixerSnapshotLayer::Default;
    if (timesOfDay->Name() == DungeonsTimeOfDayPresetName) return AudioMixerSnapshotLayer::IndoorDungeon;
    if (timesOfDay->Name() == ChurchTimeOfDayPresetName) return AudioMixerSnapshotLayer::IndoorChurch;
    return AudioMixerSnapshotLayer::Indoor;
}

}  // namespace hollowmere

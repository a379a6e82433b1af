#pragma once

#include "engine/assets/Asset.h"
#include "game/audio/SoundHandler.h"

namespace hollowmere {

struct SoundAndTime {
    std::string soundId;
    float time = 0;  // a fraction of the day
};

// Ambient loops by the time of day at which each takes over, in rising order and ending at 1.
class SoundEnvironmentConfig : public Asset {
public:
    // The loop of this time, the next one, and the next one's share, which rises until it takes over.
    static void FindPair(const List<SoundAndTime>& sounds, float timeOfDay, float crossfadeDuration, std::string& id1,
                         std::string& id2, float& lerp);
    // Empty before the first entry.
    static std::string FindActiveSegment(const List<SoundAndTime>& sounds, float timeOfDay);

    // The cross-fade as a fraction of the day.
    float GetCrossfadeDuration01(float secondsPerCycle) const;

    List<SoundAndTime> sounds;
    float crossfadeSeconds = 5;
};

// Mixes a pair of time-of-day loops and an override laid over them. A loop that returns goes on where it stopped.
class AmbientSoundMixer : public Object {
public:
    // The time of a full fade.
    float SwitchDuration() const { return switchDuration; }
    void SetSwitchDuration(float seconds);

    // `lerp` is the share of the second loop.
    void SetAmbientPair(std::string id1, std::string id2, float lerp, bool crossfade);
    // An empty id lifts the override.
    void SetOverride(std::string id, bool crossfade);
    void Update(float deltaTime);
    void StopAll();

private:
    struct FadingOutEntry {
        std::string id;
        Ref<SoundHandler> handler;
        float volume = 0;
    };

    float GetPairVolume(const std::string& id) const;
    bool IsKept(const std::string& id, const std::string& newId1, const std::string& newId2) const;
    void FadeOutUnusedPairSounds(const std::string& newId1, const std::string& newId2);
    void HardStopUnusedPairSounds(const std::string& newId1, const std::string& newId2);
    void DropOverride(bool crossfade);
    void EnsurePlaying(const std::string& id);
    void CacheAndStop(const std::string& id, const Ref<SoundHandler>& handler);
    void ApplyVolumes();

    OrderedMap<std::string, Ref<SoundHandler>> active;
    OrderedMap<std::string, float> playTimeCache;
    List<FadingOutEntry> fadingOut;
    std::string pairId1;
    std::string pairId2;
    float pairLerp = 0;
    std::string overrideId;
    float overrideBlend = 0;
    float overrideTarget = 0;
    float switchDuration = 5;
};

}  // namespace hollowmere

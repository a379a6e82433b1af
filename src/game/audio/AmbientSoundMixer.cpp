/*
 * Picks the ambient sounds for a time of day and mixes a pair of them with an optional override.
 * Sounds in use sit in `active` by id, and those on their way out in `fadingOut` with their own
 * volume. The setters move sounds between the two and set volumes at once, while Update advances
 * the fades. Stopped sounds leave their play position in a cache, from which they resume when they
 * are needed again.
 */
#include "game/audio/AmbientSoundMixer.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"

namespace hollowmere {

REFLECT(SoundAndTime) {
    FIELD(soundId);
    FIELD(time);
}

REFLECT(SoundEnvironmentConfig, Asset) {
    FIELD(sounds);
    FIELD(crossfadeSeconds);
}

namespace {

// Keeps Update from dividing by zero.
constexpr float SHORTEST_SWITCH = 0.01f;
constexpr float INAUDIBLE = 0.001f;

}  // namespace

// Expects the entries in ascending time. Before the first entry both ids stay empty; exactly on an
// entry both are that entry's sound.
void SoundEnvironmentConfig::FindPair(const List<SoundAndTime>& sounds, float timeOfDay, float crossfadeDuration,
                                      std::string& id1, std::string& id2, float& lerp) {
    id1 = id2 = "";
    lerp = 0;
    for (int i = 0; i < sounds.Count(); ++i) {
        const SoundAndTime& entry = sounds[i];
        if (entry.time > timeOfDay) continue;
        id1 = id2 = entry.soundId;
        if (entry.time == timeOfDay) return;
        if (i == sounds.Count() - 1) {
            return Log::Error("Error picking a sound environment entry. Probably, last sound time is less than 1.0");
        }

        const SoundAndTime& next = sounds[i + 1];
        if (next.time < timeOfDay) continue;
        id2 = next.soundId;
        // The crossfade occupies the end of the segment and is never longer than it. With entries
        // at 0.2 and 0.6, a duration of 0.1 and the time 0.55, it begins at 0.5 and lerp is 0.5.
        const float window = std::min(crossfadeDuration, next.time - entry.time);
        if (window > 0) lerp = Math::Clamp01((timeOfDay - (next.time - window)) / window);
        return;
    }
}

std::string SoundEnvironmentConfig::FindActiveSegment(const List<SoundAndTime>& sounds, float timeOfDay) {
    return sounds.FindLast([&](const SoundAndTime& entry) { return entry.time <= timeOfDay; }).soundId;
}

float SoundEnvironmentConfig::GetCrossfadeDuration01(float secondsPerCycle) const {
    // Turns seconds into a share of the cycle: 30 seconds of a 600-second cycle are 0.05.
    return secondsPerCycle > 0 ? crossfadeSeconds / secondsPerCycle : 0;
}

void AmbientSoundMixer::SetSwitchDuration(float seconds) { switchDuration = std::max(seconds, SHORTEST_SWITCH); }

void AmbientSoundMixer::SetAmbientPair(std::string id1, std::string id2, float lerp, bool crossfade) {
    const bool pairChanges = id1 != pairId1 || id2 != pairId2;
    // Must run before the pair fields are overwritten, as the helpers read the old pair and its
    // lerp from them.
    if (pairChanges && crossfade) FadeOutUnusedPairSounds(id1, id2);
    if (pairChanges && !crossfade) HardStopUnusedPairSounds(id1, id2);

    pairId1 = std::move(id1);
    pairId2 = std::move(id2);
    pairLerp = Math::Clamp01(lerp);
    EnsurePlaying(pairId1);
    // When both ids are equal, a sound that fails to play is tried and reported just once.
    if (pairId2 != pairId1) EnsurePlaying(pairId2);
    ApplyVolumes();
}

void AmbientSoundMixer::SetOverride(std::string id, bool crossfade) {
    if (id != overrideId) {
        // Comes before the new id is stored, because it works on the old one.
        DropOverride(crossfade);
        overrideId = std::move(id);
        EnsurePlaying(overrideId);
    }
    // With no override the blend heads for 0, and the pair regains its volume as the old override
    // fades.
    overrideTarget = overrideId.empty() ? 0 : 1;
    if (!crossfade) overrideBlend = overrideTarget;
    ApplyVolumes();
}

void AmbientSoundMixer::Update(float deltaTime) {
    const float step = deltaTime / switchDuration;
    // Backwards, so that a removal does not shift entries still to be visited. At a switch
    // duration of 2 seconds, a frame of 0.5 takes 0.25 off each volume, so a sound starting at 0.5
    // is gone in two.
    for (int i = fadingOut.Count() - 1; i >= 0; --i) {
        FadingOutEntry& entry = fadingOut[i];
        entry.volume = std::max(entry.volume - step, 0.0f);
        entry.handler->SetVolume(entry.volume);
        if (entry.volume > 0) continue;
        CacheAndStop(entry.id, entry.handler);
        fadingOut.RemoveAt(i);
    }
    if (overrideBlend == overrideTarget) return;
    overrideBlend = Math::MoveTowards(overrideBlend, overrideTarget, step);
    ApplyVolumes();
}

void AmbientSoundMixer::StopAll() {
    // The lists are emptied before their sounds are stopped, and each position is cached on the
    // way.
    for (const auto& [id, handler] : std::exchange(active, {})) CacheAndStop(id, handler);
    for (const FadingOutEntry& entry : std::exchange(fadingOut, {})) CacheAndStop(entry.id, entry.handler);
    pairId1 = pairId2 = overrideId = "";
    overrideBlend = overrideTarget = 0;
}

float AmbientSoundMixer::GetPairVolume(const std::string& id) const {
    // A single sound has the full volume whatever the lerp. Otherwise a lerp of 0.25 gives 0.75
    // and 0.25.
    const bool isSingle = pairId2.empty() || pairId2 == pairId1;
    if (id == pairId1) return isSingle ? 1 : 1 - pairLerp;
    return id == pairId2 ? pairLerp : 0;
}

bool AmbientSoundMixer::IsKept(const std::string& id, const std::string& newId1, const std::string& newId2) const {
    return id == newId1 || id == newId2 || id == overrideId;
}

void AmbientSoundMixer::FadeOutUnusedPairSounds(const std::string& newId1, const std::string& newId2) {
    // A snapshot, because the loop removes from `active`.
    for (const auto& [id, handler] : active.Snapshot()) {
        const bool isFading = fadingOut.Any([&](const FadingOutEntry& entry) { return entry.id == id; });
        if (isFading || IsKept(id, newId1, newId2)) continue;

        // The volume ApplyVolumes gives this sound under the old pair, so the fade starts without
        // a jump.
        const float share = (1 - overrideBlend) * GetPairVolume(id);
        if (share < INAUDIBLE) {
            CacheAndStop(id, handler);
        } else {
            fadingOut.Add({id, handler, share});
        }
        active.Remove(id);
    }
}

void AmbientSoundMixer::HardStopUnusedPairSounds(const std::string& newId1, const std::string& newId2) {
    for (const auto& [id, handler] : active.Snapshot()) {
        if (IsKept(id, newId1, newId2)) continue;
        CacheAndStop(id, handler);
        active.Remove(id);
    }
    // An override on its way out goes on fading.
    for (int i = fadingOut.Count() - 1; i >= 0; --i) {
        const FadingOutEntry entry = fadingOut[i];
        // The pair fields still hold the old pair here, which is how its sounds are told from a
        // former override.
        if ((entry.id != pairId1 && entry.id != pairId2) || IsKept(entry.id, newId1, newId2)) continue;
        CacheAndStop(entry.id, entry.handler);
        fadingOut.RemoveAt(i);
    }
}

void AmbientSoundMixer::DropOverride(bool crossfade) {
    const Ref<SoundHandler> handler = active.GetOrDefault(overrideId);
    // A sound the pair also uses stays active, and ApplyVolumes brings it to its pair share.
    if (!handler || overrideId == pairId1 || overrideId == pairId2) return;
    if (crossfade) {
        fadingOut.Add({overrideId, handler, overrideBlend});
    } else {
        CacheAndStop(overrideId, handler);
    }
    active.Remove(overrideId);
}

void AmbientSoundMixer::EnsurePlaying(const std::string& id) {
    if (id.empty() || (active.Contains(id) && active[id]->IsActive())) return;

    // A sound still fading out is taken back, so it plays on from its place instead of starting a
    // second time. If it has ended meanwhile, a new one is started below.
    const int fadingIndex = fadingOut.FindLastIndex([&](const FadingOutEntry& entry) { return entry.id == id; });
    if (fadingIndex >= 0) {
        const Ref<SoundHandler> fading = fadingOut.TakeAt(fadingIndex).handler;
        if (fading->IsActive()) return active.Set(id, fading);
    }

    const Ref<SoundHandler> handler = MireAudio::Play(id, false);
    if (!handler) return Log::Warning("AmbientSoundMixer: failed to play sound [{0}]", id);
    if (playTimeCache.Contains(id)) handler->SetTime(playTimeCache[id]);
    active.Set(id, handler);
}

void AmbientSoundMixer::CacheAndStop(const std::string& id, const Ref<SoundHandler>& handler) {
    // A sound that has already ended leaves the cached position as it was. Otherwise the time is
    // read before stopping.
    if (!handler->IsActive()) return;
    playTimeCache.Set(id, handler->GetTime());
    handler->Stop();
}

void AmbientSoundMixer::ApplyVolumes() {
    for (const auto& [id, handler] : active) {
        const float pairShare = (1 - overrideBlend) * GetPairVolume(id);
        // A sound that is both override and pair member gets the louder share, not the sum: at a
        // blend of 0.5 and a pair volume of 0.8, the larger of 0.4 and 0.5.
        handler->SetVolume(id == overrideId ? std::max(pairShare, overrideBlend) : pairShare);
    }
}

}  // namespace hollowmere

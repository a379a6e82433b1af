#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class AudioMixer;

// What a group does to the sounds that pass through it.
struct MixLevel {
    float volume = 0;  // in decibels; -80 is silence
    float muffle = 0;  // the low-pass filter, from 0 (open) to 1 (no highs left)
};

// A node of the mixer's tree. Sources are routed to one, and it to its parent.
class AudioMixerGroup : public Asset {
public:
    // The linear gain, and the share of the highs that is left, of this group and all above it.
    float Gain() const;
    float HighsGain() const;

private:
    REFLECTED(AudioMixerGroup);
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    void CheckAncestry();
    MixLevel SnapshotLevel() const;
    MixLevel OwnLevel() const;

    Ref<AudioMixerGroup> parent;
    float volume = 0;
    std::string volumeParameter;  // an exposed parameter, in decibels on top of the volume
    std::string filterParameter;  // an exposed parameter that fades `filter` in, from -80 (off) to 0
    MixLevel filter;

    float volumeValue = 0;
    float filterValue = -80;
    MixLevel transitionFrom;
    MixLevel transitionTo;
    double transitionStart = 0;  // in unscaled time
    float transitionLength = 0;
};

// Levels for some of a mixer's groups, by their names; the others are neutral.
class AudioMixerSnapshot : public Asset {
public:
    // Glides from wherever the mixer is now, in unscaled time. Exposed parameters keep their values.
    void TransitionTo(float seconds);

private:
    REFLECTED(AudioMixerSnapshot);
    friend class AudioMixer;

    OrderedMap<std::string, MixLevel> levels;
    Weak<AudioMixer> mixer;
};

class AudioMixer : public Asset {
public:
    // Both return false for a parameter that no group exposes.
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;

    const List<Ref<AudioMixerGroup>>& Groups() const { return groups; }
    Ref<AudioMixerGroup> FindGroup(std::string_view name) const;
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
    // The one last asked for, or none.
    Ref<AudioMixerSnapshot> CurrentSnapshot() const { return currentSnapshot; }

private:
    REFLECTED(AudioMixer);
    friend class AudioMixerSnapshot;

    void LinkSnapshots();

    List<Ref<AudioMixerGroup>> groups;
    List<Ref<AudioMixerSnapshot>> snapshots;
    Ref<AudioMixerSnapshot> currentSnapshot;
};

}  // namespace engine

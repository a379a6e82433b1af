/*
 * Works out how loud and how muffled a group leaves its sounds. Each group adds its own volume,
 * its exposed parameters and its snapshot level in decibels, and Gain and HighsGain multiply the
 * linear results up the chain of parents. Snapshots only store the ends and the timing of a glide
 * in the groups; the level is computed from the clock when asked for, so nothing needs a call per
 * frame. The checks after loading come first: they link snapshots to their mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(MixLevel) {
    FIELD(volume).ShortForm();
    FIELD(muffle);
}

REFLECT(AudioMixerGroup, Asset) {
    FIELD(parent);
    FIELD(volume);
    FIELD(volumeParameter);
    FIELD(filterParameter);
    FIELD(filter);
    AFTER_LOAD(CheckAncestry);
}

REFLECT(AudioMixerSnapshot, Asset) { FIELD(levels); }

REFLECT(AudioMixer, Asset) {
    FIELD(groups);
    FIELD(snapshots);
    AFTER_LOAD(LinkSnapshots);
}

namespace {

constexpr float SILENCE_DECIBELS = -80;
constexpr float FULLY_MUFFLED_DECIBELS = -48;

// -20 decibels give 0.1. At -80 and below the result is exactly 0 instead of a faint 0.0001.
float ToGain(float decibels) { return decibels > SILENCE_DECIBELS ? std::pow(10.0f, decibels / 20) : 0; }

}  // namespace

float AudioMixerGroup::Gain() const { return ToGain(OwnLevel().volume) * (parent ? parent->Gain() : 1); }

float AudioMixerGroup::HighsGain() const {
    // A muffle of 0.5 means -24 decibels, which leaves about 0.06 of the highs. The clamp is
    // needed because OwnLevel adds up muffles and can pass 1.
    return ToGain(Math::Clamp01(OwnLevel().muffle) * FULLY_MUFFLED_DECIBELS) * (parent ? parent->HighsGain() : 1);
}

void AudioMixerGroup::CheckAncestry() {
    for (Ref<AudioMixerGroup> above = parent; above; above = above->parent) {
        if (above != this) continue;
        // Cut before throwing, so that the recursion in Gain and HighsGain can't run round this
        // loop.
        parent = nullptr;
        throw InvalidOperationException("A mixer group is routed into itself.");
    }
}

MixLevel AudioMixerGroup::SnapshotLevel() const {
    const auto elapsed = static_cast<float>(Time::UnscaledTimeAsDouble() - transitionStart);
    // A length of 0 counts as finished, which avoids dividing by zero. It is also the state of a
    // group before its first transition, with both ends neutral.
    const float progress = transitionLength > 0 ? elapsed / transitionLength : 1;
    return {Math::Lerp(transitionFrom.volume, transitionTo.volume, progress),
            Math::Lerp(transitionFrom.muffle, transitionTo.muffle, progress)};
}

MixLevel AudioMixerGroup::OwnLevel() const {
    const MixLevel snapshot = SnapshotLevel();
    // At -80 the filter adds nothing; at -40 half of it counts, so a filter volume of -6 adds -3
    // decibels.
    const float filterShare = Math::InverseLerp(SILENCE_DECIBELS, 0, filterValue);
    return {volume + volumeValue + snapshot.volume + filter.volume * filterShare,
            snapshot.muffle + filter.muffle * filterShare};
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    mixer->currentSnapshot = this;
    for (const Ref<AudioMixerGroup>& group : mixer->groups) {
        // Must be read before the fields below change, since it is computed from them. That lets a
        // new transition take over in the middle of another without a jump.
        group->transitionFrom = group->SnapshotLevel();
        group->transitionTo = levels.GetOrDefault(group->Name());
        group->transitionStart = Time::UnscaledTimeAsDouble();
        group->transitionLength = seconds;
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    float previous = 0;
    // Only asks whether the parameter exists; the value read is dropped. Several groups may expose
    // the same name, and all of them are set below.
    if (!GetFloat(parameter, previous)) return false;
    for (const Ref<AudioMixerGroup>& group : groups) {
        if (group->volumeParameter == parameter) group->volumeValue = value;
        if (group->filterParameter == parameter) group->filterValue = value;
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Ref<AudioMixerGroup> group = groups.Find([&](const Ref<AudioMixerGroup>& candidate) {
        return candidate->volumeParameter == parameter || candidate->filterParameter == parameter;
    });
    // An empty name would match the groups that expose nothing.
    if (!group || parameter.empty()) return false;
    value = group->volumeParameter == parameter ? group->volumeValue : group->filterValue;
    return true;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    return groups.Find([&](const Ref<AudioMixerGroup>& group) { return group->Name() == name; });
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    return snapshots.Find([&](const Ref<AudioMixerSnapshot>& snapshot) { return snapshot->Name() == name; });
}

void AudioMixer::LinkSnapshots() {
    for (const Ref<AudioMixerSnapshot>& snapshot : snapshots) {
        // TransitionTo reaches the groups through this pointer, so it has to be set before a
        // snapshot is used.
        snapshot->mixer = this;
        for (const std::string& groupName : snapshot->levels.Keys()) {
            if (!FindGroup(groupName)) throw ArgumentException("The mixer has no group [" + groupName + "].");
        }
    }
}

}  // namespace engine

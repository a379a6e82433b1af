/*
 * Keeps a set of active layers and moves the mixer to the snapshot of the highest one. Construct
 * has to succeed first, since the switching methods return early until it has. Push, Pop and
 * SetIndoorVariant start a transition only when the set really changed, whereas ResetToDefault
 * always does.
 */
#include "game/audio/AudioMixerStateController.h"

#include "game/audio/InWorldSfxFilterController.h"

namespace hollowmere {

using enum AudioMixerSnapshotLayer;

REFLECT_ENUM(AudioMixerSnapshotLayer);

Ref<AudioMixerStateController> AudioMixerStateController::Unavailable() {
    // One shared object, made on the first call. Without a Construct its isAvailable stays false,
    // which is what turns the switching methods away.
    static const Ref<AudioMixerStateController> unavailable = New<AudioMixerStateController>();
    return unavailable;
}

void AudioMixerStateController::Construct(const Ref<AudioMixer>& audioMixer) {
    if (!audioMixer) return Log::Error("AudioMixerStateController: audioMixer is null");
    isAvailable = true;
    Register(*audioMixer, Default, "Default");
    Register(*audioMixer, Indoor, "Indoor");
    Register(*audioMixer, IndoorDungeon, "Indoor_Dungeon");
    Register(*audioMixer, IndoorChurch, "Indoor_Church");
    Register(*audioMixer, Cinematics, "Cinematics");
    Register(*audioMixer, MainMenu, "MainMenu");
    Register(*audioMixer, NotDirectlyInGame, "NotDirectlyInGame");
    // The snapshots must be registered by now, because ApplyActive looks them up in the map.
    ApplyActive();
}

// Default cannot be removed, so the set is never empty here. With Indoor (1) and Cinematics (4)
// active, Cinematics wins; once it is popped, Indoor decides again.
AudioMixerSnapshotLayer AudioMixerStateController::ActiveLayer() const { return std::ranges::max(activeLayers); }

void AudioMixerStateController::SetLayerActive(AudioMixerSnapshotLayer layer, bool active) {
    if (isAvailable && SetLayerMembership(layer, active)) ApplyActive();
}

void AudioMixerStateController::SetIndoorVariant(AudioMixerSnapshotLayer indoorLayer) {
    if (!isAvailable) return;
    bool changed = false;
    for (const AudioMixerSnapshotLayer layer : {Indoor, IndoorDungeon, IndoorChurch}) {
        // The compound assignment calls the function for every layer, whatever `changed` already
        // holds. A move from Indoor to IndoorChurch thus removes one and adds the other before a
        // single transition.
        changed |= SetLayerMembership(layer, layer == indoorLayer);
    }
    if (changed) ApplyActive();
}

void AudioMixerStateController::ResetToDefault() {
    if (!isAvailable) return;
    activeLayers = {Default};
    ApplyActive();
}

void AudioMixerStateController::Register(const AudioMixer& audioMixer, AudioMixerSnapshotLayer layer,
                                         std::string_view snapshotName) {
    snapshots.Set(layer, audioMixer.FindSnapshot(snapshotName));
    // A missing snapshot leaves an empty entry; ApplyActive then logs an error and leaves the
    // mixer alone.
    if (!snapshots[layer]) {
        Log::Error("AudioMixerStateController: snapshot [{0}] not found on [{1}]", snapshotName, audioMixer.Name());
    }
}

bool AudioMixerStateController::SetLayerMembership(AudioMixerSnapshotLayer layer, bool active) {
    if (layer == Default) return false;
    return active ? activeLayers.Add(layer) : activeLayers.Remove(layer);
}

void AudioMixerStateController::ApplyActive() {
    const Ref<AudioMixerSnapshot> snapshot = snapshots.GetOrDefault(ActiveLayer());
    if (!snapshot) return Log::Error("AudioMixerStateController: snapshot for [{0}] is missing", ActiveLayer());
    snapshot->TransitionTo(SNAPSHOT_TRANSITION_SECONDS);
    // Comes after the transition is requested, so that the filter's value is the later of the two
    // writes.
    InWorldSfxFilterController::Reapply();
}

}  // namespace hollowmere

#pragma once

#include "engine/audio/AudioMixer.h"
#include "game/Prelude.h"

namespace hollowmere {

// Of the active layers, the one with the highest value decides the snapshot.
enum class AudioMixerSnapshotLayer {
    Default,
    Indoor,
    IndoorDungeon,
    IndoorChurch,
    Cinematics,
    MainMenu,
    NotDirectlyInGame
};

// Chooses the mixer's snapshot from layers that their owners switch independently.
class AudioMixerStateController : public Object {
public:
    static constexpr float SNAPSHOT_TRANSITION_SECONDS = 0.01f;

    // Stands in until there is a mixer; every call on it is harmless.
    static Ref<AudioMixerStateController> Unavailable();

    void Construct(const Ref<AudioMixer>& audioMixer);

    AudioMixerSnapshotLayer ActiveLayer() const;

    void Push(AudioMixerSnapshotLayer layer) { SetLayerActive(layer, true); }
    void Pop(AudioMixerSnapshotLayer layer) { SetLayerActive(layer, false); }
    void SetLayerActive(AudioMixerSnapshotLayer layer, bool active);
    // At most one of the indoor layers is active; any other value means outdoors.
    void SetIndoorVariant(AudioMixerSnapshotLayer indoorLayer);
    void ResetToDefault();

private:
    void Register(const AudioMixer& audioMixer, AudioMixerSnapshotLayer layer, std::string_view snapshotName);
    // Tells whether the set changed.
    bool SetLayerMembership(AudioMixerSnapshotLayer layer, bool active);
    void ApplyActive();

    OrderedMap<AudioMixerSnapshotLayer, Ref<AudioMixerSnapshot>> snapshots;
    OrderedSet<AudioMixerSnapshotLayer> activeLayers{AudioMixerSnapshotLayer::Default};
    bool isAvailable = false;
};

}  // namespace hollowmere

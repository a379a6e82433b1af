#pragma once

#include "game/foundation/MireSingleton.h"

namespace MirelightTechnology {
class SoundHandler;
}  // namespace MirelightTechnology

namespace hollowmere {

class ConveyorPlaySoundOnEnable;

// Plays the sounds of the running conveyor lines from a few voices that follow clusters of nearby sources. A voice
// sits at the weighted centre of its cluster, and grows louder with the number and nearness of its pieces. The sounds
// of a conveyor step restart together at every step, so all belts click in time.
class ConveyorSoundSystem : public MireSingleton<ConveyorSoundSystem> {
public:
    using Source = Weak<ConveyorPlaySoundOnEnable>;

    struct ClusterVoice {
        std::string soundId;
        Weak<Transform> proxy;  // where the sound plays
        Ref<SoundHandler> handler;
        Vector3 targetPosition;  // the proxy glides towards it
        float mass = 0;
        List<Source> members;
        bool taken = false;  // matched to a cluster in the recomputation under way
    };

    struct ComputedCluster {
        std::string soundId;
        Vector3 centroid;
        float mass = 0;
        List<Source> members;
    };

    void Register(const Ref<ConveyorPlaySoundOnEnable>& source);
    void Unregister(const Ref<ConveyorPlaySoundOnEnable>& source);
    // The two halves of a conveyor step: sounds are prepared paused, then all start at once.
    void PauseSounds();
    void PlaySounds();

    static bool IsDestroyedSource(const Source& source) { return !source; }
    // Groups of sources linked by being at most `radius` apart, each in the order it was reached.
    static List<List<Source>> ClusterByProximity(const List<Source>& sources, float radius);
    static bool IsLoopingSound(std::string_view soundId);

    const List<ClusterVoice>& ActiveVoices() const { return activeVoices; }
    int FreeProxyCount() const { return freeProxies.Count(); }
    void SetClusterRadius(float value) { clusterRadius = value; }
    void SetMaxActiveClusters(int value) { maxActiveClusters = value; }
    ComputedCluster ComputeCluster(std::string soundId, const List<Source>& members, Vector3 listener,
                                   float baseVolume) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(ConveyorSoundSystem);

    // The groups found for one sound, with the sources and places they were found for.
    struct SourceGrouping {
        List<Source> sources;
        List<Vector3> places;
        float radius = -1;
        List<List<Source>> groups;
    };

    void InitializeProxyPool();
    void MoveProxies(float frameSeconds);
    void RecomputeClusters();
    void ApplyClusters(const List<ComputedCluster>& clusters);
    List<ComputedCluster> ComputeAllClusters();
    const List<List<Source>>& GroupsOf(const std::string& soundId, const List<Source>& sources);
    void SweepDestroyedSources();
    void UpdateVoice(ClusterVoice& voice, const ComputedCluster& cluster);
    ClusterVoice* TryAssignVoice(const ComputedCluster& cluster);
    bool TryEvictLightestVoice(float newMass);
    void ReleaseVoice(ClusterVoice& voice);
    ClusterVoice CreateVoiceFromPool(std::string soundId);
    void StartVoice(ClusterVoice& voice, const ComputedCluster& cluster);
    void PlayFreshSound(ClusterVoice& voice);
    void ApplyVolumeAndPhase(ClusterVoice& voice) const;
    bool GetPhaseSyncReference(const ClusterVoice& voice, float& time, float& length) const;
    void SetPausedAll(bool paused);

    float clusterRadius = 3;
    float recomputeInterval = 0.15f;
    int32_t maxActiveClusters = 8;
    float centroidFollowSpeed = 10;
    float massDistanceFloor = 1;
    float evictionMassMargin = 1.5f;
    OrderedMap<std::string, List<Source>> registeredSources;
    OrderedSet<Source> knownSources;                    // every registered source once, for a quick test
    OrderedMap<std::string, SourceGrouping> groupings;  // by sound id
    List<ClusterVoice> activeVoices;
    List<Weak<Transform>> freeProxies;  // used as a stack: the last one is taken first
    float recomputeTimer = 0;
    bool phaseSoundsUnpaused = false;
    // A step pauses its sounds and plays them again at once, with nothing moved between: the clusters that the pause
    // found serve the play of the same frame, unless a source came or went meanwhile.
    int sourcesVersion = 0;
    List<ComputedCluster> pausedClusters;
    int pausedClustersFrame = -1;
    int pausedClustersVersion = -1;
};

}  // namespace hollowmere

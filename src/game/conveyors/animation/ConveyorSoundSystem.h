#pragma once

#include "engine/scene/Behaviour.h"
#include "game/foundation/MireSingleton.h"

namespace MirelightTechnology {
class SoundHandler;
}  // namespace MirelightTechnology

namespace hollowmere {

// Plays the sounds of the running conveyor lines from a few voices that follow clusters of nearby sources. A voice
// sits at the weighted centre of its cluster, and grows louder with the number and nearness of its pieces. The sounds
// of a conveyor step restart together at every step, so all belts click in time.
class ConveyorSoundSystem : public MireSingleton<ConveyorSoundSystem> {
public:
    // What the system hears of one piece: the piece, as the part of the scene that plays, its weight and its sound.
    // The piece keeps its entry and registers it while it is enabled.
    class SourceEntry : public Object {
    public:
        Weak<Behaviour> piece;
        float massMultiplier = 1;  // the piece's weight in its cluster
        std::string soundId;

        Vector3 Position() const { return piece->GetTransform()->Position(); }
        bool IsPlaying() const { return piece && piece->IsActiveAndEnabled(); }
    };
    using Source = Weak<SourceEntry>;

    // The pieces of a cluster, which the cluster and the voice that plays it share: they stay the same while the
    // pieces of its sound and their places do.
    class ClusterMembers : public Object {
    public:
        List<Source> sources;
    };

    struct ClusterVoice {
        std::string soundId;
        Weak<Transform> proxy;  // where the sound plays
        Ref<SoundHandler> handler;
        Vector3 targetPosition;  // the proxy glides towards it
        float mass = 0;
        Ref<ClusterMembers> members;
        bool taken = false;  // matched to a cluster in the recomputation under way
    };

    struct ComputedCluster {
        std::string soundId;
        Vector3 centroid;
        float mass = 0;
        Ref<ClusterMembers> members;
    };

    void Register(const Ref<SourceEntry>& source);
    void Unregister(const Ref<SourceEntry>& source);
    // The two halves of a conveyor step: sounds are prepared paused, then all start at once.
    void PauseSounds();
    void PlaySounds();

    // Groups of sources linked by being at most `radius` apart, each in the order it was reached.
    static List<List<Source>> ClusterByProximity(const List<Source>& sources, float radius);
    static bool IsLoopingSound(std::string_view soundId);
    static bool IsDestroyedSource(const Source& source) { return !source || !source->piece; }

    const List<ClusterVoice>& ActiveVoices() const { return activeVoices; }
    const OrderedMap<std::string, List<Source>>& RegisteredSources() const { return registeredSources; }
    int FreeProxyCount() const { return freeProxies.Count(); }
    ComputedCluster ComputeCluster(std::string soundId, const List<Source>& members, Vector3 listener,
                                   float baseVolume) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(ConveyorSoundSystem);

    // The groups found for one sound, with the sources and places they were found for. The places and weights are
    // read once for each recomputation, in one walk over the sources.
    struct SourceGrouping {
        List<Source> sources;
        List<Vector3> places;
        List<float> massMultipliers;
        float radius = -1;
        List<List<int>> groups;  // places in `sources`
        List<Ref<ClusterMembers>> members;
    };

    void InitializeProxyPool();
    void MoveProxies(float frameSeconds);
    // Drops the pieces that went without saying so.
    void SweepDestroyedSources();
    void RecomputeClusters();
    void ApplyClusters(const List<ComputedCluster>& clusters);
    List<ComputedCluster> ComputeAllClusters();
    const SourceGrouping& GroupsOf(const std::string& soundId, List<Source>& sources);
    // Reads where each source stands and how much it weighs; false if one is gone or no longer plays.
    static bool ReadSources(const List<Source>& sources, SourceGrouping& grouping);
    static List<List<int>> GroupPlaces(const List<Vector3>& places, float radius);
    ComputedCluster WeighGroup(const std::string& soundId, const SourceGrouping& grouping, int group, Vector3 listener,
                               float baseVolume) const;
    // Adds a piece's weight at that place, as heard from the listener.
    void AddWeight(Vector3 place, float massMultiplier, Vector3 listener, float baseVolume, Vector3& weightedSum,
                   float& mass) const;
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

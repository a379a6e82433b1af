/*
 * Mixes registered sources into a limited number of moving voices. At an interval, and at each
 * pause or play of a conveyor step, the sources of each sound are grouped by nearness, each group
 * is weighed by its distance from the listener, and ApplyClusters matches the groups, heaviest
 * first, to the voices that already sound. Voices borrow their transforms from a pool made in
 * OnCreate and give them back in ReleaseVoice. Between two computations only the proxies move,
 * towards the last centroids. The flag phaseSoundsUnpaused decides whether voices touched by a
 * computation end up running or paused.
 */
#include "game/conveyors/animation/ConveyorSoundSystem.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundHandler.h"

namespace hollowmere {

REFLECT(ConveyorSoundSystem, Behaviour) {
    FIELD(clusterRadius);
    FIELD(recomputeInterval);
    FIELD(maxActiveClusters);
    FIELD(centroidFollowSpeed);
    FIELD(massDistanceFloor);
    FIELD(evictionMassMargin);
}

namespace {

using Source = ConveyorSoundSystem::Source;

Ref<Sound> ConfiguredSound(std::string_view soundId) {
    const Ref<AudioConfig> config = AudioConfig::Instance();
    return config ? config->Get(soundId) : nullptr;
}

float BaseVolume(std::string_view soundId) {
    const Ref<Sound> sound = ConfiguredSound(soundId);
    return sound ? sound->volume : 1;
}

Vector3 ListenerPosition() {
    const Ref<Transform> microphone = MireAudio::GetMicrophone();
    return microphone ? microphone->Position() : Vector3::ZERO;
}

Vector3 PositionOf(const Source& source) { return source->Position(); }

bool IsPlaying(const Ref<SoundHandler>& handler) { return handler && handler->IsActive(); }

// The sources by cells of the cluster radius, so that finding the neighbours of one looks at the 27 cells around it
// rather than at every source: the clusters of a yard of belts cost in proportion to its pieces.
class ProximityGrid {
public:
    // Cells are at least MIN_CELL wide, which keeps CellOf from dividing by zero, but the distance
    // test keeps the radius as given: at radius 0 only sources at the very same place are
    // neighbours.
    ProximityGrid(const List<Vector3>& places, float clusterRadius)
        : radius(std::max(clusterRadius, MIN_CELL)), radiusSquared(clusterRadius * clusterRadius) {
        positions.reserve(static_cast<size_t>(places.Count()));
        for (int i = 0; i < places.Count(); ++i) {
            positions.push_back(places[i]);
            cells[KeyOf(CellOf(positions.back()))].push_back(i);
        }
    }

    // Every other source at most the radius away, in no particular order.
    void CollectNear(int index, std::vector<int>& near) const {
        near.clear();
        const Vector3 position = positions[static_cast<size_t>(index)];
        const std::array<int, 3> centre = CellOf(position);
        // One cell to each side is enough because a cell is no narrower than the radius: at radius
        // 5, x = 4 lies in cell 0 and the farthest neighbour, x = 9, in cell 1.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto cell = cells.find(KeyOf({centre[0] + dx, centre[1] + dy, centre[2] + dz}));
                    if (cell == cells.end()) continue;
                    for (const int other : cell->second) {
                        const Vector3 offset = positions[static_cast<size_t>(other)] - position;
                        if (other != index && offset.SqrMagnitude() <= radiusSquared) near.push_back(other);
                    }
                }
            }
        }
    }

private:
    static constexpr float MIN_CELL = 0.01f;

    // Rounding down rather than towards zero keeps the cells on both sides of the origin equally
    // wide: at radius 5, x = -1 falls in cell -1 and x = 1 in cell 0.
    std::array<int, 3> CellOf(Vector3 position) const {
        return {Math::FloorToInt(position.x / radius), Math::FloorToInt(position.y / radius),
                Math::FloorToInt(position.z / radius)};
    }
    static std::int64_t KeyOf(const std::array<int, 3>& cell) {
        // Three numbers of 21 bits fill 63 bits, so the key stays positive. The wrapping turns
        // cell -1 into 2097151. Cells 2097152 apart on an axis share a key, which costs only time,
        // since CollectNear still measures the distance.
        constexpr std::int64_t SPAN = 1 << 21;
        const auto wrapped = [](int value) { return (static_cast<std::int64_t>(value) % SPAN + SPAN) % SPAN; };
        return (wrapped(cell[0]) * SPAN + wrapped(cell[1])) * SPAN + wrapped(cell[2]);
    }

    float radius;
    float radiusSquared;
    std::vector<Vector3> positions;
    std::unordered_map<std::int64_t, std::vector<int>> cells;
};

}  // namespace

// ---- Sources ----

void ConveyorSoundSystem::Register(const Ref<SourceEntry>& source) {
    if (!source || source->soundId.empty()) return;
    // A source already known is ignored, so it stands in one list only, under the sound id it had
    // when it was registered.
    if (!knownSources.Add(Source(source))) return;
    registeredSources.GetOrAdd(source->soundId).Add(source);
    ++sourcesVersion;
}

void ConveyorSoundSystem::Unregister(const Ref<SourceEntry>& source) {
    if (!knownSources.Remove(Source(source))) return;
    // Each list is searched rather than the one for source->soundId, because the id in the entry
    // may have been changed since it was registered.
    for (int i = 0; i < registeredSources.Count(); ++i) registeredSources.ValueAt(i).Remove(Source(source));
    ++sourcesVersion;
}

// ---- Lifetime and frames ----

void ConveyorSoundSystem::OnCreate() {
    MireSingleton::OnCreate();
    InitializeProxyPool();
}

void ConveyorSoundSystem::InitializeProxyPool() {
    // The pool is filled once, with the limit as it stands at creation. Raising maxActiveClusters
    // later adds no proxies.
    for (int i = 0; i < maxActiveClusters; ++i) {
        const Ref<SceneObject> proxy = New<SceneObject>(Format("ConveyorSoundProxy_{0}", i));
        proxy->GetTransform()->SetParent(GetTransform(), Keep::Local);
        freeProxies.Add(proxy->GetTransform());
    }
}

void ConveyorSoundSystem::OnFrame() {
    const float frameSeconds = Time::DeltaTime();
    MoveProxies(frameSeconds);
    recomputeTimer += frameSeconds;
    if (recomputeTimer >= recomputeInterval) {
        // Set to zero rather than lowered by the interval, so a long frame leads to one
        // computation and not to several in a row. With an interval of 0.5 and frames of 0.2, the
        // third frame computes at 0.6 and the extra 0.1 is dropped.
        recomputeTimer = 0;
        RecomputeClusters();
    }
    SweepDestroyedSources();
}

void ConveyorSoundSystem::SweepDestroyedSources() {
    int swept = 0;
    for (int i = 0; i < registeredSources.Count(); ++i)
        swept += registeredSources.ValueAt(i).RemoveAll(IsDestroyedSource);
    if (swept == 0) return;
    // Walked through a snapshot, because entries are removed from the set on the way.
    for (const Source& source : knownSources.Snapshot()) {
        if (IsDestroyedSource(source)) knownSources.Remove(source);
    }
    ++sourcesVersion;
}

void ConveyorSoundSystem::MoveProxies(float frameSeconds) {
    // The farthest a proxy may go in this frame: a speed of 10 over 0.02 seconds gives 0.2 units,
    // whatever the frame rate adds up to.
    const float step = centroidFollowSpeed * frameSeconds;
    for (const ClusterVoice& voice : activeVoices.Items()) {
        if (const Ref<Transform> proxy = voice.proxy) {
            proxy->SetPosition(Vector3::MoveTowards(proxy->Position(), voice.targetPosition, step));
        }
    }
}

void ConveyorSoundSystem::OnDestroy() {
    for (ClusterVoice& voice : activeVoices.Items()) {
        if (voice.handler) voice.handler->Stop();
    }
    activeVoices.Clear();
    for (const Weak<Transform>& proxy : freeProxies) {
        if (proxy) Destroy(proxy->GetSceneObject());
    }
    freeProxies.Clear();
}

// ---- Clusters ----

List<List<Source>> ConveyorSoundSystem::ClusterByProximity(const List<Source>& sources, float radius) {
    List<Vector3> places;
    for (const Source& source : sources.Items()) places.Add(PositionOf(source));
    // The groups hold indices into places, which has one entry for each source in the same order,
    // so an index serves for both lists.
    const List<List<int>> placeGroups = GroupPlaces(places, radius);
    List<List<Source>> groups;
    for (const List<int>& group : placeGroups.Items()) {
        List<Source> members;
        for (const int member : group.Items()) members.Add(sources[member]);
        groups.Add(std::move(members));
    }
    return groups;
}

// Spreads from each place not yet reached to its neighbours, then to theirs, so nearness carries
// along a chain: at radius 5, places at x = 0, 4 and 8 form one group although the ends are 8
// apart. A group holds at least its seed, on which WeighGroup relies when it falls back to the
// first member.
List<List<int>> ConveyorSoundSystem::GroupPlaces(const List<Vector3>& places, float radius) {
    const ProximityGrid grid(places, radius);
    std::vector<bool> reached(static_cast<size_t>(places.Count()), false);
    List<List<int>> groups;
    std::vector<int> near;
    for (int seed = 0; seed < places.Count(); ++seed) {
        if (reached[seed]) continue;
        reached[seed] = true;
        List<int> group;
        std::deque<int> queue{seed};
        while (!queue.empty()) {
            const int current = queue.front();
            queue.pop_front();
            group.Add(current);
            // Reached in the order of the sources, as a scan of all of them would reach them.
            grid.CollectNear(current, near);
            std::sort(near.begin(), near.end());
            for (const int other : near) {
                if (reached[other]) continue;
                // Marked when queued, not when taken out; otherwise a place near two members would
                // be queued twice and counted twice in the group's weight.
                reached[other] = true;
                queue.push_back(other);
            }
        }
        groups.Add(std::move(group));
    }
    return groups;
}

void ConveyorSoundSystem::AddWeight(Vector3 place, float massMultiplier, Vector3 listener, float baseVolume,
                                    Vector3& weightedSum, float& mass) const {
    // The floor bounds the weight of a piece right at the listener and, if above zero, keeps the
    // division defined. A multiplier of 2 and a base volume of 0.5 at distance 4 weigh 0.25.
    const float distance = std::max(massDistanceFloor, Vector3::Distance(listener, place));
    const float weight = massMultiplier * baseVolume / distance;
    weightedSum = weightedSum + place * weight;
    mass += weight;
}

ConveyorSoundSystem::ComputedCluster ConveyorSoundSystem::ComputeCluster(std::string soundId,
                                                                         const List<Source>& members, Vector3 listener,
                                                                         float baseVolume) const {
    ComputedCluster cluster{std::move(soundId), Vector3::ZERO, 0, New<ClusterMembers>()};
    cluster.members->sources = members.Snapshot();
    Vector3 weightedSum = Vector3::ZERO;
    for (const Source& member : members.Items()) {
        AddWeight(PositionOf(member), member->massMultiplier, listener, baseVolume, weightedSum, cluster.mass);
    }
    const bool hasWeight = cluster.mass > 0;
    // The centroid is the weighted mean: weights of 0.3 at x = 0 and 0.1 at x = 8 give 0.8 / 0.4 =
    // 2, nearer to the heavier piece. Without weight there is nothing to divide by, and the first
    // member's place is taken, so the list must not be empty.
    cluster.centroid = hasWeight ? weightedSum * (1 / cluster.mass) : PositionOf(members[0]);
    return cluster;
}

ConveyorSoundSystem::ComputedCluster ConveyorSoundSystem::WeighGroup(const std::string& soundId,
                                                                     const SourceGrouping& grouping, int group,
                                                                     Vector3 listener, float baseVolume) const {
    // The member list is shared with the grouping, not copied. Places and multipliers come from
    // what ReadSources last stored there, so GroupsOf has to run first.
    ComputedCluster cluster{soundId, Vector3::ZERO, 0, grouping.members[group]};
    const List<int>& members = grouping.groups[group];
    Vector3 weightedSum = Vector3::ZERO;
    for (const int member : members.Items()) {
        AddWeight(grouping.places[member], grouping.massMultipliers[member], listener, baseVolume, weightedSum,
                  cluster.mass);
    }
    const bool hasWeight = cluster.mass > 0;
    cluster.centroid = hasWeight ? weightedSum * (1 / cluster.mass) : grouping.places[members[0]];
    return cluster;
}

List<ConveyorSoundSystem::ComputedCluster> ConveyorSoundSystem::ComputeAllClusters() {
    const Vector3 listener = ListenerPosition();
    List<ComputedCluster> clusters;
    for (int i = 0; i < registeredSources.Count(); ++i) {
        List<Source>& sources = registeredSources.ValueAt(i);
        const std::string soundId = registeredSources.KeyAt(i);
        const SourceGrouping& grouping = GroupsOf(soundId, sources);
        // Tested only now, because GroupsOf may have dropped sources from this very list.
        if (sources.IsEmpty()) continue;
        const float baseVolume = BaseVolume(soundId);
        for (int group = 0; group < grouping.groups.Count(); ++group) {
            clusters.Add(WeighGroup(soundId, grouping, group, listener, baseVolume));
        }
    }
    // Heaviest first, so that ApplyClusters offers voices and free proxies to the weightiest
    // clusters before the lighter ones.
    clusters.Sort([](const ComputedCluster& a, const ComputedCluster& b) { return a.mass > b.mass; });
    return clusters;
}

bool ConveyorSoundSystem::ReadSources(const List<Source>& sources, SourceGrouping& grouping) {
    grouping.places.Resize(sources.Count());
    grouping.massMultipliers.Resize(sources.Count());
    for (int i = 0; i < sources.Count(); ++i) {
        const Ref<SourceEntry> source = sources[i];
        // Stops at the first source that is gone or silent and leaves the rest of the arrays
        // unfilled, so after a false the caller must drop such sources and read again.
        if (!source || !source->IsPlaying()) return false;
        grouping.places[i] = source->Position();
        grouping.massMultipliers[i] = source->massMultiplier;
    }
    return true;
}

// Belt pieces seldom move: the groups of a sound are kept while its sources and their places stay the same, and only
// the weights, which follow the listener, are worked out anew. Sources that are gone or no longer play are dropped.
const ConveyorSoundSystem::SourceGrouping& ConveyorSoundSystem::GroupsOf(const std::string& soundId,
                                                                         List<Source>& sources) {
    SourceGrouping& grouping = groupings.GetOrAdd(soundId);
    // The old places are taken out before ReadSources writes the new ones, as they are needed
    // below to tell whether a piece moved.
    const List<Vector3> placesBefore = std::exchange(grouping.places, {});
    if (!ReadSources(sources, grouping)) {
        sources.RemoveAll([](const Source& source) { return !source || !source->IsPlaying(); });
        ReadSources(sources, grouping);
    }
    // The old groups hold only for the same radius and the same sources in the same order at equal
    // places, since they are made of indices. Changed multipliers need no regrouping: ReadSources
    // has already stored them for WeighGroup.
    bool unchanged = grouping.radius == clusterRadius && grouping.sources.Count() == sources.Count() &&
                     placesBefore.Count() == sources.Count();
    for (int i = 0; unchanged && i < sources.Count(); ++i) {
        unchanged = grouping.sources[i] == sources[i] && placesBefore[i] == grouping.places[i];
    }
    if (unchanged) return grouping;
    grouping.sources = sources.Snapshot();
    grouping.radius = clusterRadius;
    grouping.groups = GroupPlaces(grouping.places, clusterRadius);
    grouping.members.Clear();
    for (const List<int>& group : grouping.groups.Items()) {
        // New member objects are made instead of refilling the old ones, which voices and saved
        // clusters may still hold.
        const Ref<ClusterMembers> members = New<ClusterMembers>();
        for (const int member : group.Items()) members->sources.Add(sources[member]);
        grouping.members.Add(members);
    }
    return grouping;
}

void ConveyorSoundSystem::RecomputeClusters() { ApplyClusters(ComputeAllClusters()); }

void ConveyorSoundSystem::ApplyClusters(const List<ComputedCluster>& clusters) {
    for (ClusterVoice& voice : activeVoices.Items()) voice.taken = false;
    for (const ComputedCluster& cluster : clusters.Items()) {
        ClusterVoice* nearest = nullptr;
        float nearestDistance = 0;
        // Each cluster takes the nearest free voice of its own sound, so a sound goes on while its
        // cluster shifts. Squared distances are enough to compare, and targetPosition is used
        // because the proxy may still be on its way there.
        for (ClusterVoice& voice : activeVoices.Items()) {
            if (voice.taken || voice.soundId != cluster.soundId) continue;
            const float distance = (voice.targetPosition - cluster.centroid).SqrMagnitude();
            if (!nearest || distance < nearestDistance) {
                nearest = &voice;
                nearestDistance = distance;
            }
        }
        if (nearest) {
            nearest->taken = true;
            UpdateVoice(*nearest, cluster);
        } else if (ClusterVoice* assigned = TryAssignVoice(cluster)) {
            // Without this mark the loop below would release the voice just started.
            assigned->taken = true;
        }
    }
    // Backwards, so that removing a voice does not shift those still to be visited.
    for (int i = activeVoices.Count() - 1; i >= 0; --i) {
        if (activeVoices[i].taken) continue;
        ReleaseVoice(activeVoices[i]);
        activeVoices.RemoveAt(i);
    }
}

// ---- Voices ----

ConveyorSoundSystem::ClusterVoice* ConveyorSoundSystem::TryAssignVoice(const ComputedCluster& cluster) {
    if (freeProxies.IsEmpty()) {
        // No proxy is free although the limit is not reached, as when the limit was raised after
        // the pool was filled: the cluster stays silent and no voice is evicted for it.
        if (activeVoices.Count() < maxActiveClusters) return nullptr;
        if (!TryEvictLightestVoice(cluster.mass)) return nullptr;
    }
    activeVoices.Add(CreateVoiceFromPool(cluster.soundId));
    ClusterVoice& voice = activeVoices.Last();
    StartVoice(voice, cluster);
    return &voice;
}

bool ConveyorSoundSystem::TryEvictLightestVoice(float newMass) {
    int lightest = -1;
    for (int i = 0; i < activeVoices.Count(); ++i) {
        if (lightest < 0 || activeVoices[i].mass < activeVoices[lightest].mass) lightest = i;
    }
    // The newcomer has to outweigh the lightest voice by the margin, so that clusters of nearly
    // equal mass do not keep taking the voice from each other. With a margin of 1.5 and a lightest
    // mass of 0.4, it needs more than 0.6.
    if (lightest < 0 || newMass <= activeVoices[lightest].mass * evictionMassMargin) return false;
    ReleaseVoice(activeVoices[lightest]);
    activeVoices.RemoveAt(lightest);
    return true;
}

ConveyorSoundSystem::ClusterVoice ConveyorSoundSystem::CreateVoiceFromPool(std::string soundId) {
    ClusterVoice voice;
    voice.soundId = std::move(soundId);
    // The caller makes sure that a proxy is free; TryAssignVoice does so by its checks and the
    // eviction.
    voice.proxy = freeProxies.Last();
    freeProxies.RemoveAt(freeProxies.Count() - 1);
    return voice;
}

void ConveyorSoundSystem::StartVoice(ClusterVoice& voice, const ComputedCluster& cluster) {
    voice.targetPosition = cluster.centroid;
    voice.members = cluster.members;
    voice.mass = cluster.mass;
    // Placed at once, since the proxy still stands where its previous voice left it and would
    // otherwise glide over from there.
    if (const Ref<Transform> proxy = voice.proxy) proxy->SetPosition(cluster.centroid);
    float referenceTime = 0;
    float referenceLength = 0;
    GetPhaseSyncReference(voice, referenceTime, referenceLength);
    PlayFreshSound(voice);
    // A new voice joins the others of its sound at the same point of the sound.
    if (voice.handler && referenceTime > 0) {
        const float ownLength = voice.handler->GetClipLength();
        const bool scale = ownLength > 0 && referenceLength > 0;
        // Scaled when both lengths are known, so that clips of different length meet at the same
        // fraction: 3 seconds into a clip of 12 become 1 second into a clip of 4.
        voice.handler->SetTime(scale ? referenceTime * (ownLength / referenceLength) : referenceTime);
    }
    ApplyVolumeAndPhase(voice);
}

void ConveyorSoundSystem::UpdateVoice(ClusterVoice& voice, const ComputedCluster& cluster) {
    // Only the target changes here; MoveProxies brings the proxy there over the next frames.
    voice.targetPosition = cluster.centroid;
    voice.members = cluster.members;
    voice.mass = cluster.mass;
    if (phaseSoundsUnpaused) {
        // A one-shot step sound is left to end; a loop that stopped starts again.
        if (IsLoopingSound(voice.soundId) && !IsPlaying(voice.handler)) PlayFreshSound(voice);
    } else if (!IsPlaying(voice.handler) || !voice.handler->IsPaused()) {
        // Before a step, a voice that has ended or still runs is started afresh, and
        // ApplyVolumeAndPhase pauses it at once. One already paused is kept, so repeated
        // computations do not restart it.
        if (voice.handler) voice.handler->Stop();
        PlayFreshSound(voice);
    }
    ApplyVolumeAndPhase(voice);
}

void ConveyorSoundSystem::PlayFreshSound(ClusterVoice& voice) {
    voice.handler = MireAudio::PlayAtGameObject(voice.soundId, voice.proxy.Get(), SpatialType::sound3D, false);
}

void ConveyorSoundSystem::ApplyVolumeAndPhase(ClusterVoice& voice) const {
    if (!voice.handler) return;
    // The mass serves as the volume but may exceed 1 where many pieces are near: 1.7 plays at full
    // volume, while the voice keeps 1.7 for comparing masses on eviction.
    voice.handler->SetVolume(std::clamp(voice.mass, 0.0f, 1.0f));
    if (phaseSoundsUnpaused) {
        voice.handler->UnPause();
    } else {
        voice.handler->Pause();
    }
}

bool ConveyorSoundSystem::GetPhaseSyncReference(const ClusterVoice& voice, float& time, float& length) const {
    time = 0;
    length = 0;
    for (const ClusterVoice& other : activeVoices.Items()) {
        // The voice itself is already in the list when StartVoice asks, so it is told apart by its
        // address. The first other voice playing the same sound is the reference; with none, time
        // and length stay 0 and StartVoice leaves the new sound at its beginning.
        if (&other == &voice || other.soundId != voice.soundId || !IsPlaying(other.handler)) continue;
        time = other.handler->GetTime();
        length = other.handler->GetClipLength();
        return true;
    }
    return false;
}

// Leaves the voice in activeVoices: the callers remove it right after, by the index they hold.
void ConveyorSoundSystem::ReleaseVoice(ClusterVoice& voice) {
    if (voice.handler) voice.handler->Stop();
    voice.handler = nullptr;
    voice.members = nullptr;
    voice.mass = 0;
    if (voice.proxy) freeProxies.Add(voice.proxy);
}

bool ConveyorSoundSystem::IsLoopingSound(std::string_view soundId) {
    const Ref<Sound> sound = ConfiguredSound(soundId);
    return sound && sound->loop;
}

// ---- Conveyor steps ----

void ConveyorSoundSystem::PauseSounds() {
    // Cleared before the clusters are applied, because UpdateVoice and ApplyVolumeAndPhase read it
    // to prepare the voices paused.
    phaseSoundsUnpaused = false;
    pausedClusters = ComputeAllClusters();
    pausedClustersFrame = Time::FrameCount();
    pausedClustersVersion = sourcesVersion;
    ApplyClusters(pausedClusters);
    SetPausedAll(true);
    recomputeTimer = 0;
}

// The clusters are recomputed while the flag is still clear, so voices made now are prepared paused like the rest.
void ConveyorSoundSystem::PlaySounds() {
    // The clusters saved by PauseSounds are used again only within the same frame and with the
    // same set of sources, which spares a second computation when a step pauses and plays at once.
    if (pausedClustersFrame == Time::FrameCount() && pausedClustersVersion == sourcesVersion) {
        ApplyClusters(pausedClusters);
    } else {
        RecomputeClusters();
    }
    pausedClusters.Clear();
    // Marks the saved clusters as used up. A second call in the same frame then computes anew
    // instead of applying the emptied list, which would release every voice.
    pausedClustersFrame = -1;
    phaseSoundsUnpaused = true;
    SetPausedAll(false);
    recomputeTimer = 0;
}

void ConveyorSoundSystem::SetPausedAll(bool paused) {
    for (ClusterVoice& voice : activeVoices.Items()) {
        if (!voice.handler) continue;
        if (paused) {
            voice.handler->PauseIfActive();
        } else {
            voice.handler->UnPauseIfActive();
        }
    }
}

}  // namespace hollowmere

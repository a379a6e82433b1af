/*
 * Holds the state of a part, a variation and a rotation, and the dock points of each state it can
 * take. The points lie in two parallel lists that are reflected; PrepareForGame matches them with
 * the baked data, or rebuilds them, and groups them by state hash. The getters read only the group
 * of the current state, so they find nothing before that call. A change of state therefore
 * switches to other point objects, and occupants have to be released or moved along.
 */
#include "game/world/data/WgoPartData.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/TreeCloner.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoGeometryRevision.h"
#include "game/world/data/WgoPartState.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// Hashes made with these numbers are compared with those in dockPointDataHashes and in the baked
// states, so all of them have to come from the same formula.
constexpr int STATE_HASH_BASE = 16337;
constexpr int VARIATION_HASH_FACTOR = 31;

using BakedPointsByState = OrderedMap<int, List<Ref<DockPointData::Baked>>>;

// States without dock points are left out, as they are in a save.
BakedPointsByState GroupBakedPoints(const WgoPartBakedData& baked) {
    BakedPointsByState groups;
    for (const auto& state : baked.PointsList()) {
        for (const Ref<DockPointData::Baked>& point : state->dockPoints) {
            // BuildDockPoints skips null points too; ranks within a state agree only while both
            // do.
            if (point) groups.GetOrAdd(state->hash).Add(point);
        }
    }
    return groups;
}

bool Passes(const DockPointData& point, DockPointData::Availability availability, DockPointData::Filter filter) {
    using Availability = DockPointData::Availability;
    using Filter = DockPointData::Filter;

    // A point without baked data passes no query, not even one for All.
    if (!point.BakedData()) return false;
    // The point is reduced to the one status and the one kind it has, which are then compared with
    // what is wanted. A taken zombie point passes All with OnlyZombie, but not OnlyNotOccupied.
    const Availability status = point.IsOccupied() ? Availability::OnlyOccupied : Availability::OnlyNotOccupied;
    const Filter kind = point.BakedData()->isForZombie ? Filter::OnlyZombie : Filter::OnlyNotZombie;
    return (availability == Availability::All || availability == status) && (filter == Filter::All || filter == kind);
}

}  // namespace

REFLECT(WgoPartState, Object) {
    FIELD(variationId);
    FIELD(rotationIndex);
    FIELD(gameObject);
    FIELD(mirror);
    FIELD(isDefault);
    FIELD(customBubblePoint);
    FIELD(customEvents);
    // A copy of a part names the template's look in each state whose look it holds only the place of, so that the
    // copies of a belt piece or a tree share nearly all their states with the template.
    ShareWhereUnchanged(builder.Type());
}

// The grouped points and the available variations are not listed here, so they have to be supplied
// again once a part is loaded.
REFLECT(WgoPartData, Object) {
    FIELD(id);
    FIELD(variationId);
    FIELD(rotationIndex);
    FIELD(dockPointDataList);
    FIELD(dockPointDataHashes);
}

void WgoPartData::Construct(std::string partId, std::string variationId, int rotationIndex) {
    id = std::move(partId);
    this->variationId = std::move(variationId);
    this->rotationIndex = rotationIndex;
    BuildDockPoints();
}

void WgoPartData::Construct(const Ref<WgoPartData>& other) {
    // Only the id and the state are copied; the new part starts with free points and without
    // available variations.
    Construct(other->id, other->variationId, other->rotationIndex);
}

Ref<WgoPartBakedData> WgoPartData::BakedData() const { return WgoPartBakedDataCollection::Instance()->Get(id); }

int WgoPartData::GetStateHash(std::string_view variationId, int rotationIndex) {
    const int variationHash = variationId.empty() ? 0 : Strings::StableHash(variationId);
    // With no variation and rotation 2 this is 2 + 0 * 31 + 16337 = 16339.
    return rotationIndex + variationHash * VARIATION_HASH_FACTOR + STATE_HASH_BASE;
}

void WgoPartData::BuildDockPoints() {
    WgoGeometryRevision::Advance();
    dockPointDataList.Clear();
    dockPointDataHashes.Clear();

    const Ref<WgoPartBakedData> baked = BakedData();
    // Points are made for each baked state, not just the current one, so that a change of state
    // needs no rebuild.
    for (const auto& state : baked->PointsList()) {
        for (const Ref<DockPointData::Baked>& bakedPoint : state->dockPoints) {
            if (!bakedPoint) continue;
            const Ref<DockPointData> point = New<DockPointData>();
            point->SetBakedData(bakedPoint);
            dockPointDataList.Add(point);
            // The lists grow together: the hash at an index belongs to the point at the same
            // index.
            dockPointDataHashes.Add(state->hash);
        }
    }
}

void WgoPartData::PrepareForGame() {
    WgoGeometryRevision::Advance();
    if (!TryBindSavedDockPoints()) RebuildKeepingOccupants();
    // Comes last, because a rebuild replaces the lists that are grouped here.
    dockPointDataDict = GroupDockPointsByState();
}

WgoPartData::DockPointsByState WgoPartData::GroupDockPointsByState() const {
    DockPointsByState groups;
    // Lists of unequal length can get here through RebuildKeepingOccupants; with 5 points and 3
    // hashes the first 3 pairs are used.
    const int count = std::min(dockPointDataList.Count(), dockPointDataHashes.Count());
    for (int i = 0; i < count; ++i) {
        const int hash = dockPointDataHashes[i];
        auto group = std::ranges::find(groups, hash, &StatePoints::hash);
        // Groups keep the order in which their hashes first appear, and points their order within
        // a group. Hashes 7, 7, 9, 7 give group 7 with points 0, 1 and 3, then group 9 with point
        // 2.
        if (group == groups.end()) group = groups.insert(groups.end(), {hash, {}});
        group->points.Add(dockPointDataList[i]);
    }
    return groups;
}

const List<Ref<DockPointData>>* WgoPartData::PointsOfState(const DockPointsByState& groups, int hash) {
    const auto group = std::ranges::find(groups, hash, &StatePoints::hash);
    return group == groups.end() ? nullptr : &group->points;
}

bool WgoPartData::TryBindSavedDockPoints() {
    if (dockPointDataList.Count() != dockPointDataHashes.Count() || dockPointDataList.Contains(nullptr)) return false;

    const BakedPointsByState baked = GroupBakedPoints(*BakedData());
    const DockPointsByState saved = GroupDockPointsByState();
    // Equal numbers of groups, together with the check of each saved hash below, mean that both
    // sides have the same states.
    if (std::ssize(saved) != baked.Count()) return false;
    for (const auto& [hash, points] : saved) {
        if (!baked.Contains(hash) || baked[hash].Count() != points.Count()) return false;
    }

    // Binding starts only after all checks have passed, so a refused save is left untouched for
    // the rebuild.
    for (const auto& [hash, points] : saved) {
        for (int rank = 0; rank < points.Count(); ++rank) {
            // Points are paired by their rank within the state. Those just built have their baked
            // data already and keep it.
            if (!points[rank]->BakedData()) points[rank]->SetBakedData(baked[hash][rank]);
        }
    }
    return true;
}

void WgoPartData::RebuildKeepingOccupants() {
    // Taken before the rebuild clears the lists; the groups keep the old points alive, and with
    // them their occupants.
    const DockPointsByState saved = GroupDockPointsByState();
    BuildDockPoints();

    for (const auto& [hash, points] : GroupDockPointsByState()) {
        const List<Ref<DockPointData>>* savedPoints = PointsOfState(saved, hash);
        if (!savedPoints) continue;
        // An occupant moves to the point of the same state and rank. If a state had 3 points and
        // now has 2, the occupant of the third is dropped.
        for (int rank = 0; rank < std::min(points.Count(), savedPoints->Count()); ++rank) {
            const Ref<DockPointData> savedPoint = (*savedPoints)[rank];
            if (savedPoint && savedPoint->IsOccupied()) points[rank]->Occupy(savedPoint->OccupiedBy());
        }
    }
}

const List<Ref<DockPointData>>& WgoPartData::CurrentDockPoints() const {
    static const List<Ref<DockPointData>> NONE;
    // Most fighters have no dock points at all; they are asked for them by every choice of target, so the state's
    // hash, a hash of the variation's name, is only taken when there is something to find.
    if (dockPointDataDict.empty()) return NONE;
    // A state without points gives the shared empty list, so callers can use the result without a
    // check.
    const auto* points = PointsOfState(dockPointDataDict, GetStateHash());
    return points ? *points : NONE;
}

const List<WgoPartStateData>& WgoPartData::AvailableVariations() const {
    static const List<WgoPartStateData> NONE;
    return availableVariations ? *availableVariations : NONE;
}

void WgoPartData::SetAvailableVariations(List<WgoPartStateData> states) {
    availableVariations = std::make_shared<const List<WgoPartStateData>>(std::move(states));
}

void WgoPartData::ShareAvailableVariations(std::shared_ptr<const List<WgoPartStateData>> states) {
    // The list is constant and may serve many parts; SetAvailableVariations gives this part a list
    // of its own and leaves the others as they are.
    availableVariations = std::move(states);
}

bool WgoPartData::TryApplyState(SGuid parent, std::string variationId, int rotationIndex) {
    const List<WgoPartStateData>& availableVariations = AvailableVariations();
    if (availableVariations.IsEmpty()) return false;

    const int index = availableVariations.FindIndex([&](const WgoPartStateData& state) {
        // With ANY_ROTATION the first state of that variation wins. Among (a, 1), (a, 3) and (b,
        // 0), asking for a gives rotation 1, and asking for a with rotation 3 gives the second
        // entry.
        return state.id == variationId && (rotationIndex == ANY_ROTATION || state.rotationIndex == rotationIndex);
    });
    if (index < 0) {
        if (rotationIndex == ANY_ROTATION) {
            Log::Error("Can not find variation [id:{}] for part [{}]", variationId, id);
        } else {
            Log::Error("Can not find variation [id:{0}, rotationIndex:[{1}]] for part [{2}]", variationId,
                       rotationIndex, id);
        }
        return false;
    }

    this->variationId = availableVariations[index].id;
    // Taken from the entry found, not from the argument, so ANY_ROTATION ends up as a real
    // rotation.
    this->rotationIndex = availableVariations[index].rotationIndex;
    TryDisableDockPoints(parent);
    OnStateChange(this->variationId, this->rotationIndex);
    return true;
}

// Takes over a state without looking it up among the variations and without raising OnStateChange.
// Occupants are carried over to the new state's points instead of being released.
void WgoPartData::TakeShownState(std::string shownVariationId, int shownRotationIndex) {
    const int before = GetStateHash();
    variationId = std::move(shownVariationId);
    rotationIndex = shownRotationIndex;
    const int after = GetStateHash();
    if (before == after) return;
    const List<Ref<DockPointData>>* leftPoints = PointsOfState(dockPointDataDict, before);
    const List<Ref<DockPointData>>* shownPoints = PointsOfState(dockPointDataDict, after);
    if (!leftPoints || !shownPoints) return;
    const List<Ref<DockPointData>> left = *leftPoints;
    const List<Ref<DockPointData>> shown = *shownPoints;
    // With 3 points left behind and 2 shown, occupants at ranks 0 and 1 can move, and one at rank
    // 2 stays where it was.
    for (int rank = 0; rank < std::min(left.Count(), shown.Count()); ++rank) {
        // A shown point that is already taken keeps its occupant, and the one on the left point
        // does not move.
        if (!left[rank]->IsOccupied() || shown[rank]->IsOccupied()) continue;
        // Occupy comes first, because the occupant's id is read from the point that the next line
        // frees.
        shown[rank]->Occupy(left[rank]->OccupiedBy());
        left[rank]->UnOccupy();
    }
}

void WgoPartData::TryDisableDockPoints(SGuid parent) {
    // Walks a copy, since releasing a point calls into the occupant and the world.
    for (const Ref<DockPointData>& point : CurrentDockPoints().Snapshot()) {
        if (!point->IsOccupied()) continue;

        // Read before the point is freed; the notification below still needs it.
        const SGuid occupantId = point->OccupiedBy();
        const Ref<WgoData> occupant = FindWgo(occupantId);
        // The occupant's record is cleared only if it still names this parent. If it has gone on
        // to another place, just the point is freed.
        if (occupant && occupant->takenDockPointsParentSGuid == parent) {
            occupant->UnOccupyDockPoint(point);
        } else {
            point->UnOccupy();
        }
        if (const Ref<WorldData> world = RunningWorld()) world->NotifyDockPointHasToBeDisabled(parent, occupantId);
    }
}

// Frees the occupant's points in the current state only and tells the world. FreeOccupant covers
// the other states as well, but tells no one.
void WgoPartData::TryFreeDockPoint(SGuid parent, SGuid occupant) {
    for (const Ref<DockPointData>& point : CurrentDockPoints().Snapshot()) {
        if (!point->IsOccupiedBy(occupant)) continue;

        point->UnOccupy();
        if (const Ref<WorldData> world = RunningWorld()) world->NotifyDockPointFreed(parent, occupant);
    }
}

void WgoPartData::FreeOccupant(SGuid occupant) {
    for (const auto& [hash, points] : dockPointDataDict) {
        for (const Ref<DockPointData>& point : points) {
            if (point->IsOccupiedBy(occupant)) point->UnOccupy();
        }
    }
}

Ref<DockPointData> WgoPartData::GetDockPointByIndex(int index) const {
    const List<Ref<DockPointData>>& points = CurrentDockPoints();
    // An index out of range gives null, which GetOccupiedDockPointBy relies on when the occupant
    // holds no point.
    return points.HasIndex(index) ? points[index] : nullptr;
}

List<Ref<DockPointData>> WgoPartData::GetDockPoints(Availability availability, Filter filter) const {
    return CurrentDockPoints().FindAll([&](const auto& point) { return Passes(*point, availability, filter); });
}

Ref<DockPointData> WgoPartData::GetNearestDockPoint(const Ref<WgoData>& parent, Vector3 positionFrom,
                                                    Availability availability, Filter filter,
                                                    const DockPointCheck& additionalCheck) const {
    return NearestOf(CurrentDockPoints(), parent, positionFrom, availability, filter, additionalCheck);
}

Ref<DockPointData> WgoPartData::GetNearestDockPointAsShown(const Ref<WgoData>& parent, Vector3 positionFrom) const {
    // A part with neither variation nor rotation set matches no particular state, so the first
    // group stands in for it. Once either is set, the usual search applies.
    if (rotationIndex != ANY_ROTATION || !variationId.empty() || dockPointDataDict.empty()) {
        return GetNearestDockPoint(parent, positionFrom);
    }
    const auto& [firstHash, firstPoints] = dockPointDataDict.front();
    return NearestOf(firstPoints, parent, positionFrom, Availability::All, Filter::All, {});
}

Ref<DockPointData> WgoPartData::NearestOf(const List<Ref<DockPointData>>& points, const Ref<WgoData>& parent,
                                          Vector3 positionFrom, Availability availability, Filter filter,
                                          const DockPointCheck& additionalCheck) {
    // Asked for every target of every fighter's choice of target, so the points are read in place, not copied.
    Ref<DockPointData> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (int index = 0; index < points.Count(); index++) {
        const Ref<DockPointData> point = points[index];
        if (!Passes(*point, availability, filter)) continue;
        const float distance = Vector3::Distance(positionFrom, parent->GetDockPointDataWorldPosition(point));
        // The check is asked only about points nearer than the best so far, and a refused point
        // leaves that best in place. Distances 5, 3 and 4 with the second refused give the point
        // at 4. On a tie the earlier point stays.
        if (distance < nearestDistance && (!additionalCheck || additionalCheck(point, parent->Position()))) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<DockPointData> WgoPartData::GetNearestDockPoint(const Ref<WgoData>& parent, Vector3 positionFrom,
                                                    Vector3& worldPosition, Availability availability, Filter filter,
                                                    const DockPointCheck& additionalCheck) const {
    Ref<DockPointData> nearest = GetNearestDockPoint(parent, positionFrom, availability, filter, additionalCheck);
    // Zero is also a possible position, so callers have to test the returned point to know whether
    // one was found.
    worldPosition = nearest ? parent->GetDockPointDataWorldPosition(nearest) : Vector3::ZERO;
    return nearest;
}

Ref<DockPointData> WgoPartData::GetOccupiedDockPointBy(SGuid occupant) const {
    return GetDockPointByIndex(GetOccupiedDockPointIndex(occupant));
}

int WgoPartData::GetOccupiedDockPointIndex(SGuid occupant) const {
    return CurrentDockPoints().FindIndex([&](const auto& point) { return point->OccupiedBy() == occupant; });
}

bool WgoPartData::HasAnyAvailableDockPoint(Filter filter) const {
    return CurrentDockPoints().Any(
        [&](const auto& point) { return Passes(*point, Availability::OnlyNotOccupied, filter); });
}

Rect WgoPartData::GetCollisionBoundsRect(Vector3 objGlobalPos) const {
    Rect rect = BakedData()->VariationCollisionBoundsRectDict().GetOrDefault(GetStateHash());
    // The rectangle lies on the ground plane, so its y takes the world z. Bounds at (1, 2) for an
    // object at x 10, z 20 move to (11, 22), and the height is ignored.
    rect.x += objGlobalPos.x;
    rect.y += objGlobalPos.z;
    return rect;
}

std::string WgoPartData::ToString() const { return Format("[id={0}, rotation index={1}]", id, rotationIndex); }

}  // namespace hollowmere

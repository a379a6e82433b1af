/*
 * Keeps the parts a world object is made of, one main part and a list of additional ones, and
 * works out where its dock points stand. The main part comes from CopyPartsOf,
 * TryCreateMainWgoPartData or ReCreateMainWgoPartData, and one of these has to run before
 * AddWgoPart or a search for a dock point. State changes are handed to the parts, which know their
 * own variations. Dock point positions follow the object's position and the mirroring of the main
 * part's current state.
 */
#include "game/definitions/WGODef.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoGeometryRevision.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

namespace {

Ref<WgoPartData> FindPart(const List<Ref<WgoPartData>>& parts, std::string_view partId) {
    return parts.Find([&](const Ref<WgoPartData>& part) { return part->id == partId; });
}

std::string MainPartIdOf(const Ref<WgoData>& wgoData) {
    const Ref<WGODef> definition = wgoData->Definition();
    return definition ? definition->ResolveAssetId(wgoData->id, wgoData) : wgoData->id;
}

}  // namespace

List<Ref<WgoPartData>> WgoData::AllWgoPartsData() const {
    List<Ref<WgoPartData>> parts;
    // The main part goes first, and the list is a fresh one, so callers can walk it while the
    // additional parts change.
    if (mainWgoPartData) parts.Add(mainWgoPartData);
    parts.AddRange(additionalWgoPartsData);
    return parts;
}

void WgoData::CopyPartsOf(const WgoData& other) {
    // An authored object may leave out its main part, or give only the state of it.
    if (const Ref<WgoPartData> main = other.mainWgoPartData) {
        // An empty part id means that only the state was given; the id then comes from this
        // record, whose own id must already be set.
        const std::string partId = main->id.empty() ? MainPartIdOf(this) : main->id;
        // The constructor builds the dock points anew, so occupants in the other record are not
        // taken along.
        mainWgoPartData = New<WgoPartData>(partId, main->variationId, main->rotationIndex);
    }
    TryCreateMainWgoPartData();

    for (const Ref<WgoPartData>& part : other.additionalWgoPartsData)
        additionalWgoPartsData.Add(New<WgoPartData>(part));
}

void WgoData::TryCreateMainWgoPartData() {
    if (mainWgoPartData) return;
    mainWgoPartData = New<WgoPartData>(MainPartIdOf(this));
    WgoGeometryRevision::Advance();
}

void WgoData::ReCreateMainWgoPartData(int rotationIndex) {
    // The old part must go first, because TryCreateMainWgoPartData does nothing while there is
    // one.
    mainWgoPartData = nullptr;
    WgoGeometryRevision::Advance();
    TryCreateMainWgoPartData();
    // A negative index leaves the rotation that the new part starts with.
    if (rotationIndex >= 0) mainWgoPartData->rotationIndex = rotationIndex;
    // Fills the lookup by state that the dock point getters read; until then they find no points.
    mainWgoPartData->PrepareForGame();
}

void WgoData::AddWgoPart(std::string wgoPartId, std::string stateId, int rotationIndex) {
    if (FindPart(additionalWgoPartsData, wgoPartId)) {
        Log::Warning("Can not add wgo part [{}] to wgo [{}]. Already has it", wgoPartId, id);
        return;
    }
    if (rotationIndex == WgoPartData::ANY_ROTATION) rotationIndex = mainWgoPartData->rotationIndex;

    const Ref<WgoPartData> part = New<WgoPartData>(wgoPartId, stateId, rotationIndex);
    additionalWgoPartsData.Add(part);
    OnAdditionalWgoPartAdd(part);
}

void WgoData::RemoveWgoPart(std::string wgoPartId) {
    const Ref<WgoPartData> part = FindPart(additionalWgoPartsData, wgoPartId);
    if (!part) {
        Log::Warning("Can not remove wgo part [{}] from wgo [{}]. Doesnt have it", wgoPartId, id);
        return;
    }
    // Off the list before the event, so listeners see the object without it; the local reference
    // keeps the part alive.
    additionalWgoPartsData.Remove(part);
    OnAdditionalWgoPartRemove(part);
}

void WgoData::RemoveAllWgoParts() {
    for (const Ref<WgoPartData>& part : additionalWgoPartsData) OnAdditionalWgoPartRemove(part);
    additionalWgoPartsData.Clear();
    SyncCustomNavMeshCutUnit();  // the parts were still listed while their events ran
}

void WgoData::ApplyWgoPartState(std::string variationId, int rotationIndex) {
    // A part with no variations is passed over silently, while one that has some but lacks this
    // state logs an error and stays as it is.
    for (const Ref<WgoPartData>& part : AllWgoPartsData()) part->TryApplyState(uniqueId, variationId, rotationIndex);
}

void WgoData::ApplyWgoPartState(std::string wgoPartId, std::string variationId, int rotationIndex) {
    if (const Ref<WgoPartData> part = FindPart(AllWgoPartsData(), wgoPartId)) {
        part->TryApplyState(uniqueId, variationId, rotationIndex);
    }
}

void WgoData::ApplyRandomState() {
    for (const Ref<WgoPartData>& part : AllWgoPartsData()) {
        const List<WgoPartStateData>& states = part->AvailableVariations();
        if (states.IsEmpty()) continue;

        const WgoPartStateData state = states[Random::Range(0, states.Count())];
        part->TryApplyState(uniqueId, state.id, state.rotationIndex);
    }
}

bool WgoData::IsCurrentWgoPartMirrored() const {
    if (!mainWgoPartData) return false;

    const auto isCurrent = [&](const WgoPartStateData& state) {
        return state.id == mainWgoPartData->variationId && state.rotationIndex == mainWgoPartData->rotationIndex;
    };
    return mainWgoPartData->AvailableVariations().Find(isCurrent).mirror;
}

Vector3 WgoData::GetDockPointDataWorldPosition(const Ref<DockPointData>& dockPoint) const {
    if (!dockPoint || !dockPoint->BakedData()) return position;

    Vector3 offset = dockPoint->BakedData()->position;
    // With the object at x 10 and an offset of 2, the point is at 12, or at 8 when mirrored.
    if (IsCurrentWgoPartMirrored()) offset.x = -offset.x;
    return position + offset;
}

Direction WgoData::GetDockPointDataDirection(const Ref<DockPointData>& dockPoint) const {
    if (!dockPoint || !dockPoint->BakedData()) return Direction::None;

    const Direction facing = dockPoint->GetDirection();
    const bool isSideways = facing == Direction::Left || facing == Direction::Right;
    return isSideways && IsCurrentWgoPartMirrored() ? DirectionExtensions::OppositeDir(facing) : facing;
}

Vector3 WgoData::GetFirstDockPointDataWorldPosition() const {
    return GetDockPointDataWorldPosition(mainWgoPartData->GetDockPointByIndex(0));
}

Ref<DockPointData> WgoData::GetNearestDockPointData(Vector3 positionFrom,
                                                    DockPointData::Availability availability) const {
    return mainWgoPartData->GetNearestDockPoint(this, positionFrom, availability);
}

Vector3 WgoData::GetNearestDockPointDataWorldPositionOrMyPosition(Vector3 positionFrom,
                                                                  DockPointData::Availability availability,
                                                                  const DockPointCheck& additionalCheck) const {
    Ref<DockPointData> point = GetNearestDockPointData(positionFrom, availability);
    if (!point) {
        // With no point of the wanted availability, a taken one will do if it passes the check;
        // failing that, the object's own position is returned below.
        point = mainWgoPartData->GetNearestDockPoint(this, positionFrom, DockPointData::Availability::All,
                                                     DockPointData::Filter::All, additionalCheck);
    }
    return GetDockPointDataWorldPosition(point);
}

// Called on the occupant, not on the owner of the point. The point stores this object's id and
// this object stores the owner's, by which WgoPartData::TryDisableDockPoints tells whether the
// occupant's record has to be cleared too.
void WgoData::OccupyDockPoint(Ref<DockPointData> dockPoint, SGuid dockPointParent) {
    dockPoint->Occupy(uniqueId);
    takenDockPointsParentSGuid = dockPointParent;
    OnTakenDockPointChanged();
}

void WgoData::UnOccupyDockPoint(Ref<DockPointData> dockPoint) {
    dockPoint->UnOccupy();
    takenDockPointsParentSGuid = SGuid::Empty();
    OnTakenDockPointChanged();
}

}  // namespace hollowmere

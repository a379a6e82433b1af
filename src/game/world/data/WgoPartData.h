#pragma once

#include "game/navigation/physics/DockPointData.h"

namespace hollowmere {

class WgoData;
class WgoPartBakedData;

// One state that the view of a part can show.
struct WgoPartStateData {
    std::string id;  // of the variation
    int rotationIndex = 0;
    bool mirror = false;
};

// The saved state of one part of a world object: its template, the variation and rotation it shows, and who stands at
// its dock points. Every state has dock points of its own, and the queries see those of the current state.
class WgoPartData : public Object {
public:
    using Availability = DockPointData::Availability;
    using Filter = DockPointData::Filter;
    // Gets a dock point and the position of its object.
    using DockPointCheck = std::function<bool(const Ref<DockPointData>&, Vector3)>;

    static constexpr int ANY_ROTATION = -1;

    std::string id;  // of the part's template
    std::string variationId;
    int rotationIndex = ANY_ROTATION;

    Event<std::string, int> OnStateChange;  // variation and rotation

    void Construct(std::string partId, std::string variationId = {}, int rotationIndex = ANY_ROTATION);
    // The same state, with free dock points.
    void Construct(const Ref<WgoPartData>& other);

    // Binds the dock points to the baked data. If those have changed, occupants keep their state and rank.
    void PrepareForGame();

    Ref<WgoPartBakedData> BakedData() const;
    // Of all states.
    const List<Ref<DockPointData>>& DockPointDataList() const { return dockPointDataList; }
    int DockPointsCount() const { return dockPointDataList.Count(); }
    // Empty until the view has loaded the template.
    const List<WgoPartStateData>& AvailableVariations() const;
    void SetAvailableVariations(List<WgoPartStateData> states);
    // The same list for the records of all the copies of a template, as their views have the template's states.
    void ShareAvailableVariations(std::shared_ptr<const List<WgoPartStateData>> states);

    // The key of a state in baked data and in saves.
    int GetStateHash() const { return GetStateHash(variationId, rotationIndex); }
    static int GetStateHash(std::string_view variationId, int rotationIndex);
    bool TryApplyState(SGuid parent, std::string variationId, int rotationIndex = ANY_ROTATION);
    // The state that the view shows for this record, which may settle one the record left open (no variation, any
    // rotation). Whoever took a point in the open state keeps the point of the same rank in the one shown.
    void TakeShownState(std::string shownVariationId, int shownRotationIndex);

    void TryDisableDockPoints(SGuid parent);
    void TryFreeDockPoint(SGuid parent, SGuid occupant);
    // In every state, and without telling the world.
    void FreeOccupant(SGuid occupant);

    Ref<DockPointData> GetDockPointByIndex(int index) const;
    List<Ref<DockPointData>> GetDockPoints(Availability availability = Availability::All,
                                           Filter filter = Filter::All) const;
    Ref<DockPointData> GetNearestDockPoint(const Ref<WgoData>& parent, Vector3 positionFrom,
                                           Availability availability = Availability::All, Filter filter = Filter::All,
                                           const DockPointCheck& additionalCheck = {}) const;
    Ref<DockPointData> GetNearestDockPoint(const Ref<WgoData>& parent, Vector3 positionFrom, Vector3& worldPosition,
                                           Availability availability = Availability::All, Filter filter = Filter::All,
                                           const DockPointCheck& additionalCheck = {}) const;
    // Of any occupancy. A part that no view has shown yet has left its state open, and has no points of its own; the
    // points of the template's first state, where its default state usually stands, stand for them.
    Ref<DockPointData> GetNearestDockPointAsShown(const Ref<WgoData>& parent, Vector3 positionFrom) const;
    Ref<DockPointData> GetDockPointById(SGuid occupant) const { return GetOccupiedDockPointBy(occupant); }
    Ref<DockPointData> GetOccupiedDockPointBy(SGuid occupant) const;
    int GetOccupiedDockPointIndex(SGuid occupant) const;
    bool HasAnyAvailableDockPoint(Filter filter = Filter::All) const;

    // On the ground: y is the world's z.
    Rect GetCollisionBoundsRect(Vector3 objGlobalPos) const;

    std::string ToString() const;

private:
    REFLECTED(WgoPartData);
    // The points of one state. A part has few states with points, most only one, so they are looked through in the
    // order they first come in the lists rather than hashed.
    struct StatePoints {
        int hash;
        List<Ref<DockPointData>> points;
    };
    using DockPointsByState = std::vector<StatePoints>;
    static const List<Ref<DockPointData>>* PointsOfState(const DockPointsByState& groups, int hash);

    void BuildDockPoints();
    bool TryBindSavedDockPoints();
    void RebuildKeepingOccupants();
    DockPointsByState GroupDockPointsByState() const;
    const List<Ref<DockPointData>>& CurrentDockPoints() const;
    static Ref<DockPointData> NearestOf(const List<Ref<DockPointData>>& points, const Ref<WgoData>& parent,
                                        Vector3 positionFrom, Availability availability, Filter filter,
                                        const DockPointCheck& additionalCheck);

    List<Ref<DockPointData>> dockPointDataList;
    List<int> dockPointDataHashes;  // parallel to dockPointDataList
    DockPointsByState dockPointDataDict;
    std::shared_ptr<const List<WgoPartStateData>> availableVariations;  // none before the view has loaded
};

}  // namespace hollowmere

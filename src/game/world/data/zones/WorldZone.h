#pragma once

#include "engine/scene/Behaviour.h"
#include "game/world/data/WorldZoneData.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class IChunkableObject;
class Wgo;
struct BuildElevationArea;

// A zone in a loaded scene. It follows its record, keeps the views of the members and answers building mode.
class WorldZone : public Behaviour {
public:
    using Graph = WorldZoneData::Graph;
    using StaticObjects = OrderedSet<Weak<IChunkableObject>>;

    // A zone's template is named by its id.
    static constexpr std::string_view TEMPLATE_FOLDER = "Assets/AddressableAssets/WorldZones/";

    // Both log an error and give none when the zone has no template.
    static Ref<WorldZone> LoadTemplate(const std::string& zoneId);
    static Ref<WorldZone> Spawn(const Ref<WorldZoneData>& data, const Ref<Transform>& parent);

    void Init(const Ref<WorldZoneData>& data);
    void InitGDPoints();
    void DisableNavigationHoleColliders();
    void ApplyActiveState(bool isActive);
    void OnNavGraphChanged();

    const std::string& Id() const { return id; }
    Ref<WorldZoneData> Data() const { return worldZoneData; }
    WorldZoneData::WorldZoneType GetWorldZoneType() const { return worldZoneType; }
    Ref<BoxCollider> ZoneCollider() const;
    Ref<WorldZoneBakedData> BakedData() const { return bakedData; }
    void SetBakedData(Ref<WorldZoneBakedData> value) { bakedData = std::move(value); }
    Graph NavigationGraph() const { return navigationGraph; }
    const List<Graph>& AdditionalMovementGraphs() const { return additionalMovementGraphs; }
    const List<Weak<Collider>>& NavigationHoleColliders() const { return navigationHoleColliders; }
    int ProcessingPriority() const { return processingPriority; }
    const std::optional<StaticObjects>& AllStaticObjectsInZone() const { return allStaticObjectsInZone; }
    void SetAllStaticObjectsInZone(std::optional<StaticObjects> value) { allStaticObjectsInZone = std::move(value); }

    // The members' views. The version grows with every change of the list.
    const List<Weak<Wgo>>& Wgos() const { return wgos; }
    int WgosVersion() const { return wgosVersion; }
    void AddWgosOnGameSceneStart();
    void HandleWgoDataAdded(Ref<WgoData> wgoData);
    void HandleWgoDataRemoved(Ref<WgoData> wgoData);
    void HandleWgoDataCustomQualityZoneAdded(Ref<WgoData> wgoData);
    void HandleWgoDataCustomQualityZoneRemoved(Ref<WgoData> wgoData);
    void RedrawWgosWidgets();
    void HideWgosWorldZoneWidgets();

    float GroundPlaneY() const;
    // The zone's position on the building grid.
    Vector3 GetBuildPos() const;
    List<BuildElevationArea> GetBuildElevationAreas() const;
    bool TryGetBuildElevationY(float x, float z, float& elevationY) const;
    // What the elevation areas below the view come to; those without a footprint cover nothing.
    List<WorldZoneElevationAreaBakedData> BakeElevationAreas() const;

private:
    REFLECTED(WorldZone);
    void OnCreate() override;
    void OnDestroy() override;

    std::string id;
    WorldZoneData::WorldZoneType worldZoneType = WorldZoneData::WorldZoneType::Default;
    Weak<BoxCollider> zoneCollider;  // the object's own box when left out
    Ref<WorldZoneBakedData> bakedData;
    Graph navigationGraph = Graph::None;
    List<Graph> additionalMovementGraphs;
    List<Weak<Collider>> navigationHoleColliders;
    int processingPriority = 0;

    Ref<WorldZoneData> worldZoneData;
    List<Weak<Wgo>> wgos;
    int wgosVersion = 0;
    std::optional<StaticObjects> allStaticObjectsInZone;
};

// A child of a zone that raises the building ground.
class WorldZoneElevationArea : public Behaviour {
public:
    bool ShowGrid() const { return showGrid; }
    bool ShowGroundFootprint() const { return showGroundFootprint; }
    Ref<BoxCollider> FootprintCollider() const;
    float ElevationY() const;
    float GroundPlaneY() const;

    // The ground that the area appears to cover: what is higher is drawn further up.
    Rect GetXZRect() const;
    bool ContainsXZ(float x, float z) const { return GetXZRect().Contains({x, z}); }
    WorldZoneElevationAreaBakedData ToBakedData() const { return {GetXZRect(), ElevationY()}; }

private:
    REFLECTED(WorldZoneElevationArea);
    void OnCreate() override;

    Weak<BoxCollider> footprintCollider;  // the object's own box when left out
    Weak<Transform> elevationReference;
    bool showGrid = true;
    bool showGroundFootprint = false;
};

// An authoring mark on an object that stands built from the start. It removes itself in play.
class WorldZonePrebuiltWgo : public Behaviour {
private:
    void OnCreate() override;
};

}  // namespace hollowmere
